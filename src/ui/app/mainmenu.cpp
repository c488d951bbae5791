#include "ui/app/mainmenu.h"

#include "ui/help/help.h"
#include "ui/shell/language.h"
#include "ui/shell/programicon.h"
#include "ui/shell/seams.h"
#include "ui/windows/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace mensurio {

namespace {

QString menuText(const char* source) { return QCoreApplication::translate("MainMenu", source); }

// The language choice, stored for the next start: the windows are built in
// one language and stay in it.
void addLanguageMenu(QMenu* help)
{
    QMenu* menu = help->addMenu(QCoreApplication::translate("MainMenu", "&Taal"));
    menu->setObjectName(QStringLiteral("Taal1"));
    menu->menuAction()->setObjectName(QStringLiteral("Taal1Action"));
    auto* group = new QActionGroup(menu);
    const struct {
        const char* name;
        const char* text;
        LanguageChoice choice;
    } choices[] = {
        {"TaalNederlands1", QT_TRANSLATE_NOOP("MainMenu", "Nederlands"), LanguageChoice::Dutch},
        {"TaalEnglish1", QT_TRANSLATE_NOOP("MainMenu", "English"), LanguageChoice::English},
        {"TaalAutomatisch1", QT_TRANSLATE_NOOP("MainMenu", "Automatisch"), LanguageChoice::Automatic},
    };
    for (const auto& c : choices) {
        QAction* action = menu->addAction(menuText(c.text));
        action->setObjectName(QString::fromLatin1(c.name));
        action->setCheckable(true);
        action->setData(static_cast<int>(c.choice));
        group->addAction(action);
        const LanguageChoice choice = c.choice;
        QObject::connect(action, &QAction::triggered, menu, [choice] {
            if (!storeLanguageChoice(choice)) {
                showErrorDialog(
                    QCoreApplication::translate("MainMenu", "De taalkeuze kon niet worden opgeslagen."));
                return;
            }
            showMessage(languageForChoice(choice) == interfaceLanguage()
                            ? QCoreApplication::translate("MainMenu", "De taalkeuze is opgeslagen.")
                            : QCoreApplication::translate(
                                  "MainMenu", "De nieuwe taal geldt vanaf de volgende start van Mensurio."));
        });
    }
    // The stored choice is read when the menu opens, not at start-up.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [group] {
        const int stored = static_cast<int>(storedLanguageChoice());
        for (QAction* action : group->actions())
            action->setChecked(action->data().toInt() == stored);
    });
}

}  // namespace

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
    QMenu* extra = bar->addMenu(QCoreApplication::translate("MainMenu", "&Extra"));
    extra->setObjectName(QStringLiteral("Extra1"));
    extra->menuAction()->setObjectName(QStringLiteral("Extra1Action"));
    const struct {
        const char* name;
        const char* text;
        void (MainWindow::*request)();
    } tools[] = {
        {"Fretmal1", QT_TRANSLATE_NOOP("MainMenu", "&Fretmal…"), &MainWindow::fretTemplateRequested},
        {"Snarenset1", QT_TRANSLATE_NOOP("MainMenu", "&Snarenset…"), &MainWindow::stringSetRequested},
        {"Frettenmeten1", QT_TRANSLATE_NOOP("MainMenu", "Fretten &meten…"),
         &MainWindow::fretMeasureRequested},
    };
    for (const auto& tool : tools) {
        QAction* action = extra->addAction(menuText(tool.text));
        action->setObjectName(QString::fromLatin1(tool.name));
        QObject::connect(action, &QAction::triggered, window, tool.request);
    }

    QMenu* help = bar->addMenu(QCoreApplication::translate("MainMenu", "Help    "));
    help->setObjectName(QStringLiteral("Help1"));
    help->menuAction()->setObjectName(QStringLiteral("Help1Action"));

    QAction* topics = help->addAction(QCoreApplication::translate("MainMenu", "Help onderwerpen"));
    topics->setObjectName(QStringLiteral("Helponderwerpen1"));
    topics->setShortcut(QKeySequence(Qt::Key_F1));
    topics->setShortcutContext(Qt::WindowShortcut);
    // Also on the window itself, so F1 works wherever the focus is in it.
    window->addAction(topics);
    QObject::connect(topics, &QAction::triggered, window,
                     [window] { guarded([window] { showHelpContents(window); }); });

    addLanguageMenu(help);

    QAction* info = help->addAction(QCoreApplication::translate("MainMenu", "Info"));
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
