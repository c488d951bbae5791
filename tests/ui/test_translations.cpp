// Qt's own texts in Dutch: the print dialog, the standard buttons and the
// help widgets speak Dutch after start-up, whatever the system's language,
// while the four windows (Dutch literals already) show exactly what they
// showed before.
#include "guitest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaProperty>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using namespace mensurio;

namespace {

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

QStringList buttonTexts(const QWidget* parent)
{
    QStringList texts;
    for (const QAbstractButton* b : parent->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty())
            texts << plain(b->text());
    return texts;
}

// Every string a user could read in a window: each object's string
// properties (texts, titles, tool tips, spoken names) and the cells and
// headers of its lists and tables.
QStringList readableTexts(QWidget* window)
{
    QStringList out;
    QList<QObject*> objects{window};
    objects += window->findChildren<QObject*>();
    for (QObject* o : objects) {
        const QMetaObject* meta = o->metaObject();
        const QString who = QString::fromLatin1(meta->className()) + QLatin1Char('/') + o->objectName();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (p.typeId() != QMetaType::QString || !p.isReadable())
                continue;
            const QString value = p.read(o).toString();
            if (!value.isEmpty())
                out << who + QLatin1Char('.') + QLatin1String(p.name()) + QLatin1Char('=') + value;
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(o); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            for (int c = 0; c < m->columnCount(); ++c)
                out << who + QStringLiteral(".header=") + m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    out << who + QStringLiteral(".cell=") + m->index(r, c).data().toString();
        }
    }
    return out;
}

QStringList snapshotOfWindows()
{
    testing::freshWindows(',');
    QStringList all;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->inherits("QMenu"))
            all += readableTexts(w);
    all.sort();
    testing::destroyWindows();
    return all;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A system language other than Dutch must not matter.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        initApplication();
        QVERIFY2(installDutchTranslations() >= 2,
                 "Qt's Dutch catalogues qtbase_nl and qt_help_nl not loaded");
    }

    void printDialogButtonsAreDutch()
    {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        const QStringList texts = buttonTexts(&dialog);
        QVERIFY2(texts.contains(QStringLiteral("Afdrukken")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("Annuleren")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(!texts.contains(QStringLiteral("Print")) && !texts.contains(QStringLiteral("Cancel")),
                 qPrintable(texts.join(QLatin1Char('|'))));
    }

    void messageBoxButtonsAreDutch_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("dutch");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("Annuleren");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringLiteral("Ja");
        QTest::newRow("No") << int(QMessageBox::No) << QStringLiteral("Nee");
        QTest::newRow("Close") << int(QMessageBox::Close) << QStringLiteral("Sluiten");
        QTest::newRow("Save") << int(QMessageBox::Save) << QStringLiteral("Opslaan");
    }
    void messageBoxButtonsAreDutch()
    {
        QFETCH(int, button);
        QFETCH(QString, dutch);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Mensurio"), QStringLiteral("Vraag"),
                        QMessageBox::StandardButton(button));
        QAbstractButton* b = box.button(QMessageBox::StandardButton(button));
        QVERIFY(b);
        QCOMPARE(plain(b->text()), dutch);
    }

    // The standard editing menu of every entry field.
    void lineEditMenuIsDutch()
    {
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* a : menu->actions())
            texts << plain(a->text()).section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Plakken")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("Knippen")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    // The help window's search page comes from the Qt Help module.
    void helpSearchIsDutch()
    {
        QHelpSearchQueryWidget query;
        const QStringList texts = buttonTexts(&query);
        QVERIFY2(texts.contains(QStringLiteral("Zoeken")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    // Installing twice (the tests call initApplication per case) adds
    // nothing: one translator per catalogue.
    void installedOnce()
    {
        const int before = qApp->findChildren<QTranslator*>().size();
        initApplication();
        installDutchTranslations();
        QCOMPARE(qApp->findChildren<QTranslator*>().size(), before);
    }

    // The four windows hold Dutch literals: with Qt's translations or
    // without, every text they show is the same.
    void windowsUnchanged()
    {
        const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
        QVERIFY(!translators.isEmpty());
        for (QTranslator* t : translators)
            QCoreApplication::removeTranslator(t);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        const QStringList without = snapshotOfWindows();

        for (QTranslator* t : translators)
            QCoreApplication::installTranslator(t);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuleren"));
        const QStringList with = snapshotOfWindows();

        QVERIFY2(without.size() > 100, qPrintable(QString::number(without.size())));
        QVERIFY(without.filter(QStringLiteral("windowTitle=Mensurio")).size() >= 1);
        for (int i = 0; i < qMin(with.size(), without.size()); ++i)
            QCOMPARE(with.at(i), without.at(i));
        QCOMPARE(with.size(), without.size());
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
