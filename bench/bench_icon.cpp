// The pictures' share of the start-up: the program icon made and drawn in
// every size the window frame takes (Qt's SVG icon engine offers no sizes of
// its own, so the X11 frame asks for 16, 32, 64 and 128), the About picture
// at its 39 px, and the help menu's two pictures, made at start-up and drawn
// when the menu first shows.
#include "ui/shell/programicon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

void WindowIconFrameSizes(benchmark::State& state)
{
    for (auto _ : state) {
        const QIcon icon = mensurio::programIcon();
        for (int side : {16, 32, 64, 128})
            benchmark::DoNotOptimize(icon.pixmap(QSize(side, side)));
    }
}
BENCHMARK(WindowIconFrameSizes)->Unit(benchmark::kMicrosecond);

void AboutPicture39(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(mensurio::programIconImage(39));
}
BENCHMARK(AboutPicture39)->Unit(benchmark::kMicrosecond);

// What building the menu costs at start-up: the list and its two icons.
void HelpMenuIconsMade(benchmark::State& state)
{
    for (auto _ : state) {
        mensurio::ImageList images;
        benchmark::DoNotOptimize(images.icon(0));
        benchmark::DoNotOptimize(images.icon(1));
    }
}
BENCHMARK(HelpMenuIconsMade)->Unit(benchmark::kMicrosecond);

// What showing the menu adds: both icons drawn at 16 px.
void HelpMenuIconsDrawn(benchmark::State& state)
{
    for (auto _ : state) {
        mensurio::ImageList images;
        benchmark::DoNotOptimize(images.icon(0).pixmap(16, 16));
        benchmark::DoNotOptimize(images.icon(1).pixmap(16, 16));
    }
}
BENCHMARK(HelpMenuIconsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
