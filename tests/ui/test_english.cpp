// The program in English: the language rule and its stored choice, every
// text of every window in English (a text shown as its Dutch source fails),
// numbers on the numeric locale, Qt's own texts in English, and the English
// help from F1.
#include "guitest.h"

#include "ui/app/mainmenu.h"
#include "ui/help/help.h"
#include "ui/help/helpviewer.h"
#include "ui/shell/language.h"
#include "ui/windows/fretmeasurewindow.h"
#include "ui/windows/frettemplatewindow.h"
#include "ui/windows/stringsetwindow.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>

using namespace mensurio;

namespace {

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

// The catalogue's Dutch sources whose English differs, without mnemonics:
// the texts that must never be seen under English.
QStringList dutchOnlySources()
{
    QFile file(QStringLiteral(MENSURIO_TS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", MENSURIO_TS_FILE);
    QStringList out;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString english = xml.readElementText();
            if (plain(english).trimmed() != plain(source).trimmed())
                out << plain(source).trimmed();
        }
    }
    return out;
}

// A text shows a Dutch source: it is one, or holds a long fixed part of one
// (a pattern's text between its %1, %2 ...).
QString dutchIn(const QString& text, const QStringList& sources)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const QString shown = plain(text).trimmed();
    if (shown.isEmpty())
        return QString();
    for (const QString& s : sources) {
        if (shown == s)
            return s;
        for (const QString& part : s.split(placeholder))
            if (part.trimmed().size() >= 14 && shown.contains(part.trimmed()))
                return s;
    }
    return QString();
}

// A text the catalogue does not know but that is Dutch all the same: one
// of the words no English text of the program holds.
QString dutchWordIn(const QString& text)
{
    static const QRegularExpression words(
        QStringLiteral(
            "\\b(het|een|niet|geen|voor|naar|bij|met|uit|snaar|snaren|spanning|lengte|bestand|opslaan|openen|"
            "afdrukken|mensuur|stemming|gewicht|dichtheid|frequentie|breekpunt|belasting|oktaaf|berekenen|"
            "uitvoer|invoer|meting|metingen|toets|waaier|topkam|omwonden|massief|kern|eenheid|aantal|gelijk|"
            "ongeldig|fout|darm|staal|messing|koper|zilver)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = words.match(plain(text));
    return m.hasMatch() ? m.captured(1) : QString();
}

// Every text a user reads or hears in a window: string properties (texts,
// titles, tool tips, accessible names), list and table cells and headers,
// tab titles and combo items.
QStringList readableTexts(QWidget* window)
{
    QStringList out;
    QList<QObject*> objects{window};
    objects += window->findChildren<QObject*>();
    for (QObject* o : objects) {
        // Qt's own parts, and the help's pages (checked where they are built).
        if (o->objectName().startsWith(QLatin1String("qt_")) ||
            (o->parent() && o->parent()->inherits("QTextEdit")))
            continue;
        if (auto* edit = qobject_cast<QTextEdit*>(o)) {
            if (!o->inherits("mensurio::HelpBrowser"))
                out << edit->toPlainText();
            continue;
        }
        const QMetaObject* meta = o->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (p.typeId() == QMetaType::QString && p.isReadable() && qstrcmp(p.name(), "objectName") != 0)
                out << p.read(o).toString();
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(o); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            for (int c = 0; c < m->columnCount(); ++c)
                out << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r) {
                out << m->headerData(r, Qt::Vertical).toString();
                for (int c = 0; c < m->columnCount(); ++c)
                    out << m->index(r, c).data().toString()
                        << m->index(r, c).data(Qt::ToolTipRole).toString();
            }
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(o))
            for (int i = 0; i < tabs->count(); ++i)
                out << tabs->tabText(i) << tabs->tabToolTip(i);
        if (auto* box = qobject_cast<QComboBox*>(o))
            for (int i = 0; i < box->count(); ++i)
                out << box->itemText(i);
    }
    out.removeAll(QString());
    return out;
}

}  // namespace

class TestEnglish : public QObject {
    Q_OBJECT

    testing::SeamRecorder m_seams;
    QStringList m_dutch;

    void checkEnglish(QWidget* window)
    {
        QVERIFY(window);
        QStringList found;
        for (const QString& text : readableTexts(window)) {
            const QString source = dutchIn(text, m_dutch);
            if (!source.isEmpty())
                found << QStringLiteral("\"%1\" (source \"%2\")").arg(text, source);
            else if (const QString word = dutchWordIn(text); !word.isEmpty())
                found << QStringLiteral("\"%1\" (word \"%2\")").arg(text, word);
        }
        QVERIFY2(found.isEmpty(), qPrintable(window->objectName() + QStringLiteral(" shows Dutch: ") +
                                             found.join(QStringLiteral("; "))));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QStringLiteral("mensurio"), QStringLiteral("mensurio")).clear();
        initApplication(Language::English);
        QCOMPARE(interfaceLanguage(), Language::English);
        m_dutch = dutchOnlySources();
        QVERIFY2(m_dutch.size() > 10, qPrintable(QString::number(m_dutch.size())));
        StringSetWindow::setPresetFolders({testing::presetFolder()});
    }

    void init()
    {
        m_seams.install();
        testing::freshWindows(',');
        buildMainMenu(testing::mainWindow());
    }

    void cleanup() { m_seams.uninstall(); }
    void cleanupTestCase() { testing::destroyWindows(); }

    void languageRule_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("dutch");
        QTest::newRow("Dutch") << QStringList{QStringLiteral("nl-NL"), QStringLiteral("nl")} << true;
        QTest::newRow("Flemish") << QStringList{QStringLiteral("nl-BE")} << true;
        QTest::newRow("bare nl") << QStringList{QStringLiteral("nl")} << true;
        QTest::newRow("C") << QStringList{QStringLiteral("C")} << true;
        QTest::newRow("POSIX") << QStringList{QStringLiteral("POSIX")} << true;
        QTest::newRow("none") << QStringList{} << true;
        QTest::newRow("German") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")} << false;
        QTest::newRow("British") << QStringList{QStringLiteral("en-GB")} << false;
        QTest::newRow("English before Dutch")
            << QStringList{QStringLiteral("en-GB"), QStringLiteral("nl")} << false;
        QTest::newRow("Frisian in the Netherlands") << QStringList{QStringLiteral("fy-NL")} << false;
    }
    void languageRule()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, dutch);
        QCOMPARE(languageForUiLanguages(uiLanguages) == Language::Dutch, dutch);
    }

    // The Help menu's choice is stored for the next start and says so; the
    // windows stay in the language they were built in.
    void languageChoiceIsStored_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("Nederlands") << "TaalNederlands1" << int(LanguageChoice::Dutch)
                                    << "The new language takes effect the next time Mensurio starts.";
        QTest::newRow("English") << "TaalEnglish1" << int(LanguageChoice::English)
                                 << "The language choice has been saved.";
        QTest::newRow("Automatic") << "TaalAutomatisch1" << int(LanguageChoice::Automatic)
                                   << (systemLanguage() == Language::English
                                           ? "The language choice has been saved."
                                           : "The new language takes effect the next time Mensurio starts.");
    }
    void languageChoiceIsStored()
    {
        QFETCH(QString, action);
        QFETCH(int, stored);
        QFETCH(QString, message);
        QMenu* help = testing::control<QMenu>(testing::mainWindow(), "Help1");
        QMenu* language = testing::control<QMenu>(help, "Taal1");
        QCOMPARE(plain(language->title()), QStringLiteral("Language"));
        QAction* item = testing::control<QAction>(language, qPrintable(action));
        item->trigger();
        QCOMPARE(int(storedLanguageChoice()), stored);
        QCOMPARE(m_seams.dialogs, QStringList{QStringLiteral("Message|Mensurio|") + message});
        QVERIFY(item->isChecked());
        // Opened again, the menu shows the stored choice, and only it.
        for (QAction* a : language->actions())
            a->setChecked(false);
        emit language->aboutToShow();
        for (QAction* a : language->actions())
            QCOMPARE(a->isChecked(), a == item);
        QCOMPARE(plain(help->actions().first()->text()), QStringLiteral("Help topics"));
    }

    void everyWindowIsEnglish_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* w : {"main", "frets", "chart", "about", "template", "set", "measure"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void everyWindowIsEnglish()
    {
        QFETCH(QString, window);
        WindowSet* set = testing::windowSet();
        QWidget* shown = nullptr;
        if (window == QLatin1String("main")) {
            shown = set->mainWindow();
        } else if (window == QLatin1String("frets")) {
            set->showFretWindow();
            shown = set->fretWindow();
        } else if (window == QLatin1String("chart")) {
            set->showChart();
            shown = set->chartWindow();
        } else if (window == QLatin1String("about")) {
            shown = set->aboutBox();  // shown without its modal loop
        } else if (window == QLatin1String("template")) {
            set->showFretTemplate();
            shown = set->fretTemplateWindow();
        } else if (window == QLatin1String("set")) {
            set->showStringSet();
            shown = set->stringSetWindow();
            // Every example set, wound strings included, so that every
            // column and its notes have their texts.
            auto* presets = testing::control<QComboBox>(shown, "voorbeeldsets");
            QVERIFY(presets->count() > 5);
            shown->show();
            for (int i = 1; i < presets->count(); ++i) {
                presets->setCurrentIndex(i);
                emit presets->activated(i);
                checkEnglish(shown);
            }
        } else {
            set->showFretMeasure();
            shown = set->fretMeasureWindow();
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        checkEnglish(shown);
        // Group box titles fit their boxes like every other caption.
        for (QGroupBox* g : shown->findChildren<QGroupBox*>())
            if (g->isVisibleTo(shown) && !g->title().isEmpty())
                QVERIFY2(g->fontMetrics().size(Qt::TextShowMnemonic, g->title()).width() < g->width() - 8,
                         qPrintable(g->objectName() + QLatin1Char('/') + g->title()));
        for (QWidget* c : shown->findChildren<QWidget*>())
            QVERIFY2(!testing::textCut(c),
                     qPrintable(shown->objectName() + QLatin1Char('/') + c->objectName()));
        shown->hide();
    }

    // Every preset shipped has its English name: a new preset file without
    // one would show its Dutch name in the English list.
    void everyPresetHasAnEnglishName()
    {
        const QDir dir(testing::presetFolder());
        const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        QVERIFY(files.size() > 5);
        for (const QString& f : files) {
            QFile file(dir.filePath(f));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString name =
                QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("name")).toString();
            QVERIFY2(!name.isEmpty(), qPrintable(f));
            QVERIFY2(QCoreApplication::translate("Presets", name.toUtf8().constData()) != name,
                     qPrintable(f + QStringLiteral(": ") + name));
        }
    }

    // The original windows' messages in English; numbers keep the numeric
    // locale's decimal comma.
    void messagesAndNumbers()
    {
        MainWindow* m = testing::mainWindow();
        QCOMPARE(testing::control<QLineEdit>(m, "lengte")->text(), QStringLiteral("64,8"));
        auto* length = testing::control<QLineEdit>(m, "lengte");
        length->setFocus();
        length->selectAll();
        QTest::keyClicks(length, QStringLiteral("abc"));
        QTest::mouseClick(testing::control<QPushButton>(m, "Berekenen"), Qt::LeftButton);
        QVERIFY(!m_seams.dialogs.isEmpty());
        for (const QString& d : m_seams.dialogs)
            QVERIFY2(dutchIn(d.section(QLatin1Char('|'), 2), m_dutch).isEmpty(), qPrintable(d));
    }

    // Qt's own texts are Qt's English: no Dutch catalogue is installed.
    void qtTextsAreEnglish()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Mensurio"), QStringLiteral("?"),
                        QMessageBox::Cancel | QMessageBox::Save);
        QCOMPARE(plain(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Cancel"));
        QCOMPARE(plain(box.button(QMessageBox::Save)->text()), QStringLiteral("Save"));
        QHelpSearchQueryWidget query;
        QStringList buttons;
        for (const QAbstractButton* b : query.findChildren<QAbstractButton*>())
            buttons << plain(b->text());
        QVERIFY2(buttons.contains(QStringLiteral("Search")), qPrintable(buttons.join(QLatin1Char('|'))));
    }

    // F1 opens the English help at its contents, with an English index and
    // a search that finds English words.
    void englishHelpFromF1()
    {
        QCOMPARE(helpFileName(), QStringLiteral("MENSURIO-EN.HLP"));
        MainWindow* m = testing::mainWindow();
        m->show();
        QVERIFY(QTest::qWaitForWindowActive(m));
        setHelpHook({});
        QTest::keyClick(m, Qt::Key_F1);
        auto* viewer = m->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY2(viewer, qPrintable(m_seams.dialogs.join(QLatin1Char('\n'))));
        QTRY_VERIFY(viewer->isVisible());
        checkEnglish(viewer);
        QCOMPARE(viewer->tabs()->tabText(0), QStringLiteral("Contents"));
        QCOMPARE(viewer->tabs()->tabText(2), QStringLiteral("Search"));
        QCOMPARE(viewer->browser()->source().fileName(), QStringLiteral("inhoud.html"));
        const QString page = viewer->browser()->toPlainText();
        QVERIFY2(page.contains(QStringLiteral("string calculator"), Qt::CaseInsensitive),
                 qPrintable(page.left(300)));

        QHelpContentModel* contents = viewer->engine()->contentModel();
        QTRY_VERIFY_WITH_TIMEOUT(contents->rowCount() > 0, 10000);
        QStringList titles;
        const QModelIndex top = contents->index(0, 0);
        for (int r = 0; r < contents->rowCount(top); ++r)
            titles << contents->contentItemAt(contents->index(r, 0, top))->title();
        QVERIFY2(titles.contains(QStringLiteral("String set")), qPrintable(titles.join(QLatin1Char('|'))));

        QHelpIndexModel* index = viewer->engine()->indexModel();
        QTRY_VERIFY(!index->isCreatingIndex() && index->rowCount() > 0);
        QStringList keywords;
        for (int r = 0; r < index->rowCount(); ++r)
            keywords << index->data(index->index(r, 0)).toString();
        QVERIFY2(keywords.contains(QStringLiteral("Tension")), qPrintable(keywords.join(QLatin1Char('|'))));

        QHelpSearchEngine* search = viewer->engine()->searchEngine();
        bool found = false;
        for (int attempt = 0; attempt < 50 && !found; ++attempt) {
            QSignalSpy done(search, &QHelpSearchEngine::searchingFinished);
            search->search(QStringLiteral("tension"));
            done.wait(2000);
            for (const QHelpSearchResult& r : search->searchResults(0, search->searchResultCount()))
                found = found || r.url().fileName() == QLatin1String("grootheden-en-eenheden.html");
            if (!found)
                QTest::qWait(200);
        }
        QVERIFY(found);
        viewer->close();
    }
};

QTEST_MAIN(TestEnglish)
#include "test_english.moc"
