// The files' texts under English, with Qt's translator reading the compiled
// catalogue as the lookup: the PDF sheets as Poppler reads them back, the
// SVG's labels and title, and the reasons a file cannot be read or saved.
#include "../core/englishcatalogue.h"
#include "core/frets.h"
#include "core/frettemplate.h"
#include "core/translate.h"
#include "io/atomicfile.h"
#include "io/readfile.h"
#include "io/scalafile.h"
#include "io/templatepdf.h"
#include "io/templatesvg.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mensurio;

namespace {

FretTemplate englishTemplate()
{
    TemplateInput in;
    in.temperament = fretWindowTemperament(2);
    return computeFretTemplate(in, '.');
}

}  // namespace

class IoEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(testing::loadEnglishCatalogue(), "the compiled catalogue");
        setTextLookup(testing::english);
    }

    void cleanupTestCase() { setTextLookup(nullptr); }

    // Every sheet names itself, its calibration line and its title in English.
    void pdfSheets()
    {
        const FretTemplate t = englishTemplate();
        const std::vector<std::string> title = templateTitle(t.input, "2026-12-17", '.');
        QCOMPARE(QString::fromStdString(title.at(1)), QStringLiteral("Temperament: Pythagorean"));
        QTemporaryDir dir;
        const QString file = dir.filePath("template.pdf");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(templatePdf(t, Paper::A4, Orientation::Landscape, title)));
        }
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        const QStringList sheets =
            QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
        QVERIFY(sheets.size() > 1);
        for (int n = 1; n <= sheets.size(); ++n) {
            const QString& s = sheets[n - 1];
            QVERIFY2(s.contains(QStringLiteral("sheet %1 of %2, column %1, row 1").arg(n).arg(sheets.size())),
                     qPrintable(s));
            QVERIFY2(
                s.contains(QStringLiteral("Measure this line: 100 mm. If it is shorter or longer, print at "
                                          "actual size (100 %).")),
                qPrintable(s));
            QVERIFY(s.contains(QStringLiteral("Fret template, scale length 648.000 mm")));
            QVERIFY(s.contains(QStringLiteral("Chromatic, 24 frets")));
            for (const char* dutch : {"blad", "kolom", "Meet deze", "Fretmal", "Stemming", "topkam", "kam "})
                QVERIFY2(!s.contains(QLatin1String(dutch)), dutch);
        }
        QVERIFY(sheets.front().contains(QStringLiteral("nut")));
        QVERIFY(sheets.back().contains(QStringLiteral("bridge 648.000")));
    }

    void svgTexts()
    {
        const std::string svg = templateSvg(englishTemplate(), {});
        QVERIFY(svg.find("<title>Fret template</title>") != std::string::npos);
        QVERIFY(svg.find(">nut</text>") != std::string::npos);
        QVERIFY(svg.find(">bridge 648.000</text>") != std::string::npos);
        QVERIFY(svg.find("topkam") == std::string::npos);
    }

    // Why a file cannot be read, opened or saved, with the file's name kept.
    void fileReasons()
    {
        QTemporaryDir dir;
        const std::string missing = dir.filePath("absent.scl").toStdString();
        std::string bytes;
        QCOMPARE(readUserFile(missing, 1000, bytes), std::string("the file does not exist"));
        QCOMPARE(readUserFile(dir.path().toStdString(), 1000, bytes),
                 std::string("this is a folder, not a file"));
        const ScalaFile scala = loadScalaFile(missing);
        QCOMPARE(scalaFileMessage(scala.error, missing, ScalaFileCaller::MeasureWindow),
                 std::string("absent.scl cannot be read: the file does not exist"));
        const std::string target = dir.filePath("no/such/folder/set.json").toStdString();
        try {
            writeFileAtomically(target, "{}");
            QFAIL("saved into a folder that does not exist");
        } catch (const std::exception& e) {
            QCOMPARE(std::string(e.what()), "Cannot save '" + target + "': the folder does not exist.");
        }
    }
};

QTEST_MAIN(IoEnglishTest)
#include "test_io_english.moc"
