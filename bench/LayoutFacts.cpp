// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Prints what the start-up benchmark's script needs of the windows, read from the layout and
// title tables, as shell assignments: the titles it waits for, as whole-title patterns, and the
// centre of each cell in the game window's client coordinates.
#include <QRegularExpression>
#include <QString>
#include <cstdio>

#include "ui/controls/Twips.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/WindowTitles.h"

namespace {

void PrintTitle(const char* variable, const ternio::titles::WindowTitle& title) {
    // A pattern for xdotool's --name, quoted for the shell.
    QString pattern =
        QStringLiteral("^%1$").arg(QRegularExpression::escape(QString::fromUtf8(title.text)));
    pattern.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
    std::printf("%s='%s'\n", variable, pattern.toUtf8().constData());
}

}  // namespace

int main() {
    using namespace ternio;
    PrintTitle("welcome_title", titles::kWelcome);
    PrintTitle("new_game_title", titles::kNewGame);
    PrintTitle("game_title", titles::kGame);
    QString xs;
    QString ys;
    for (const TwipPoint origin : gamelayout::kCellOrigins) {
        const QPoint centre = ToPixels(TwipRect{origin.x, origin.y, gamelayout::kCellSize.width,
                                                gamelayout::kCellSize.height})
                                  .center();
        xs += QStringLiteral(" %1").arg(centre.x());
        ys += QStringLiteral(" %1").arg(centre.y());
    }
    std::printf("cell_x=(%s)\ncell_y=(%s)\n", qPrintable(xs.trimmed()), qPrintable(ys.trimmed()));
    return 0;
}
