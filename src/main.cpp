/*
 * Starts the desktop program: it sets up high-DPI handling before the QApplication exists, starts
 * in the stored language, arms the optional help check, builds every window and runs the event
 * loop.
 */
#include "ui/app/helpcheck.h"
#include "ui/app/windowset.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/language.h"
#include "ui/windows/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    mensurio::configureHighDpi();
    QApplication app(argc, argv);
    // Closing the main window ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    mensurio::initApplication(mensurio::languageForChoice(mensurio::storedLanguageChoice()));
    mensurio::scheduleHelpCheck();
    mensurio::WindowSet windows;
    windows.mainWindow()->show();
    return QApplication::exec();
}
