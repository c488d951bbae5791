#include "ui/shell/seams.h"

#include "core/numericfield.h"
#include "ui/shell/appsettings.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <exception>

namespace mensurio {

namespace {
std::function<void()>& beepHook()
{
    static std::function<void()> hook;
    return hook;
}
std::function<int(const DialogRequest&)>& dialogHook()
{
    static std::function<int(const DialogRequest&)> hook;
    return hook;
}
}  // namespace

void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }
void setDialogHook(std::function<int(const DialogRequest&)> hook) { dialogHook() = std::move(hook); }

void beep()
{
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void showErrorDialog(const QString& message)
{
    const QString text = QString::fromStdString(errorDialogMessage(message.toStdString()));
    DialogRequest request{DialogKind::Error, applicationTitle(), text};
    if (dialogHook()) {
        dialogHook()(request);
        return;
    }
    QMessageBox box(QMessageBox::Critical, request.title, request.text, QMessageBox::Ok);
    box.exec();
}

void showMessage(const QString& text)
{
    DialogRequest request{DialogKind::Message, applicationTitle(), text};
    if (dialogHook()) {
        dialogHook()(request);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, request.title, request.text, QMessageBox::Ok);
    box.exec();
}

bool execPrintDialog(QPrinter* printer, QWidget* parent)
{
    DialogRequest request{DialogKind::Print, applicationTitle(), QString(), printer};
    if (dialogHook())
        return dialogHook()(request) != 0;
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int askSaveChanges(const QString& text, QWidget* parent)
{
    DialogRequest request{DialogKind::Question, applicationTitle(), text};
    if (dialogHook())
        return dialogHook()(request);
    QMessageBox box(QMessageBox::Question, request.title, request.text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    return box.exec();
}

namespace {
QString askFileName(DialogKind kind, QWidget* parent, const QString& caption, const QString& start,
                    const QString& filter)
{
    QString name = start;
    DialogRequest request{kind, caption, QString(), nullptr, filter, &name};
    if (dialogHook()) {
        return dialogHook()(request) == 0 ? QString() : name;
    }
    return kind == DialogKind::OpenFile ? QFileDialog::getOpenFileName(parent, caption, start, filter)
                                        : QFileDialog::getSaveFileName(parent, caption, start, filter);
}
}  // namespace

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    return askFileName(DialogKind::OpenFile, parent, caption, start, filter);
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    return askFileName(DialogKind::SaveFile, parent, caption, start, filter);
}

void guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ConversionError& e) {
        showErrorDialog(QString::fromStdString(e.message()));
    } catch (const std::exception& e) {
        showErrorDialog(QString::fromUtf8(e.what()));
    }
}

}  // namespace mensurio
