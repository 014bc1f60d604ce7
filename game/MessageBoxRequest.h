// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What the game asks of a modal message box, free of any toolkit type.
#pragma once

#include <string>

namespace ternio {

enum class MessageBoxButtons { Ok, YesNo };
enum class MessageBoxIcon { None, Question };
enum class MessageBoxAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    std::string text;
    std::string title;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxIcon icon = MessageBoxIcon::None;
};

}  // namespace ternio
