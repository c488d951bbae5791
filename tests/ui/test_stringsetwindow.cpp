// The "Snarenset" window driven as a user drives it: editing a cell updates
// its row, the totals and the bars; files open, save, print and export; a bad
// file or a failed save loses nothing; unsaved changes are asked about.
#include "guitest.h"

#include "core/numbertext.h"
#include "core/setfile.h"
#include "core/setreport.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/windows/stringsetwindow.h"

#include <QBrush>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace mensurio;
using W = StringSetWindow;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ontbreekt)");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString comma(long double v, int decimals) { return QString::fromStdString(formatFixed(v, decimals, ',')); }

// The dialogs, answered as a test says.
struct Dialogs {
    QStringList shown;               // "Message|text", "Question|text", "OpenFile", ...
    QString openAnswer, saveAnswer;  // empty: cancel
    int questionAnswer = QMessageBox::Cancel;
    QString pdf;  // print into this PDF; empty: cancel

    void install()
    {
        setDialogHook([this](const DialogRequest& r) -> int {
            switch (r.kind) {
            case DialogKind::Message:
            case DialogKind::Error: shown << "Message|" + r.text; return 1;
            case DialogKind::Question: shown << "Question|" + r.text; return questionAnswer;
            case DialogKind::OpenFile:
                shown << "OpenFile";
                *r.fileName = openAnswer;
                return openAnswer.isEmpty() ? 0 : 1;
            case DialogKind::SaveFile:
                shown << "SaveFile";
                *r.fileName = saveAnswer;
                return saveAnswer.isEmpty() ? 0 : 1;
            case DialogKind::Print:
                shown << "Print";
                if (pdf.isEmpty())
                    return 0;
                r.printer->setOutputFormat(QPrinter::PdfFormat);
                r.printer->setOutputFileName(pdf);
                return 1;
            }
            return 0;
        });
        setBeepHook([] {});
    }
};

}  // namespace

class TestStringSetWindow : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<W> m_window;
    Dialogs m_dialogs;
    QTemporaryDir m_dir;

    QTableView* table() { return m_window->findChild<QTableView*>("snaren"); }
    QModelIndex at(int row, int column) { return table()->model()->index(row, column); }
    int rows() { return table()->model()->rowCount(); }
    void selectCell(int row, int column) { table()->setCurrentIndex(at(row, column)); }
    QString label(const char* name) { return m_window->findChild<QLabel*>(name)->text(); }
    QString cell(int row, int column) { return at(row, column).data().toString(); }
    QBrush foreground(int row, int column)
    {
        return at(row, column).data(Qt::ForegroundRole).value<QBrush>();
    }
    void click(const char* button)
    {
        QTest::mouseClick(m_window->findChild<QPushButton*>(button), Qt::LeftButton);
    }

    void typeInto(int row, int column, const QString& text)
    {
        QVERIFY2(testing::typeIntoCell(table(), row, column, text), "no cell editor");
    }

    void pickPreset(const QString& name)
    {
        QComboBox* presets = m_window->findChild<QComboBox*>("voorbeeldsets");
        const int index = presets->findText(name, Qt::MatchStartsWith);
        QVERIFY2(index > 0, qPrintable(name));
        presets->setFocus();
        presets->setCurrentIndex(index);
        emit presets->activated(index);
    }

private slots:
    void initTestCase()
    {
        initApplication();
        setDecimalSeparator(',');
        const QString presets = testing::presetFolder();
        QVERIFY(!presets.isEmpty());
        W::setPresetFolders({presets});
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        m_dialogs = Dialogs();
        m_dialogs.install();
        m_window = std::make_unique<W>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        setDialogHook({});
        setBeepHook({});
    }

    void presetsAreOffered()
    {
        QComboBox* presets = m_window->findChild<QComboBox*>("voorbeeldsets");
        QCOMPARE(presets->count(), 12);  // the prompt and eleven instruments
        pickPreset("Renaissanceluit");
        QCOMPARE(rows(), 6);
        QCOMPARE(cell(0, W::ColPitch), QString("G4"));
        QCOMPARE(m_window->findChild<QComboBox*>("stemtoon")->currentText(), QString("415"));
        QCOMPARE(cell(0, W::ColFrequency), QString("369,72"));
        QCOMPARE(label("totaal"), QString("Totaal: 32,331 kg (317,17 N), 11 snaren"));
        QVERIFY(!m_window->isModified());
        QVERIFY(m_window->fileName().isEmpty());  // saving asks for a name
    }

    // The row, the totals and the bars follow an edited diameter.
    void editDiameter()
    {
        pickPreset("Renaissanceluit");
        const QString before = label("totaal");
        typeInto(1, W::ColDiameter, "0,48");
        StringSet expectedSet = m_window->set();
        QCOMPARE(expectedSet.strings[1].diameter, 0.48);
        const StringResult r = computeString(expectedSet.strings[1], expectedSet);
        QCOMPARE(cell(1, W::ColTensionKg), comma(r.tensionKg, 3));
        QCOMPARE(cell(1, W::ColTensionN), comma(r.tensionN, 2));
        QCOMPARE(cell(1, W::ColTensionLb), comma(r.tensionLb, 3));
        QCOMPARE(cell(1, W::ColBreaking), comma(r.breakingKg, 3));
        QCOMPARE(cell(1, W::ColLoad), comma(r.loadPercent, 1));
        const SetTotals t = computeSet(expectedSet).totals;
        QCOMPARE(label("totaal"),
                 QString("Totaal: %1 kg (%2 N), 11 snaren").arg(comma(t.totalKg, 3), comma(t.totalN, 2)));
        QVERIFY(label("totaal") != before);
        QCOMPARE(label("gemiddeld"), QString("Gemiddeld: %1 kg per snaar").arg(comma(t.meanKg, 3)));
        QCOMPARE(label("spreiding"),
                 QString("Spreiding: %1 (grootste / kleinste spanning)").arg(comma(t.spread, 2)));
        const auto* bars = m_window->findChild<TensionBars*>("staafdiagram");
        QCOMPARE(bars->bars().size(), std::size_t(6));
        QCOMPARE(bars->bars()[1].kg, r.tensionKg);
        QVERIFY(m_window->isModified());
        QVERIFY(m_window->windowTitle().endsWith(" *"));

        // Tuned too high: over the breaking load, in red, red bar.
        typeInto(0, W::ColPitch, "C5");
        QVERIFY(m_window->result().strings[0].loadPercent > 100);
        QCOMPARE(foreground(0, W::ColLoad).color(), QColor(255, 0, 0));
        QVERIFY(bars->bars()[0].overload);
        QVERIFY(foreground(1, W::ColLoad).style() == Qt::NoBrush);
        QCOMPARE(label("zwakste"), QString("Dichtst bij breken: snaar 1, %1 %").arg(cell(0, W::ColLoad)));
    }

    void otherCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");  // empty: accepted
        QTest::newRow("note") << int(W::ColPitch) << "A3"
                              << "";
        QTest::newRow("frequency") << int(W::ColPitch) << "220,5"
                                   << "";
        QTest::newRow("no note") << int(W::ColPitch) << "H3"
                                 << "'H3' is geen noot (E4, F#2, Bb3) of frequentie";
        QTest::newRow("material") << int(W::ColMaterial) << "Nylon"
                                  << "";
        QTest::newRow("no material") << int(W::ColMaterial) << "zijde"
                                     << "'zijde' is geen materiaal (staal, nylon, darm, messing, carbon)";
        QTest::newRow("diameter text") << int(W::ColDiameter) << "abc"
                                       << "'abc' is geen geldige floating point waarde";
        // Outside what a set file holds: refused with the file's message.
        QTest::newRow("diameter 0") << int(W::ColDiameter) << "0"
                                    << "Snaar 3, veld 'diameter_mm': 0 ligt niet tussen 0.01 en 20 mm.";
        QTest::newRow("diameter 25 mm") << int(W::ColDiameter) << "25"
                                        << "Snaar 3, veld 'diameter_mm': 25 ligt niet tussen 0.01 en 20 mm.";
        QTest::newRow("diameter -5") << int(W::ColDiameter) << "-5"
                                     << "Snaar 3, veld 'diameter_mm': -5 ligt niet tussen 0.01 en 20 mm.";
        QTest::newRow("length 600 cm")
            << int(W::ColLength) << "600"
            << "Snaar 3, veld 'scale_length_cm': 600 ligt niet tussen 1 en 500 cm.";
        QTest::newRow("density 99999")
            << int(W::ColDensity) << "99999"
            << "Snaar 3, veld 'density_kg_m3': 99999 ligt niet tussen 100 en 30000 kg/m³.";
        QTest::newRow("frequency 30000")
            << int(W::ColPitch) << "30000"
            << "Snaar 3, veld 'frequency_hz': 30000 ligt niet tussen 1 en 20000 Hz.";
        QTest::newRow("diameter 12,5 mm") << int(W::ColDiameter) << "12,5 mm"
                                          << "'12,5 mm' is geen geldige floating point waarde";
        QTest::newRow("unit") << int(W::ColUnit) << "inch"
                              << "";
        QTest::newRow("count 5") << int(W::ColCount) << "5"
                                 << "Snaar 3, veld 'count': 5 ligt niet tussen 1 en 4.";
        QTest::newRow("own length") << int(W::ColLength) << "62.5"
                                    << "";
    }

    // Accepted cells change the model; refused ones show their message in
    // the row and the totals, and saving is refused with nothing written.
    void otherCells()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        pickPreset("Renaissanceluit");
        typeInto(2, column, typed);
        if (error.isEmpty()) {
            QVERIFY2(m_window->result().strings[2].ok(), m_window->result().strings[2].error.c_str());
            const StringSet set = m_window->set();
            QCOMPARE(cell(2, W::ColTensionKg), comma(computeString(set.strings[2], set).tensionKg, 3));
            return;
        }
        QCOMPARE(cell(2, W::ColFrequency), error);
        QCOMPARE(cell(2, W::ColTensionKg), QString());
        QCOMPARE(label("totaal"), "Totaal: Snaar 3: " + error);
        const QString path = m_dir.filePath("refused.json");
        m_dialogs.saveAnswer = path;
        click("opslaan");
        QVERIFY(!QFile::exists(path));
        QVERIFY(m_dialogs.shown.last().startsWith("Message|De snarenset is niet opgeslagen. Snaar 3"));
        QVERIFY(m_window->isModified());
    }

    void unitSwitchConverts()
    {
        pickPreset("Renaissanceluit");
        const double before = computeSet(m_window->set()).strings[0].tensionKg;
        typeInto(0, W::ColUnit, "inch");
        QCOMPARE(m_window->set().strings[0].diameter, 0.39 / 25.4);
        QCOMPARE(cell(0, W::ColUnit), QString("inch"));
        QVERIFY(std::fabs(m_window->result().strings[0].tensionKg - before) < 1e-12);
    }

    void referencePitch()
    {
        pickPreset("Renaissanceluit");
        QComboBox* pitch = m_window->findChild<QComboBox*>("stemtoon");
        pitch->setCurrentIndex(pitch->findText("440"));
        QCOMPARE(m_window->set().referencePitchHz, 440.0);
        QCOMPARE(cell(0, W::ColFrequency), QString("392,00"));
        // A free value.
        pitch->setFocus();
        pitch->lineEdit()->selectAll();
        QTest::keyClicks(pitch, "409,5");
        // Counted once complete: Enter (or leaving the field).
        QCOMPARE(m_window->set().referencePitchHz, 440.0);
        QTest::keyClick(pitch, Qt::Key_Return);
        QCOMPARE(m_window->set().referencePitchHz, 409.5);
        QCOMPARE(cell(5, W::ColFrequency), comma(noteFrequency(43, 409.5), 2));
        QTest::keyClicks(pitch, "x");
        QTest::keyClick(pitch, Qt::Key_Return);
        QCOMPARE(m_window->set().referencePitchHz, 409.5);
        QVERIFY(label("melding").startsWith("Stemtoon: '409,5x' is geen frequentie"));
    }

    // Open, save as, save again: the bytes are the program's own and a
    // reopened file is the same set bit for bit.
    void openAndSave()
    {
        const QString source = testing::presetFolder() + "/barokluit-11-koren.json";
        m_dialogs.openAnswer = source;
        click("openen");
        QCOMPARE(m_window->fileName(), source);
        QCOMPARE(rows(), 11);
        const StringSet opened = m_window->set();

        const QString copy = m_dir.filePath("luit.json");
        m_dialogs.saveAnswer = copy;
        click("opslaanAls");
        QCOMPARE(readAll(copy), readAll(source));
        QCOMPARE(m_window->fileName(), copy);

        typeInto(3, W::ColDiameter, "0,7123456789012345");
        QVERIFY(m_window->isModified());
        click("opslaan");
        QVERIFY(!m_window->isModified());
        const StringSet edited = m_window->set();
        QVERIFY(readSetFile(readAll(copy).toStdString()) == edited);

        // Reopened in a fresh window: the same set.
        W other;
        QVERIFY(other.openPath(copy));
        QVERIFY(other.set() == edited);
        QVERIFY(!(other.set() == opened));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray good = readAll(testing::presetFolder() + "/mandoline.json");
        QTest::newRow("broken JSON") << QByteArray(good).replace("\"version\": 2,", "\"version\": 2")
                                     << "Kan 'bad.json' niet openen: Regel 4, kolom 8: ongeldige JSON.";
        QTest::newRow("truncated") << good.left(good.size() / 2)
                                   << "Kan 'bad.json' niet openen: Regel 8, kolom 75: het bestand houdt "
                                      "onverwacht op (afgebroken?).";
        QTest::newRow("wrong version") << QByteArray(good).replace("\"version\": 2", "\"version\": 3")
                                       << "Kan 'bad.json' niet openen: Veld 'version': versie 3 kan dit "
                                          "programma niet lezen (alleen versie 1 en 2).";
        QTest::newRow("not UTF-8")
            << QByteArray(good).replace("Mandoline", "Mandol\xefne")
            << "Kan 'bad.json' niet openen: Regel 4, kolom 18: geen geldige UTF-8-tekst.";
        QTest::newRow("negative") << QByteArray(good).replace("0.015", "-0.015")
                                  << "Kan 'bad.json' niet openen: Snaar 2, veld 'diameter_inch': -0.015 ligt "
                                     "niet tussen 0.0005 en 0.8 inch.";
        QByteArray big = good;
        big.insert(1, QByteArray(2 * 1024 * 1024, ' '));
        QTest::newRow("2 MB") << big << "Kan 'bad.json' niet openen: Het bestand is groter dan 1 MB.";
    }

    // A file that cannot be read says why, in the words saving uses.
    void unreadableFilesSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "niet-er.json"
                                 << "het bestand bestaat niet.";
        QTest::newRow("a folder") << "map.json"
                                  << "dit is een map, geen bestand.";
        QTest::newRow("no permission") << "geheim.json"
                                       << "geen toestemming om het bestand te lezen.";
    }
    void unreadableFilesSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(name);
        if (name == "map.json")
            QVERIFY(QDir(m_dir.path()).mkpath(name));
        if (name == "geheim.json") {
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            writeBytes(path, "{}");
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        }
        pickPreset("Renaissanceluit");
        const StringSet before = m_window->set();
        QVERIFY(!m_window->openPath(path));
        QCOMPARE(m_dialogs.shown.last(), "Message|Kan '" + name + "' niet openen: " + reason);
        QVERIFY(m_window->set() == before);
    }

    // A refused file: the message, and the window keeps its set, its file
    // name and its changes.
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        pickPreset("Renaissanceluit");
        typeInto(0, W::ColDiameter, "0,41");
        const StringSet before = m_window->set();
        const QString path = m_dir.filePath("bad.json");
        writeBytes(path, bytes);
        m_dialogs.openAnswer = path;
        m_dialogs.questionAnswer = QMessageBox::Discard;
        click("openen");
        QCOMPARE(m_dialogs.shown.last(), "Message|" + message);
        QVERIFY(m_window->set() == before);
        QCOMPARE(cell(0, W::ColDiameter), QString("0,41"));
        QVERIFY(m_window->isModified());
    }

    // Saving where it cannot: a read-only file system, a full one. The old
    // file stays as it was, the set stays in the window, a message says why.
    void failedSaves_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file system") << "size=64k"
                                               << "het bestandssysteem is alleen-lezen.";
        QTest::newRow("full disk") << "size=64k"
                                   << "de schijf is vol.";
    }

    void failedSaves()
    {
        QFETCH(QString, options);
        QFETCH(QString, reason);
        const QString mountPoint =
            m_dir.filePath(QString("mnt-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(QDir().mkpath(mountPoint));
        if (::mount("tmpfs", mountPoint.toLocal8Bit().constData(), "tmpfs", 0,
                    options.toLatin1().constData()) != 0)
            QSKIP("cannot mount a small tmpfs here (needs root)");
        struct Unmount {
            QString path;
            ~Unmount() { ::umount2(path.toLocal8Bit().constData(), MNT_DETACH); }
        } unmount{mountPoint};

        const QString target = mountPoint + "/set.json";
        const QByteArray old = "{\"oud\": true}\n";
        writeBytes(target, old);
        const bool readOnly = QByteArray(QTest::currentDataTag()).startsWith("read-only");
        if (readOnly) {
            QVERIFY(::mount("tmpfs", mountPoint.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                            options.toLatin1().constData()) == 0);
        } else {
            // Fill what is left, so the new file cannot get its bytes.
            QFile ballast(mountPoint + "/ballast");
            QVERIFY(ballast.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (ballast.write(block) == block.size() && ballast.flush()) {
            }
        }

        pickPreset("Barokluit");
        typeInto(0, W::ColDiameter, "0,37");
        const StringSet before = m_window->set();
        m_dialogs.saveAnswer = target;
        click("opslaanAls");
        QCOMPARE(m_dialogs.shown.last(), QString("Message|Kan '%1' niet opslaan: %2").arg(target, reason));
        QCOMPARE(readAll(target), old);
        QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).size(), readOnly ? 1 : 2);
        QVERIFY(m_window->set() == before);
        QVERIFY(m_window->isModified());
        QVERIFY(m_window->fileName().isEmpty());
    }

    void printToPdf()
    {
        pickPreset("Barokviool");
        m_dialogs.pdf = m_dir.filePath("viool.pdf");
        click("afdrukken");
        QCOMPARE(m_dialogs.shown.last(), QString("Print"));
        const QByteArray pdf = readAll(m_dialogs.pdf);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // Cancelled: nothing.
        m_dialogs.pdf.clear();
        click("afdrukken");
        QCOMPARE(m_dialogs.shown.last(), QString("Print"));
    }

    void exportCsv()
    {
        pickPreset("Keltische harp");
        const QString path = m_dir.filePath("harp");
        m_dialogs.saveAnswer = path;
        click("exporteren");
        const QByteArray csv = readAll(path + ".csv");
        QCOMPARE(csv, QByteArray::fromStdString(setCsv(m_window->set(), computeSet(m_window->set()))));
        QCOMPARE(csv.count("\r\n"), 13);
        QVERIFY(!m_window->isModified());
    }

    void unsavedChanges()
    {
        pickPreset("Mandoline");
        typeInto(0, W::ColCount, "1");
        // Cancel keeps the window open with its set.
        m_dialogs.questionAnswer = QMessageBox::Cancel;
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QVERIFY(m_dialogs.shown.last().startsWith("Question|De snarenset 'Mandoline"));
        QCOMPARE(m_window->set().strings[0].count, 1);
        // Opening asks too; cancel there shows no file dialog.
        m_dialogs.shown.clear();
        click("openen");
        QCOMPARE(m_dialogs.shown.size(), 1);
        QVERIFY(m_dialogs.shown[0].startsWith("Question|"));
        // Save first: the save dialog, then the window closes.
        m_dialogs.questionAnswer = QMessageBox::Save;
        m_dialogs.saveAnswer = m_dir.filePath("mandoline-1.json");
        QVERIFY(m_window->close());
        QCOMPARE(readSetFile(readAll(m_dialogs.saveAnswer).toStdString()).strings[0].count, 1);
        // Unchanged: no question.
        init();
        m_dialogs.shown.clear();
        QVERIFY(m_window->close());
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    void addAndRemoveStrings()
    {
        pickPreset("Ukelele");
        QCOMPARE(rows(), 4);
        selectCell(1, W::ColPitch);
        click("toevoegen");
        QCOMPARE(rows(), 5);
        QVERIFY(m_window->set().strings[4] == m_window->set().strings[1]);
        QCOMPARE(label("totaal").section(',', -1).trimmed(), QString("5 snaren"));
        selectCell(0, W::ColPitch);
        click("verwijderen");
        QCOMPARE(rows(), 4);
        QCOMPARE(m_window->set().strings[0].note, std::string("C4"));
        for (int i = 0; i < 30; ++i)
            click("toevoegen");
        QCOMPARE(rows(), MaxSetStrings);
        QCOMPARE(m_dialogs.shown.last(), QString("Message|Een set heeft hoogstens 24 snaren."));
        while (rows() > 1) {
            selectCell(0, W::ColPitch);
            click("verwijderen");
        }
        QCOMPARE(label("totaal").section(',', -1).trimmed(), QString("1 snaar"));
    }

    // One target for all: each string gets the gauge of the diameter core,
    // and a target that does not read changes nothing.
    void gaugesForTarget()
    {
        pickPreset("Renaissanceluit");
        const StringSet before = m_window->set();
        QLineEdit* target = m_window->findChild<QLineEdit*>("doelspanning");
        target->setFocus();
        QTest::keyClicks(target, "3,5");
        click("dikten");
        const std::vector<GaugeResult> expected = solveGauges(before, {3.5L});
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(m_window->set().strings[row].diameter, expected[row].gauge);
            QCOMPARE(cell(row, W::ColDiameter), QString::number(expected[row].gauge).replace('.', ','));
            QVERIFY(std::fabs(m_window->result().strings[row].tensionKg - 3.5) < 0.1);
        }
        QVERIFY(m_window->isModified());
        const StringSet after = m_window->set();
        target->clear();
        QTest::keyClicks(target, "3,5kg");
        click("dikten");
        QCOMPARE(m_dialogs.shown.last(), QString("Message|'3,5kg' is geen geldige floating point waarde."));
        QVERIFY(m_window->set() == after);
        target->clear();
        QTest::keyClicks(target, "-1");
        click("dikten");
        QCOMPARE(m_dialogs.shown.last(),
                 QString("Message|Geen dikten gekozen: de doelspanning '-1' is niet groter dan 0 kg."));
        QVERIFY(m_window->set() == after);
    }

    // The gauge chooser refuses a gauge the set file could not hold, with
    // the file's message, and leaves the set as it was.
    void gaugesWithinTheFileLimits()
    {
        pickPreset("Renaissanceluit");
        const StringSet before = m_window->set();
        QLineEdit* target = m_window->findChild<QLineEdit*>("doelspanning");
        target->setFocus();
        QTest::keyClicks(target, "1e9");
        click("dikten");
        QVERIFY2(
            m_dialogs.shown.last().startsWith("Message|Geen dikten gekozen. Snaar 1: Veld 'diameter_mm': "),
            qPrintable(m_dialogs.shown.last()));
        QVERIFY2(m_dialogs.shown.last().endsWith(" ligt niet tussen 0.01 en 20 mm."),
                 qPrintable(m_dialogs.shown.last()));
        QVERIFY(m_window->set() == before);
        // What the chooser takes, the file holds.
        const std::vector<GaugeResult> gauges = solveGauges(before, {1e9L});
        QVERIFY(!gauges[0].error.empty());
        QVERIFY(validateSet(before).empty());
    }

    // The head's fields refuse what the file refuses; with two refused, the
    // first in the window's order is named, and fixing it names the next.
    void headFieldsInOrder()
    {
        pickPreset("Renaissanceluit");
        const StringSet before = m_window->set();
        QComboBox* pitch = m_window->findChild<QComboBox*>("stemtoon");
        QLineEdit* length = m_window->findChild<QLineEdit*>("mensuur");
        const auto type = [](QWidget* w, QLineEdit* edit, const QString& text) {
            w->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        };
        type(length, length, "600");
        QCOMPARE(label("melding"),
                 "Veld 'scale_length_cm': 600 ligt niet tussen 1 en 500 cm. De mensuur blijft " +
                     QString::number(before.scaleLengthCm).replace('.', ',') + " cm.");
        type(pitch, pitch->lineEdit(), "99999");
        QVERIFY2(
            label("melding").startsWith("Veld 'reference_pitch_hz': 99999 ligt niet tussen 100 en 1000 Hz."),
            qPrintable(label("melding")));
        QVERIFY(m_window->set() == before);
        type(pitch, pitch->lineEdit(), "440");
        QVERIFY2(label("melding").startsWith("Veld 'scale_length_cm': 600"), qPrintable(label("melding")));
        QCOMPARE(m_window->set().referencePitchHz, 440.0);
        type(length, length, "60.5");
        QCOMPARE(label("melding"), QString());
        QCOMPARE(m_window->set().scaleLengthCm, 60.5);
    }

    // No strings: no mean and no spread, in the window and the report.
    void emptySetHasNoMean()
    {
        pickPreset("Renaissanceluit");
        for (int n = static_cast<int>(m_window->set().strings.size()); n > 0; --n) {
            selectCell(0, 0);
            m_window->removeString();
        }
        QVERIFY(m_window->set().strings.empty());
        QCOMPARE(label("gemiddeld"), QString("Gemiddeld: —"));
        QCOMPARE(label("spreiding"), QString("Spreiding: —"));
        QString report;
        for (const ReportLine& line : setReportLines(m_window->set(), m_window->result(), ','))
            report += QString::fromStdString(line.text) + '\n';
        QVERIFY2(report.contains("Gemiddeld          :  —\n") && report.contains("Spreiding          :  —\n"),
                 qPrintable(report));
        QVERIFY(!report.contains("0,000 kg per snaar"));
    }

    // The cell editor starts from the cell's text, a refused one included;
    // Escape leaves the set as it was; a result cell opens no editor.
    void cellEditorStartsFromTheCell()
    {
        pickPreset("Renaissanceluit");
        const auto openEditor = [this](int row, int column) {
            return testing::openCellEditor(table(), row, column);
        };
        for (int column = 0; column < W::FirstResultColumn; ++column) {
            QLineEdit* editor = openEditor(1, column);
            QVERIFY2(editor, qPrintable(QString::number(column)));
            QCOMPARE(editor->text(), cell(1, column));
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        QVERIFY(!m_window->isModified());
        typeInto(1, W::ColDiameter, "0,5x");
        QLineEdit* editor = openEditor(1, W::ColDiameter);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("0,5x"));
        QTest::keyClick(editor, Qt::Key_Escape);
        for (int column = W::FirstResultColumn; column < W::ColumnCount; ++column)
            QVERIFY2(!testing::typeIntoCell(table(), 0, column, "1"), qPrintable(QString::number(column)));
    }

    // Every control has a spoken name and is reachable from the keyboard.
    void accessible()
    {
        for (QWidget* w : m_window->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                continue;
            if (qobject_cast<QLabel*>(w) && !w->accessibleName().isEmpty())
                continue;
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(w->objectName()));
        }
    }
};

QTEST_MAIN(TestStringSetWindow)
#include "test_stringsetwindow.moc"
