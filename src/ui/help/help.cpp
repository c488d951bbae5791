#include "ui/help/help.h"

#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

// Weak: the program leaves the help window out and loads it as a module on
// the first request; the tests link it, and then this names their copy.
#pragma weak mensurio_help_show

namespace mensurio {

namespace {

std::function<void(const HelpRequest&)>& helpHook()
{
    static std::function<void(const HelpRequest&)> hook;
    return hook;
}

QStringList& searchDirOverride()
{
    static QStringList dirs;
    return dirs;
}

using HelpShowEntry = decltype(&mensurio_help_show);

// The help module, from beside the program (a build) or from its library
// folder (an installation): only folders that come with the program, as for
// the help file. Loaded once and kept; nullptr, with the places tried in
// `tried`, when it cannot be loaded.
HelpShowEntry helpEntry(QStringList& tried)
{
    if (&mensurio_help_show != nullptr)
        return &mensurio_help_show;
    static HelpShowEntry entry = nullptr;
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString& dir : {appDir, QDir::cleanPath(appDir + QStringLiteral("/" MENSURIO_MODULE_DIR))}) {
        if (entry)
            break;
        const QString path = QDir(dir).filePath(QStringLiteral("mensurio-help.so"));
        QLibrary module(path);
        if (QFileInfo(path).isFile() && module.load())
            entry = reinterpret_cast<HelpShowEntry>(module.resolve("mensurio_help_show"));
        tried << path;
    }
    return entry;
}

}  // namespace

void setHelpHook(std::function<void(const HelpRequest&)> hook) { helpHook() = std::move(hook); }

QStringList helpSearchDirs()
{
    if (!searchDirOverride().isEmpty())
        return searchDirOverride();
    // Only folders that come with the program: a folder named at build time
    // (a build tree under /tmp, say) may be created by anyone on the machine
    // that runs an installed copy, who could then supply the help it shows.
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList dirs{appDir, QDir::cleanPath(appDir + QStringLiteral("/../share/mensurio"))};
    dirs.removeDuplicates();
    return dirs;
}

void setHelpSearchDirs(const QStringList& dirs) { searchDirOverride() = dirs; }

QString locateHelpFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(fileName))
        return QFileInfo(fileName).isFile() ? fileName : QString();
    for (const QString& dir : helpSearchDirs()) {
        const QFileInfo info(QDir(dir).filePath(fileName));
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return QString();
}

void showHelpContents(QWidget* owner)
{
    requestHelp(HelpRequest{helpFileName(), HelpCommand::Contents, 0, owner});
}

void showHelpPage(QWidget* owner, const QString& page)
{
    requestHelp(HelpRequest{helpFileName(), HelpCommand::Page, 0, owner, page});
}

void addHelpKey(QWidget* window, const QString& page)
{
    auto* help = new QAction(window);
    help->setObjectName(QStringLiteral("helpKey"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    window->addAction(help);
    QObject::connect(help, &QAction::triggered, window,
                     [window, page] { guarded([window, page] { showHelpPage(window, page); }); });
}

void requestHelp(const HelpRequest& request)
{
    if (helpHook()) {
        helpHook()(request);
        return;
    }
    const QString path = locateHelpFile(request.helpFile);
    if (path.isEmpty()) {
        showErrorDialog(
            QCoreApplication::translate("Help", "Het helpbestand %1 is niet gevonden").arg(request.helpFile));
        return;
    }
    QStringList tried;
    const HelpShowEntry show = helpEntry(tried);
    if (!show) {
        showErrorDialog(QCoreApplication::translate("Help", "De helpmodule ontbreekt (gezocht: %1)")
                            .arg(tried.join(QStringLiteral(", "))));
        return;
    }
    // The help widgets' own texts (search button, hit counts) in the
    // interface language, also when the program's start did not set it.
    installInterfaceLanguage(interfaceLanguage());
    QString error;
    if (!show(request, path, error))
        showErrorDialog(error);
}

}  // namespace mensurio
