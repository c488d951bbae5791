// Times one calculation request through the real main window: the fields are
// parsed, the core solves, the results are formatted and written into the
// output fields. Prints microseconds per request for each mode.
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/widgets/widgets.h"
#include "ui/shell/windowset.h"
#include "ui/windows/mainwindow.h"

#include <QApplication>
#include <QLineEdit>

#include <chrono>
#include <cstdio>

using Clock = std::chrono::steady_clock;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    mensurio::initApplication();
    mensurio::setDecimalSeparator(',');
    int errors = 0;
    mensurio::setDialogHook([&errors](const mensurio::DialogRequest&) {
        ++errors;
        return 1;
    });
    mensurio::createWindows();
    TInvoerForm* w = InvoerForm;
    w->show();
    QApplication::processEvents();

    const char* const modes[] = {"Spanning", "Diameter", "Frequentie", "Lengte", "Dichtheid"};
    // Two lengths in turn, so every request writes a new result text.
    const QString lengths[] = {QStringLiteral("64,8"), QStringLiteral("65,1")};
    constexpr int requests = 20000;
    double total = 0;
    for (int m = 0; m < 5; ++m) {
        w->Modus->setItemIndex(m);
        w->ModusClick();
        // The diameter field marked modified: each request reads it too.
        w->cminchbox->setText(QStringLiteral("0,011"));
        double best = 1e300;
        for (int round = 0; round < 4; ++round) {  // the first round warms up
            double us = 0;
            for (int i = 0; i < requests; ++i) {
                w->lengte->setText(lengths[i & 1]);
                const auto t0 = Clock::now();
                mensurio::guarded([w] { w->BerekenenClick(); });
                us += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            }
            if (round > 0 && us < best)
                best = us;
        }
        const double perRequest = best / requests;
        total += perRequest;
        std::printf("%-10s %8.3f us per request  (mm = %s)\n", modes[m], perRequest,
                    qPrintable(w->mm->text()));
    }
    std::printf("%-10s %8.3f us per request\n", "mean", total / 5);
    QApplication::processEvents();
    mensurio::destroyWindows();
    if (errors) {
        std::printf("%d requests failed\n", errors);
        return 1;
    }
    return 0;
}
