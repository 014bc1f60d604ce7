// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Turns the toolkit's failure to reach a display into one plain line and status 1.
#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

namespace ternio {

/// Prints the one line that says the program has no display to show its windows on.
void SayCannotConnect();

/// Once the application object exists: when the platform gives no screen (linuxfb without a
/// framebuffer), says so in one line and returns true; the program then ends with status 1,
/// at once, for it has nowhere to put a window.
[[nodiscard]] bool SayWhenThereIsNoScreen();

/// Lives while the application object is made. Without a usable display Qt prints its
/// platform plugins' complaints and aborts with a core dump; with this guard the program prints
/// one line and ends with status 1: SayCannotConnect()'s when the display cannot be reached,
/// and one naming the platform, Qt's reason and the platforms there are when the platform asked
/// for does not exist. When the display is there, the toolkit's messages held back meanwhile are
/// passed on as usual.
class DisplayGuard {
  public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

  private:
    struct HeldMessage {
        QtMsgType type;
        const char* category;
        std::string text;
    };
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    /// Prints the line for a platform Qt has no plugin for, when that is why it failed.
    static bool SayUnknownPlatform(const QString& fatalText);

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<HeldMessage> s_held;
};

}  // namespace ternio
