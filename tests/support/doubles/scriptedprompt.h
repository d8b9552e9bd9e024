// SPDX-License-Identifier: MIT
#pragma once

#include "core/seams/userprompt.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <mutex>

namespace phodex {

// Records every text and answers questions from a queue, then with a default.
class ScriptedUserPrompt : public UserPrompt {
public:
    explicit ScriptedUserPrompt(bool defaultAnswer = false) : m_default(defaultAnswer) {}

    void information(const QString& text) override;
    bool askYesNo(const QString& text, const QString& caption) override;

    void queueAnswer(bool answer);
    QStringList informations() const;
    QStringList questions() const;

private:
    mutable std::mutex m_mutex;
    bool m_default;
    std::deque<bool> m_answers;
    QStringList m_informations;
    QStringList m_questions;
};

} // namespace phodex
