// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/DisplayGuard.h"

#include <QGuiApplication>
#include <QRegularExpression>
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

bool SayWhenThereIsNoScreen() {
    if (QGuiApplication::primaryScreen() != nullptr) {
        return false;
    }
    //: Printed on the terminal when the window system (%1, such as "linuxfb") offers no screen
    //: to show the game on.
    const QString message =
        TranslateEarly("Startup",
                       QT_TRANSLATE_NOOP("Startup", "ternio: the platform \"%1\" has no screen"))
            .arg(QGuiApplication::platformName());
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    return true;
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

bool DisplayGuard::SayUnknownPlatform(const QString& fatalText) {
    // Qt says so as 'Could not find the Qt platform plugin "<name>" in "<folder>"'; a plugin
    // that was found but could not reach its display is said otherwise.
    static const QRegularExpression kNotFound(QStringLiteral(
        R"re(^Could not find the Qt platform plugin "([^"]*)"(?: in "([^"]*)")?)re"));
    static const QRegularExpression kAvailable(
        QStringLiteral(R"(Available platform plugins are:[^\n]*)"));
    for (const HeldMessage& held : s_held) {
        const QRegularExpressionMatch notFound = kNotFound.match(QString::fromStdString(held.text));
        if (!notFound.hasMatch()) {
            continue;
        }
        QString reason = notFound.captured(2).isEmpty()
                             ? QStringLiteral("Could not find the Qt platform plugin \"%1\".")
                                   .arg(notFound.captured(1))
                             : notFound.captured(0) + QLatin1Char('.');
        const QRegularExpressionMatch available = kAvailable.match(fatalText);
        if (available.hasMatch()) {
            reason += QLatin1Char(' ') + available.captured(0).trimmed();
        }
        //: Printed on the terminal when the window system asked for (in QT_QPA_PLATFORM) does
        //: not exist: %1 its name, %2 the toolkit's own reason and the names there are.
        const QString message =
            TranslateEarly("Startup", QT_TRANSLATE_NOOP("Startup",
                                                        "ternio: cannot start on the platform "
                                                        "\"%1\": %2"))
                .arg(notFound.captured(1), reason);
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        return true;
    }
    return false;
}

void DisplayGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform could not start: the only fatal message while the application object
        // is made. Nothing is left to save, and a core dump would help nobody.
        if (!SayUnknownPlatform(text)) {
            SayCannotConnect();
        }
        std::_Exit(1);
    }
    s_held.push_back({type, context.category, text.toStdString()});
}

}  // namespace ternio
