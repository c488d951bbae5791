// One calculation request through the real main window, for each mode: the
// fields are parsed, the core solves, the results are formatted and written
// into the output fields.
#include "benchmain.h"

#include "ui/widgets/widgets.h"
#include "ui/windows/mainwindow.h"

#include <QLineEdit>

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv, [](mensurio::WindowSet& windows) {
        mensurio::MainWindow* w = windows.mainWindow();
        w->show();
        QApplication::processEvents();
        auto* modes = findControl<mensurio::RadioGroup>(w, "Modus");
        auto* diameter = findControl<QLineEdit>(w, "cminchbox");
        auto* length = findControl<QLineEdit>(w, "lengte");
        findControl<QLineEdit>(w, "mm");

        static const char* const names[] = {"Spanning", "Diameter", "Frequentie", "Lengte", "Dichtheid"};
        for (int m = 0; m < 5; ++m) {
            benchmark::RegisterBenchmark(names[m], [=](benchmark::State& state) {
                modes->setItemIndex(m);
                w->selectMode();
                // The diameter field marked modified: each request reads it too.
                diameter->setText(QStringLiteral("0,011"));
                // Two lengths in turn, so every request writes a new result text.
                const QString lengths[] = {QStringLiteral("64,8"), QStringLiteral("65,1")};
                int i = 0;
                for (auto _ : state) {
                    state.PauseTiming();
                    length->setText(lengths[i++ & 1]);
                    state.ResumeTiming();
                    mensurio::guarded([w] { w->calculate(); });
                }
            })->Unit(benchmark::kMicrosecond);
        }
    });
}
