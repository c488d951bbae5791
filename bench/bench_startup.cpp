// Start-up as the program does it (settings, the four windows, main window
// shown and painted), then quits: timed from outside by bench/startup.sh.
// With the argument "bare" it shows a plain Qt Widgets window of the same
// size instead, as the yardstick.
#include "app/appsettings.h"
#include "app/windowset.h"
#include "forms/Invoer2.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QWidget* shown = nullptr;
    QWidget plain;
    if (bare) {
        plain.resize(677, 475);
        new QLabel(QStringLiteral("Mensurio"), &plain);
        (new QPushButton(QStringLiteral("Berekenen"), &plain))->move(520, 350);
        shown = &plain;
    } else {
        mensurio::initApplication();
        mensurio::createWindows();
        shown = InvoerForm;
    }
    shown->show();
    // Quit once the window has been shown and painted.
    QTimer::singleShot(0, [shown] {
        shown->repaint();
        QApplication::quit();
    });
    const int rc = QApplication::exec();
    if (!bare)
        mensurio::destroyWindows();
    return rc;
}
