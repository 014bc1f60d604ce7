// Starts Ternio: the welcome window first, then the event loop until the last window closes.
#include <QApplication>

#include "ui/TernioStyle.h"
#include "ui/frmTernioWelcome.h"

#ifdef TERNIO_STARTUP_PROBE
#include "bench/FirstPaintProbe.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ternio"));
    QApplication::setDesktopFileName(QStringLiteral("org.ternio.ternio"));
    QApplication::setStyle(new ternio::TernioStyle);

    auto* welcome = new ternio::frmTernioWelcome;
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcome->Form_Load();
#ifdef TERNIO_STARTUP_PROBE
    new ternio::bench::FirstPaintProbe(*welcome);  // benchmark builds only
#endif
    welcome->show();
    return QApplication::exec();
}
