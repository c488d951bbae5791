// Shared set-up for the tests that drive the real windows: the application
// settings, a fresh window set per test, and the beeps and dialogs recorded
// instead of shown.
#pragma once
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/shell/windowset.h"

#include <QApplication>
#include <QStringList>
#include <functional>

namespace testing {

struct SeamRecorder {
    int beeps = 0;
    QStringList dialogs;         // "Error|<title>|<text>", "Message|...", "Print|..."
    QList<mensurio::DialogRequest> requests;
    std::function<int(const mensurio::DialogRequest&)> printAnswer;  // default: cancel

    void install()
    {
        beeps = 0;
        dialogs.clear();
        requests.clear();
        mensurio::setBeepHook([this] { ++beeps; });
        mensurio::setDialogHook([this](const mensurio::DialogRequest& r) {
            static const char* kinds[] = {"Error", "Message", "Print"};
            dialogs << QString::fromLatin1(kinds[static_cast<int>(r.kind)]) + QLatin1Char('|') + r.title +
                           QLatin1Char('|') + r.text;
            requests << r;
            if (r.kind == mensurio::DialogKind::Print)
                return printAnswer ? printAnswer(r) : 0;
            return 1;
        });
    }
    void uninstall()
    {
        mensurio::setBeepHook({});
        mensurio::setDialogHook({});
    }
};

// A fresh set of windows with the given separator.
inline void freshWindows(char sep = ',')
{
    mensurio::destroyWindows();
    mensurio::initApplication();
    mensurio::setDecimalSeparator(sep);
    mensurio::createWindows();
}

}  // namespace testing
