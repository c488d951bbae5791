// Shared set-up for the tests that drive the real windows: the application
// settings, a fresh window set per test, the controls found by their layout
// names, and the beeps and dialogs recorded instead of shown.
#pragma once
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/app/windowset.h"
#include "ui/widgets/widgets.h"
#include "ui/windows/aboutbox.h"
#include "ui/windows/chartwindow.h"
#include "ui/windows/fretwindow.h"
#include "ui/windows/mainwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <iterator>

namespace testing {

struct SeamRecorder {
    int beeps = 0;
    QStringList dialogs;  // "Error|<title>|<text>", "Message|...", "Print|..."
    QList<mensurio::DialogRequest> requests;
    std::function<int(const mensurio::DialogRequest&)> printAnswer;  // default: cancel

    void install()
    {
        beeps = 0;
        dialogs.clear();
        requests.clear();
        mensurio::setBeepHook([this] { ++beeps; });
        mensurio::setDialogHook([this](const mensurio::DialogRequest& r) {
            static const char* kinds[] = {"Error", "Message", "Print", "Question", "OpenFile", "SaveFile"};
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

// The window set under test. Deliberately never deleted at exit: the
// application object is gone by then.
inline mensurio::WindowSet*& windowSet()
{
    static mensurio::WindowSet* set = nullptr;
    return set;
}
inline mensurio::MainWindow* mainWindow() { return windowSet() ? windowSet()->mainWindow() : nullptr; }
inline mensurio::FretWindow* fretWindow() { return windowSet() ? windowSet()->fretWindow() : nullptr; }
inline mensurio::ChartWindow* chartWindow() { return windowSet() ? windowSet()->chartWindow() : nullptr; }
inline mensurio::AboutBox* aboutBox() { return windowSet() ? windowSet()->aboutBox() : nullptr; }

inline void destroyWindows()
{
    delete windowSet();
    windowSet() = nullptr;
}

// A fresh set of windows with the given separator.
inline void freshWindows(char sep = ',')
{
    destroyWindows();
    mensurio::initApplication();
    mensurio::setDecimalSeparator(sep);
    windowSet() = new mensurio::WindowSet();
}

// The control of type T with the layout name `name` below `parent`. A name
// that is missing, of another type or not unique stops the run: every later
// check would test the wrong thing.
template <class T = QWidget>
T* control(const QObject* parent, const char* name)
{
    if (!parent)
        qFatal("no window to look for control '%s' in", name);
    const QList<T*> found = parent->findChildren<T*>(QString::fromLatin1(name));
    if (found.size() != 1)
        qFatal("%s has %d controls named '%s' of the expected type", qPrintable(parent->objectName()),
               static_cast<int>(found.size()), name);
    return found.first();
}

// The chart's glyph button of class c (0 red ... 5 maroon, the core's class order).
inline QToolButton* classButton(int c)
{
    static const char* const names[] = {"redbutton",   "bluebutton",   "greenbutton",
                                        "blackbutton", "purplebutton", "maroonbutton"};
    if (c < 0 || c >= int(std::size(names)))
        qFatal("no class button %d", c);
    return control<QToolButton>(chartWindow(), names[c]);
}

// A visible radio button, check box, push button or single-line label whose
// text is wider than the room the control gives it.
inline bool textCut(const QWidget* w)
{
    if (!w->isVisibleTo(w->window()))
        return false;
    QStyle::SubElement contents;
    if (qobject_cast<const QRadioButton*>(w))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(w))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QPushButton*>(w))
        contents = QStyle::SE_PushButtonContents;
    else if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->wordWrap() && !label->text().isEmpty() && label->sizeHint().width() > label->width();
    else
        return false;
    const auto* b = static_cast<const QAbstractButton*>(w);
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(contents, &option, b);
    return b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() > room.width();
}

// Before the application object: Qt's offscreen platform with one screen of
// `size` device pixels at `logicalDpi`, described in a file in `dir`.
inline bool useOffscreenScreen(const QTemporaryDir& dir, QSize size, int logicalDpi)
{
    const QString config = dir.path() + QStringLiteral("/screen.json");
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QStringLiteral(R"({"screens":[{"name":"screen","x":0,"y":0,"width":%1,"height":%2,)"
                           R"("logicalDpi":%3,"logicalBaseDpi":96,"dpr":1}]})")
                .arg(size.width())
                .arg(size.height())
                .arg(logicalDpi)
                .toUtf8());
    if (!f.flush())
        return false;
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    return true;
}

// The shipped string-set presets, found upwards from the working folder.
inline QString presetFolder()
{
    for (QDir dir = QDir::current();;) {
        if (dir.exists(QStringLiteral("data/presets/renaissanceluit-g.json")))
            return dir.filePath(QStringLiteral("data/presets"));
        if (!dir.cdUp())
            return {};
    }
}

// Opens a cell's editor as a user does: the cell selected, F2. Null when no
// editor opened.
inline QLineEdit* openCellEditor(QAbstractItemView* t, int row, int column)
{
    t->setFocus();
    t->setCurrentIndex(t->model()->index(row, column));
    QTest::keyClick(t->viewport(), Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : t->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    return editor;
}

// Types into a table cell through its editor, as a user does: F2 on the
// cell, the new text, Enter. False when no editor opened.
inline bool typeIntoCell(QAbstractItemView* t, int row, int column, const QString& text)
{
    QLineEdit* editor = openCellEditor(t, row, column);
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits from the event loop.
    return QTest::qWaitFor(
        [&] { return !t->viewport()->findChildren<QLineEdit*>().contains(editor) || !editor->isVisible(); });
}

}  // namespace testing

// The names every window test uses, in one place.
using mensurio::AboutBox;
using mensurio::BoardPicture;
using mensurio::ChartPicture;
using mensurio::ChartWindow;
using mensurio::FretWindow;
using mensurio::MainWindow;
using mensurio::NumericEdit;
using mensurio::RadioGroup;
using testing::aboutBox;
using testing::chartWindow;
using testing::control;
using testing::fretWindow;
using testing::mainWindow;
