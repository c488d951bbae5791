// Time of one chart drawing (tekenen) on the 480 x 400 picture, and of the
// geometry alone, in milliseconds.
#include "ui/shell/appsettings.h"
#include "ui/shell/windowset.h"
#include "ui/windows/chartwindow.h"
#include "core/chartgeometry.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

namespace {

template <typename F>
double millisecondsPer(int runs, F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        f();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / runs;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    mensurio::initApplication();
    mensurio::createWindows();
    GrafiekForm->show();
    QApplication::processEvents();

    const QSize size = GrafiekForm->Image1->size();
    std::printf("picture %d x %d\n", size.width(), size.height());

    // Warm up fonts and caches.
    for (int i = 0; i < 20; ++i)
        GrafiekForm->tekenen();

    const int runs = 500;
    const double full = millisecondsPer(runs, [] { GrafiekForm->tekenen(); });
    std::printf("tekenen, all classes shown: %.3f ms per drawing (%d runs)\n", full, runs);

    mensurio::ChartState state;
    state.showAll();
    volatile size_t sink = 0;
    const double plan = millisecondsPer(runs * 10, [&] {
        sink = sink + mensurio::planChart(state, size.width(), size.height()).horizontal.size();
    });
    std::printf("geometry alone (planChart): %.4f ms\n", plan);

    mensurio::destroyWindows();
    return 0;
}
