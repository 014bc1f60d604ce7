// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A message-box presenter that records each request and answers from a script.
#pragma once

#include <deque>
#include <vector>

#include "ui/windows/MessageBoxPresenter.h"

namespace ternio::testing {

class ScriptedBoxes final : public MessageBoxPresenter {
  public:
    struct Log {
        std::vector<MessageBoxRequest> requests;
        std::deque<MessageBoxAnswer> answers;      ///< taken in turn; Ok or Yes when empty
        std::vector<HelpBoxRequest> helpRequests;  ///< the help boxes, answered OK
    };

    explicit ScriptedBoxes(Log& log) : m_log(log) {}

    MessageBoxAnswer Show(QWidget*, const MessageBoxRequest& request) override {
        m_log.requests.push_back(request);
        if (!m_log.answers.empty()) {
            const MessageBoxAnswer answer = m_log.answers.front();
            m_log.answers.pop_front();
            return answer;
        }
        return request.buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok
                                                        : MessageBoxAnswer::Yes;
    }

    HelpBoxAnswer ShowHelp(QWidget&, const HelpBoxRequest& request) override {
        m_log.helpRequests.push_back(request);
        return HelpBoxAnswer::Ok;
    }

  private:
    Log& m_log;
};

}  // namespace ternio::testing
