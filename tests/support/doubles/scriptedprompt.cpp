// SPDX-License-Identifier: MIT
#include "support/doubles/scriptedprompt.h"

namespace phodex {

void ScriptedUserPrompt::information(const QString& text) {
    std::lock_guard lock(m_mutex);
    m_informations.append(text);
}

// The caption is ignored; each question is recorded, queued answers are used in the order they
// were queued, and once the queue is empty every question gets the constructor's default.
bool ScriptedUserPrompt::askYesNo(const QString& text, const QString&) {
    std::lock_guard lock(m_mutex);
    m_questions.append(text);
    if (m_answers.empty())
        return m_default;
    const bool answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

// Takes the same lock as askYesNo, so answers may be queued while a job is already asking.
void ScriptedUserPrompt::queueAnswer(bool answer) {
    std::lock_guard lock(m_mutex);
    m_answers.push_back(answer);
}

QStringList ScriptedUserPrompt::informations() const {
    std::lock_guard lock(m_mutex);
    return m_informations;
}

QStringList ScriptedUserPrompt::questions() const {
    std::lock_guard lock(m_mutex);
    return m_questions;
}

} // namespace phodex
