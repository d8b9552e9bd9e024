// SPDX-License-Identifier: MIT
#pragma once

#include "core/sitecategory.h"
#include "core/subtype.h"
#include "settings/category.h"

#include <QString>
#include <QStringList>

#include <vector>

// The captions of the site categories and the variants inside them (SubType).
namespace phodex {

// The variants of the categories that have several, with the numbers the
// command line prints. A site for which the dispatch records no variant has no
// enumerator: its category's default row serves kNoSubType.

// The three entries of the sub-type box, in this order.
enum class QqSubType { QzoneAlbums = 0, QqGroupAlbums = 1, TencentWeiboAlbums = 2 };
enum class BaiduSubType { Albums = 0, TiebaForum = 1, TiebaThread = 2 };
// NetEase albums record no variant.
enum class NeteaseSubType { PhotoSets = 1 };
enum class RenrenSubType { Albums = 0, Zhan = 10 };
enum class SinaSubType { PhotoAlbums = 0, BlogArticles = 1, WeiboAlbums = 2 };
enum class InstagramSubType { Profile = 0 };
// Yupoo's classic pages record no variant.
enum class YupooSubType { Current = 1 };
// Product is also the ZOL product pages of Category::Jd.
enum class ZolSubType { Albums = 0, Product = 1 };
enum class PchomeDoubanSubType { PchomeAlbums = 0, DoubanAlbum = 1, DoubanMovie = 2 };
// Taobao and Tmall record no variant.
enum class ShopsSubType { Alibaba1688 = 2, Alibaba = 3, AliExpress = 4, AliExpressImagePaths = 5 };
enum class BabytreeSubType { Albums = 0, Fallback = 1 };
// ZOL product pages in this category are ZolSubType::Product.
enum class JdSubType { Products = 0 };
enum class WsxcSubType { Shop = 1 };
enum class HuabanDuitangSubType { DuitangAlbums = 0, HuabanBoard = 1 };

template <> inline constexpr bool kIsSubTypeVariant<QqSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<BaiduSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<NeteaseSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<RenrenSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<SinaSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<InstagramSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<YupooSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<ZolSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<PchomeDoubanSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<ShopsSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<BabytreeSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<JdSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<WsxcSubType> = true;
template <> inline constexpr bool kIsSubTypeVariant<HuabanDuitangSubType> = true;

// The sub-type box lists the QQ variants in the order of their numbers.
constexpr QqSubType qqSubTypeOfEntry(int entry) {
    return static_cast<QqSubType>(entry);
}
constexpr int qqSubTypeEntry(QqSubType subType) {
    return static_cast<int>(subType);
}

// The caption of the category box; empty for one outside the catalogue.
// Captions and sub-type boxes are what the installed site families declare.
QString categoryCaption(Category category);
// All captions in index order, as the category box lists them.
QStringList categoryCaptions();
// The sub-type box of a category, in box order; empty when it has none.
std::vector<SubTypeEntry> subTypeBox(Category category);
// Its entries' captions in the language in use.
QStringList subTypeEntries(Category category);
// The entry count of the longest sub-type box of any category.
int largestSubTypeBox();

} // namespace phodex
