// Tells screen readers the result of a game once, while the banner itself flashes.
#pragma once

#include <QWidget>

namespace ternio {

/// An alert with no picture of its own, lying under the banner. Screen readers speak an alert
/// when it appears; the banner cannot be the alert, since it appears again every second while
/// it flashes.
class ResultAnnouncer final : public QWidget {
    Q_OBJECT

  public:
    explicit ResultAnnouncer(QWidget* parent);

    /// Makes the result known: the alert appears with the text as its name.
    void Announce(const QString& result);
    /// Takes the alert away, as the next game starts.
    void Withdraw();

    static void InstallAccessibility();
};

}  // namespace ternio
