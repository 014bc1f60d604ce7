// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Starts Ternio: the welcome window first, then the event loop until the last window closes.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/DisplayGuard.h"
#include "app/PlatformChoice.h"
#include "app/ScaleFactors.h"
#include "translations/Translations.h"
#include "ui/access/Accessibility.h"
#include "ui/desktop/Application.h"
#include "ui/desktop/FontPreparation.h"
#include "ui/windows/frmTernioWelcome.h"

int main(int /*argc*/, char* argv[]) {
    ternio::StartReadingFonts();
    const ternio::PlatformChoice platform = ternio::ChoosePlatform(ternio::CurrentSession());
    if (platform.noDisplay) {
        ternio::SayCannotConnect();
        return 1;
    }
    ternio::Apply(platform);
    ternio::DropInvalidScaleFactors();
    // GTK's own screen reader bridge comes into the process with the GTK platform theme and
    // registers a second application that never answers; screen readers asking it hang.
    setenv("NO_AT_BRIDGE", "1", 1);

    // The game has no command line: none of its arguments reach Qt, whose own options
    // (-style, -reverse, -qwindowgeometry ...) would change the windows.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::optional<QApplication> app;
    {
        const ternio::DisplayGuard guard;
        app.emplace(qtArgc, qtArgv);
    }
    const ternio::Language& language = ternio::LoadTranslations();
    ternio::SetUpApplication(QStringLiteral(TERNIO_APP_ID));
    ternio::InstallAccessibility();

    auto* welcome = new ternio::frmTernioWelcome(language);
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcome->Form_Load();
    welcome->show();
    const int status = QApplication::exec();
    // Qt's Wayland connection, torn down with the application object, now and then waits
    // forever for its event thread, and the game would never end after the Yes. The last
    // window is closed and nothing is kept from one run to the next, so on Wayland the program
    // ends here, without that teardown.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
