// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Starts Ternio: the welcome window first, then the event loop until the last window closes.
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/DisplayGuard.h"
#include "app/ForeignDestroy.h"
#include "app/PlatformChoice.h"
#include "app/ScaleFactors.h"
#include "translations/Translations.h"
#include "ui/access/Accessibility.h"
#include "ui/desktop/Application.h"
#include "ui/desktop/FirstPaintPreparation.h"
#include "ui/desktop/FontPreparation.h"
#include "ui/desktop/WordBreakPreparation.h"
#include "ui/windows/frmTernioWelcome.h"

int main(int /*argc*/, char* argv[]) {
    // The environment is settled first, while this is the program's only thread: glibc's
    // setenv is not safe beside a getenv on another thread, and fontconfig's thread reads HOME,
    // XDG_* and FONTCONFIG_* as it starts.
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
    ternio::StartReadingFonts();
    ternio::StartLoadingWordBreaks(ternio::ChooseLanguage(QLocale::system().uiLanguages()));

    // The game has no command line: none of its arguments reach Qt, whose own options
    // (-style, -reverse, -qwindowgeometry ...) would change the windows.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::optional<QApplication> app;
    {
        const ternio::DisplayGuard guard;
        app.emplace(qtArgc, qtArgv);
    }
    if (ternio::SayWhenThereIsNoScreen()) {
        // As without a display: the platform set up its input (libinput, xkbcommon) for a
        // screen it never got and does not take it down again; nothing is left to save.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    ternio::EndWhenAWindowIsDestroyedElsewhere();
    const ternio::Language& language = ternio::LoadTranslations();
    ternio::SetUpApplication(QStringLiteral(TERNIO_APP_ID));
    ternio::InstallAccessibility();
    ternio::WaitForWordBreaks();

    auto* welcome = new ternio::frmTernioWelcome(language);
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcome->Form_Load();
    welcome->show();
    ternio::PrepareFirstPaint(*welcome);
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
