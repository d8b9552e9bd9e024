// SPDX-License-Identifier: MIT
#pragma once

#include "core/seams/userprompt.h"

#include <QCoreApplication>

namespace phodex {

// What Sina's photo and blog pages and Weibo say when they list nothing: all
// three want the one Sina (Weibo) login.
inline constexpr LoginMessage kSinaLoginEmpty{
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "没有获取到相册，请在登录菜单里登录新浪(微博)帐号后重试,登录时勾上下次自动登录"),
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "没有获取到相册，请在phodex窗口里登录一次新浪(微博)帐号(登录时勾上下次自动登录)"
        "，或用 --cookies FILE 导入浏览器导出的cookies.txt，然后重试")};

} // namespace phodex
