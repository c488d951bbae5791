// main() of the benchmarks that drive the real windows: the application and
// the program's windows are made once, as at start-up, then the benchmarks
// that `setUp` registers run against them. Offscreen unless QT_QPA_PLATFORM
// says otherwise. A dialog during the run (an error message, a print dialog)
// means the work measured was not the work intended: the run then fails.
#pragma once
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/app/windowset.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// The control called `name` in `window`, found as a user's tools find it;
// throws when there is none of that type.
template <class Control>
Control* findControl(QWidget* window, const char* name)
{
    auto* c = window->findChild<Control*>(QString::fromLatin1(name));
    if (!c)
        throw std::runtime_error(std::string("no control ") + name + " of the expected type in " +
                                 window->objectName().toStdString());
    return c;
}

inline int runWindowBenchmarks(int argc, char** argv, const std::function<void(mensurio::WindowSet&)>& setUp)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    mensurio::initApplication();
    // A decimal comma whatever the machine's language, set before any
    // window fills a field, so the benchmarks' texts always read.
    mensurio::setDecimalSeparator(',');
    int dialogs = 0;
    mensurio::setDialogHook([&dialogs](const mensurio::DialogRequest& request) {
        if (++dialogs == 1)
            std::fprintf(stderr, "dialog during the run: %s\n", qPrintable(request.text));
        return 0;
    });
    auto windows = std::make_unique<mensurio::WindowSet>();
    try {
        setUp(*windows);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "set-up failed: %s\n", e.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QApplication::processEvents();
    windows.reset();
    mensurio::setDialogHook({});
    if (dialogs) {
        std::fprintf(stderr, "%d dialogs during the run: the figures are not valid\n", dialogs);
        return 1;
    }
    return 0;
}
