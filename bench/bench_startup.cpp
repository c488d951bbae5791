// Start-up as the program does it (settings, the four windows, main window
// shown and painted), then quits: timed from outside by bench/startup.sh.
// With the argument "bare" it shows a plain Qt Widgets window of the same
// size instead, as the yardstick: one control of each kind the main window
// uses (menu bar, group box, line edit, radio button, push button, label), so
// Qt's own first-use costs (input method, platform theme) weigh on both
// sides and the difference is the program's own work.
#include "ui/app/windowset.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/language.h"
#include "ui/windows/mainwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QWidget* shown = nullptr;
    QMainWindow plain;
    std::unique_ptr<mensurio::WindowSet> windows;
    if (bare) {
        plain.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("Info"));
        auto* client = new QWidget;
        client->setFixedSize(677, 475);
        plain.setCentralWidget(client);
        auto* box = new QGroupBox(QStringLiteral("Invoer"), client);
        box->setGeometry(10, 0, 500, 460);
        new QLineEdit(QStringLiteral("64,8"), box);
        (new QRadioButton(QStringLiteral("Spanning"), box))->move(10, 40);
        new QLabel(QStringLiteral("Mensurio"), client);
        (new QPushButton(QStringLiteral("Berekenen"), client))->move(520, 350);
        shown = &plain;
    } else {
        // As the program starts: the stored language choice, then the windows.
        mensurio::initApplication(mensurio::languageForChoice(mensurio::storedLanguageChoice()));
        windows = std::make_unique<mensurio::WindowSet>();
        shown = windows->mainWindow();
    }
    shown->show();
    // Quit once the window has been shown and painted.
    QTimer::singleShot(0, [shown] {
        shown->repaint();
        QApplication::quit();
    });
    return QApplication::exec();
}
