// SPDX-License-Identifier: MIT
#include "core/seams/userprompt.h"

#include <QCoreApplication>

namespace phodex {

QString PromptCaption() {
    return QCoreApplication::translate("phodex::UserPrompt", "提示");
}

// The default words the message for the window: its window text, translated in the "phodex::Sites"
// context; commandLine is not read here.
void UserPrompt::informLogin(const LoginMessage& message) {
    information(QCoreApplication::translate("phodex::Sites", message.window));
}

} // namespace phodex
