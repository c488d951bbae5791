/*
 * Schedules a one-off self-test that runs once the event loop starts. It captures any dialog
 * instead of showing it, finds the main window by object name and opens the help from it. It then
 * checks that the help window is visible with non-empty page text, removes the dialog hook,
 * reports on stderr and ends the event loop with 0 or 1.
 */
#include "ui/app/helpcheck.h"

#include "ui/help/help.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"

#include <QApplication>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace mensurio {

void scheduleHelpCheck()
{
    static bool scheduled = false;
    // The flag is set only after the environment and application checks pass, so a call made
    // before a QCoreApplication exists can still schedule later.
    if (scheduled || !qEnvironmentVariableIsSet("MENSURIO_HELP_CHECK") || !QCoreApplication::instance())
        return;
    scheduled = true;
    // A zero-delay single shot fires only once the event loop runs, so the windows built after
    // this call already exist by then.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        QString failure;
        // No modal box can be answered here: an error is reported instead.
        setDialogHook([&failure](const DialogRequest& request) {
            failure = request.text;
            return 0;
        });
        QWidget* owner = nullptr;
        // If several top-level widgets carry this object name, the last one found is used.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("InvoerForm"))
                owner = w;
        // The help window and its page by their object names: the window's
        // class lives in the help module.
        QWidget* viewer = nullptr;
        if (!owner) {
            failure = QStringLiteral("Het hoofdvenster ontbreekt");
        } else {
            showHelpContents(owner);
            viewer = owner->findChild<QWidget*>(QStringLiteral("HelpViewer"), Qt::FindDirectChildrenOnly);
        }
        const auto* page = viewer ? viewer->findChild<QTextBrowser*>(QStringLiteral("HelpPagina")) : nullptr;
        const bool shown = failure.isEmpty() && viewer && viewer->isVisible() && page &&
                           !page->toPlainText().trimmed().isEmpty();
        setDialogHook({});
        if (shown) {
            std::fprintf(stderr, "Help geopend: %s\n", qUtf8Printable(locateHelpFile(helpFileName())));
        } else {
            if (failure.isEmpty())
                failure = QStringLiteral("Het helpvenster toont geen pagina");
            std::fprintf(stderr, "Help niet geopend: %s\n", qUtf8Printable(failure));
        }
        // The code passed here becomes the return value of QApplication::exec, and so the
        // program's exit code.
        QCoreApplication::exit(shown ? 0 : 1);
    });
}

}  // namespace mensurio
