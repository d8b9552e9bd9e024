// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// The caption of a question's box, in the language in use.
QString PromptCaption();

// A message that sends the user to log in. The window words it with its login
// menu; the command line has no such menu and words it with what works
// there: a login made once in the window, or a cookies file given with
// --cookies. Both are source texts of the "phodex::Sites" translation context.
struct LoginMessage {
    const char* window;
    const char* commandLine;
};

// Message boxes asked for from a worker thread. The window blocks the worker
// until the user has answered; the command line prints and answers from
// --yes/--no; tests script the answers.
class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    virtual void information(const QString& text) = 0;
    virtual bool askYesNo(const QString& text, const QString& caption) = 0;
    // Shows the message's window text, translated; a front end without the
    // window's login menu shows its own text instead.
    virtual void informLogin(const LoginMessage& message);
};

// Answers no to every question and shows nothing.
class NullUserPrompt : public UserPrompt {
public:
    void information(const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
};

} // namespace phodex
