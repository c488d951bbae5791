// Asking for the program's help: F1 and the help menu make a request, which
// opens the help file MENSURIO.HLP (a Qt help collection) in a help window.
// The window (helpviewer.h) and Qt Help under it live in a module that is
// loaded when help is first asked for, so start-up does not pay for them.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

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

}  // namespace mensurio

// The help window's entry, as the help module exports it: shows the
// collection at `path` for `request` in the owner's help window (one per
// owner, kept while the owner lives). Returns false, with the Dutch message
// in `error`, when the file cannot be read.
extern "C" bool mensurio_help_show(const mensurio::HelpRequest& request, const QString& path, QString& error);
