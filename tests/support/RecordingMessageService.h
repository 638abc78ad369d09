#pragma once

// A message service for tests: it records every message and beep, and answers
// questions with the answers a test queued. A question that finds no queued
// answer fails the test, so that no test passes on an answer it never chose.

#include "engine/QlxMessages.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class RecordingMessageService final : public QlxMessageService {
public:
    struct Message {
        TQlxMessageKind kind;
        std::string text;
        TQlxMessageButtons buttons;
    };

    TQlxMessageAnswer Show(TQlxMessageKind kind, const std::string& text,
                           TQlxMessageButtons buttons = TQlxMessageButtons::Ok) override {
        m_messages.push_back({kind, text, buttons});
        if (!m_answers.empty()) {
            const TQlxMessageAnswer answer = m_answers.front();
            m_answers.pop_front();
            if (!IsAnswerOf(buttons, answer))
                ADD_FAILURE() << "the queued answer is not a button of \"" << text << "\"";
            return answer;
        }
        if (buttons != TQlxMessageButtons::Ok)
            ADD_FAILURE() << "no answer queued for the question \"" << text << "\"";
        return TQlxMessageAnswer::Ok;
    }

    void Beep() override { ++m_beeps; }

    // The answer to the next message, before the default Ok; it must be one
    // of that message's buttons.
    void setNextAnswer(TQlxMessageAnswer answer) { m_answers.push_back(answer); }

    const std::vector<Message>& messages() const { return m_messages; }
    int beeps() const { return m_beeps; }
    void clear() {
        m_messages.clear();
        m_beeps = 0;
    }

private:
    std::vector<Message> m_messages;
    std::deque<TQlxMessageAnswer> m_answers;
    int m_beeps = 0;
};
