#include "ui/app/mainmenu.h"

#include "ui/help/help.h"
#include "ui/shell/programicon.h"
#include "ui/shell/seams.h"
#include "ui/windows/mainwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace mensurio {

void buildMainMenu(MainWindow* window)
{
    if (!window || window->findChild<QMenu*>(QStringLiteral("Help1")))
        return;
    installProgramIcon();

    auto* images = new ImageList(window);
    images->setObjectName(QStringLiteral("ImageList1"));

    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Kept in the window (not a desktop-wide menu bar), as part of its layout.
    bar->setNativeMenuBar(false);

    // The tools that build on the calculators, each in a window of its own.
    QMenu* extra = bar->addMenu(QStringLiteral("&Extra"));
    extra->setObjectName(QStringLiteral("Extra1"));
    extra->menuAction()->setObjectName(QStringLiteral("Extra1Action"));
    const struct {
        const char* name;
        const char* text;
        void (MainWindow::*request)();
    } tools[] = {
        {"Fretmal1", "&Fretmal\u2026", &MainWindow::fretTemplateRequested},
        {"Snarenset1", "&Snarenset\u2026", &MainWindow::stringSetRequested},
        {"Frettenmeten1", "Fretten &meten\u2026", &MainWindow::fretMeasureRequested},
    };
    for (const auto& tool : tools) {
        QAction* action = extra->addAction(QString::fromUtf8(tool.text));
        action->setObjectName(QString::fromLatin1(tool.name));
        QObject::connect(action, &QAction::triggered, window, tool.request);
    }

    QMenu* help = bar->addMenu(QStringLiteral("Help    "));
    help->setObjectName(QStringLiteral("Help1"));
    help->menuAction()->setObjectName(QStringLiteral("Help1Action"));

    QAction* topics = help->addAction(QStringLiteral("Help onderwerpen"));
    topics->setObjectName(QStringLiteral("Helponderwerpen1"));
    topics->setShortcut(QKeySequence(Qt::Key_F1));
    topics->setShortcutContext(Qt::WindowShortcut);
    // Also on the window itself, so F1 works wherever the focus is in it.
    window->addAction(topics);
    QObject::connect(topics, &QAction::triggered, window,
                     [window] { guarded([window] { showHelpContents(window); }); });

    QAction* info = help->addAction(QStringLiteral("Info"));
    info->setObjectName(QStringLiteral("Info1"));
    QObject::connect(info, &QAction::triggered, window, &MainWindow::aboutRequested);

    // The items' pictures come when the menu first opens: their SVG icon
    // engine would otherwise be loaded at start-up.
    QObject::connect(help, &QMenu::aboutToShow, help, [images, topics, info] {
        if (topics->icon().isNull()) {
            topics->setIcon(images->icon(1));
            info->setIcon(images->icon(0));
        }
    });
}

}  // namespace mensurio
