// One drawing of the chart on its picture through the real window, the
// geometry alone, and the drawing again at a device pixel ratio.
#include "benchmain.h"

#include "core/chartgeometry.h"
#include "ui/widgets/chartpicture.h"
#include "ui/windows/chartwindow.h"

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv, [](mensurio::WindowSet& windows) {
        mensurio::ChartWindow* w = windows.chartWindow();
        w->show();
        QApplication::processEvents();
        const QSize size = findControl<QWidget>(w, "Image1")->size();

        benchmark::RegisterBenchmark("DrawChart/all_classes_shown", [w](benchmark::State& state) {
            for (auto _ : state)
                w->drawChart();
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PlanChart/geometry_alone", [size](benchmark::State& state) {
            mensurio::ChartState chart;
            chart.showAll();
            for (auto _ : state)
                benchmark::DoNotOptimize(mensurio::planChart(chart, size.width(), size.height()));
            state.SetLabel(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        })->Unit(benchmark::kMicrosecond);
        // What a screen with a device pixel ratio adds to a repaint after
        // each drawing.
        auto* picture = findControl<mensurio::ChartPicture>(w, "Image1");
        for (const double ratio : {1.5, 2.0}) {
            benchmark::RegisterBenchmark(ratio == 2.0 ? "ChartDeviceImage/ratio_2"
                                                      : "ChartDeviceImage/ratio_1.5",
                                         [picture, ratio](benchmark::State& state) {
                                             for (auto _ : state)
                                                 benchmark::DoNotOptimize(picture->deviceImage(ratio));
                                         })
                ->Unit(benchmark::kMillisecond);
        }
    });
}
