// The program's help: the help file MENSURIO.HLP (a Qt help collection) and
// the window that shows it, with its contents, index and search pages.
#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace mensurio {

// What the help is asked to do. Contents opens the file's table of contents
// (the classic Help Topics request); Page opens one page, a window's own.
enum class HelpCommand { Page = 1, Contents = 11 };

struct HelpRequest {
    QString helpFile;  // as named at start-up, without a directory
    HelpCommand command;
    int data;
    QWidget* owner;     // the window that owns the help window
    QString page = {};  // for Page: the page's file name ("fretmal.html")

    bool operator==(const HelpRequest& other) const
    {
        return helpFile == other.helpFile && command == other.command && data == other.data &&
               owner == other.owner && page == other.page;
    }
};

// Tests record requests with this instead of opening the help window; an
// empty function restores the real behaviour.
void setHelpHook(std::function<void(const HelpRequest&)> hook);

// Opens the application's help file at its table of contents in a help
// window owned by `owner`. A missing or unreadable file is reported in the
// error dialog.
void showHelpContents(QWidget* owner);
// The same at one page of the help; a page the file lacks opens the contents.
void showHelpPage(QWidget* owner, const QString& page);
// F1 anywhere in `window` opens the help at `page`.
void addHelpKey(QWidget* window, const QString& page);
void requestHelp(const HelpRequest& request);

// Where a help file named without a directory is looked for, in this order:
// next to the executable and in ../share/mensurio relative to it; nowhere
// else.
QStringList helpSearchDirs();
// Tests replace the list; an empty list restores the default.
void setHelpSearchDirs(const QStringList& dirs);
// The full path of `fileName` in the first of those directories that holds
// it, or an empty string.
QString locateHelpFile(const QString& fileName);

// Shows the pages of the help engine, following links inside the help file.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QPointer<QHelpEngine> m_engine;
};

// The help window: tabs Inhoud, Index and Zoeken beside the page.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* owner);
    ~HelpViewer() override;

    // Opens the collection at `path`; false (and errorString()) when it
    // cannot be read or holds no pages.
    bool open(const QString& path);
    QString errorString() const { return m_error; }
    QString sourcePath() const { return m_sourcePath; }

    // Back to the table of contents and the first page.
    void showContents();
    // A page of the help by its file name; false when the file lacks it.
    bool showTopic(const QString& page);
    void showPage(const QUrl& url);

    QHelpEngine* engine() const { return m_engine; }
    HelpBrowser* browser() const { return m_browser; }
    QTabWidget* tabs() const { return m_tabs; }
    QUrl homeUrl() const { return m_home; }

private:
    void buildUi();
    void syncContents();
    QString m_sourcePath;
    QString m_error;
    QHelpEngine* m_engine = nullptr;
    HelpBrowser* m_browser = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QUrl m_home;
};

}  // namespace mensurio
