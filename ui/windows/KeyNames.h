// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Keys named as the person's keyboard prints them.
#pragma once

#include <QKeySequence>
#include <QString>

#include "translations/Languages.h"

namespace ternio {

/// The keys as the language's keyboards print them: "Strg+Q" in German, "Alt+Q" in Persian,
/// whose Qt catalogue would say "دگرساز+Q" though the key cap says Alt.
[[nodiscard]] inline QString KeyName(const QKeySequence& keys, const Language& language) {
    return keys.toString(language.keyNames == KeyNames::latin ? QKeySequence::PortableText
                                                              : QKeySequence::NativeText);
}

}  // namespace ternio
