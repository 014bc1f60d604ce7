// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Work the program starts on a thread of its own while it connects to the display, and waits
// for before it needs the result.
#pragma once

#include <functional>
#include <mutex>
#include <thread>

namespace ternio {

class StartupThread {
  public:
    StartupThread() = default;
    StartupThread(const StartupThread&) = delete;
    StartupThread& operator=(const StartupThread&) = delete;
    // A program that ends before its first window, as one without a display does, still waits
    // for the work rather than leave the thread running.
    ~StartupThread() { Wait(); }

    /// Starts the work, once: a second call while or after it ran does nothing.
    void Start(std::function<void()> work) {
        const std::lock_guard guard(m_lock);
        if (!m_started) {
            m_started = true;
            m_thread = std::thread(std::move(work));
        }
    }

    /// Returns once the work has finished, or at once where none was started.
    void Wait() {
        const std::lock_guard guard(m_lock);
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

  private:
    std::mutex m_lock;
    std::thread m_thread;
    bool m_started = false;
};

}  // namespace ternio
