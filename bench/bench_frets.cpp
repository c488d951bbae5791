// Recompute and relist the fret table through the real window's Print, the
// work behind Enter in the scale-length field, and a board click (toggle a
// fret: redraw plus Print). Microseconds per call.
#include "ui/shell/appsettings.h"
#include "ui/widgets/widgets.h"
#include "ui/shell/windowset.h"
#include "ui/windows/fretwindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

double microsecondsPerCall(int calls, const std::function<void()>& call)
{
    for (int i = 0; i < calls / 10 + 1; ++i)  // warm up
        call();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        call();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / calls;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mensurio::initApplication();
    mensurio::setDecimalSeparator(',');
    mensurio::createWindows();
    FretsForm->show();
    FretsForm->activateWindow();
    QElapsedTimer wait;
    wait.start();
    while (!FretsForm->isActiveWindow() && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!FretsForm->isActiveWindow()) {
        std::fprintf(stderr, "the fret window did not become active\n");
        return 1;
    }

    const int calls = 2000;
    const double chromatic = microsecondsPerCall(calls, [] { FretsForm->Print(); });
    FretsForm->RadioGroup1->setItemIndex(1);
    FretsForm->Printfrets();
    const double diatonic = microsecondsPerCall(calls, [] { FretsForm->Print(); });
    const double click = microsecondsPerCall(calls, [] {
        FretsForm->Image1MouseDown(Qt::LeftButton, 90, 20);
        FretsForm->Image1MouseDown(Qt::RightButton, 90, 20);
    }) / 2;

    std::printf("Print, chromatic (24 frets, 12 rows): %8.1f us per call\n", chromatic);
    std::printf("Print, diatonic (14 frets, 7 rows):   %8.1f us per call\n", diatonic);
    std::printf("Board click (redraw + Print):         %8.1f us per call\n", click);
    mensurio::destroyWindows();
    return 0;
}
