// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/DisplayGuard.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include "translations/Translations.h"

namespace ternio {

void SayCannotConnect() {
    //: Printed on the terminal when there is no display to show the game on.
    const QString message = TranslateEarly(
        "Startup", QT_TRANSLATE_NOOP("Startup", "ternio: cannot connect to a display"));
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

DisplayGuard::DisplayGuard() {
    s_previous = qInstallMessageHandler(Handle);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(s_previous);
    for (const HeldMessage& held : s_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category);
        const QString text = QString::fromStdString(held.text);
        if (s_previous != nullptr) {
            s_previous(held.type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", held.text.c_str());
        }
    }
    s_held.clear();
}

void DisplayGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform could not start: the only fatal message while the application object
        // is made. Nothing is left to save, and a core dump would help nobody.
        SayCannotConnect();
        std::_Exit(1);
    }
    s_held.push_back({type, context.category, text.toStdString()});
}

}  // namespace ternio
