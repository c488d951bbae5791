// The program's beeps and dialogs each go through one function, so that tests
// can see that they happened (and answer them) without a real modal box.
#pragma once
#include <QString>
#include <functional>

class QWidget;
class QPrinter;

namespace mensurio {

enum class DialogKind {
    Error,     // the error dialog: application title, error icon, OK
    Message,   // a plain message box: application title, no icon, OK
    Print,     // the system print dialog; the hook's answer: non-zero = print
    Question,  // save the changes? The hook's answer: a QMessageBox::StandardButton
    OpenFile,  // file dialogs: the hook puts the chosen name into *fileName
    SaveFile,  //   and answers non-zero; zero = cancelled
};

struct DialogRequest {
    DialogKind kind;
    QString title;
    QString text;
    QPrinter* printer = nullptr;  // Print only
    QString filter = QString();   // OpenFile, SaveFile: "Snarenset (*.json)"
    QString* fileName = nullptr;  // OpenFile, SaveFile: in the folder or name to start from, out the choice
};

// Test hooks; an empty function restores the real behaviour.
void setBeepHook(std::function<void()> hook);
void setDialogHook(std::function<int(const DialogRequest&)> hook);

void beep();
// The error dialog, with the full-stop rule applied to `message`.
void showErrorDialog(const QString& message);
// A message box without icon, one OK, captioned with the application title,
// centred on the screen.
void showMessage(const QString& text);
// The system print dialog for `printer`; true when the user confirmed.
bool execPrintDialog(QPrinter* printer, QWidget* parent);

// Asks whether to save the changes first: QMessageBox::Save, Discard or
// Cancel.
int askSaveChanges(const QString& text, QWidget* parent);
// The file dialogs; an empty name when the user cancelled. `start` is the
// folder or file name the dialog opens with.
QString askOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter);
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter);

// Runs `action`; an error it raises is reported in the error dialog and the
// program carries on, as with any event whose handling failed.
void guarded(const std::function<void()>& action);

}  // namespace mensurio
