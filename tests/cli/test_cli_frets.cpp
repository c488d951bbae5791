// mensurio-cli frets and template, run as the real program: the JSON that
// scripts rely on, CSV and text per locale, the files written, and the exit
// codes with their one-line messages.
#include "clitest.h"
#include "core/frettemplate.h"
#include "core/mathguard.h"
#include "core/temperament.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mensurio;

namespace {

struct Result {
    int code = -1;
    QByteArray out, err;
};

Result cli(const QStringList& args, const QString& locale = QStringLiteral("C.UTF-8"))
{
    const testing::CliResult r = testing::runCli(args, locale);
    return {r.code, r.out, r.err};
}

QStringList split(const char* args) { return QString::fromLatin1(args).split(' ', Qt::SkipEmptyParts); }

}  // namespace

class TestCliFrets : public QObject {
    Q_OBJECT
private slots:
    void json_data();
    void json();
    void jsonDiatonicWithAddedFrets();
    void unitsAgree();
    void csvAndTextFollowTheirSeparator();
    void scalaFile();
    void badArguments_data();
    void badArguments();
    void templateFiles_data();
    void templateFiles();
    void templateWriteFailures_data();
    void templateWriteFailures();
    void help();
    void fanJson();
    void equalDivisions();
    void fanTemplate();
    void fanCsvAndText();
};

void TestCliFrets::json_data()
{
    QTest::addColumn<QString>("id");
    for (const char* id : {"equal", "dowland-gerle", "pythagoras", "bermudo-1", "bermudo-2"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

void TestCliFrets::json()
{
    QFETCH(QString, id);
    const Result r =
        cli({"frets", "--length", "648", "--unit", "mm", "--temperament", id, "--format", "json"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.isEmpty());
    // Whole numbers come out as such: the shortest text that reads back.
    QVERIFY(r.out.startsWith("{\"scale_length_mm\": 648, \"temperament\": \"" + id.toLatin1() +
                             "\", \"frets\": ["));
    QJsonParseError error;
    const QJsonObject doc = QJsonDocument::fromJson(r.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray frets = doc["frets"].toArray();
    QCOMPARE(frets.size(), 24);
    const Temperament& t = *findTemperament(id.toStdString());
    const Temperament& equal = *findTemperament("equal");
    for (int n = 1; n <= 24; ++n) {
        const QJsonObject f = frets[n - 1].toObject();
        QCOMPARE(f.keys(), (QStringList{"cents", "cents_vs_equal", "fret", "inch", "mm", "mm_vs_equal"}));
        QCOMPARE(f["fret"].toInt(), n);
        const long double mm = fretDistance(648, t, n);
        QCOMPARE(f["mm"].toDouble(), fp::toDouble(mm));
        QCOMPARE(f["inch"].toDouble(), fp::toDouble(mm / 25.4L));
        const int k = (n - 1) % 12;
        QCOMPARE(f["cents"].toDouble(), double(t.cents[k] + (n > 12 ? 1200 : 0)));
        QCOMPARE(f["cents_vs_equal"].toDouble(), double(t.cents[k] - 100 * (k + 1)));
        QCOMPARE(f["mm_vs_equal"].toDouble(), fp::toDouble(mm - fretDistance(648, equal, n)));
    }
    if (id == QLatin1String("pythagoras"))
        QVERIFY(r.out.contains("\"cents\": 114, \"cents_vs_equal\": 14, "));
}

void TestCliFrets::jsonDiatonicWithAddedFrets()
{
    const Result r = cli(split(
        "frets --length 648 --temperament bermudo-1 --diatonic --add 1,3 --add 13 --frets 19 --format json"));
    QCOMPARE(r.code, 0);
    QList<int> numbers;
    for (const QJsonValue& f : QJsonDocument::fromJson(r.out).object()["frets"].toArray())
        numbers << f.toObject()["fret"].toInt();
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5, 7, 9, 10, 12, 13, 14, 16, 17, 19}));
}

void TestCliFrets::unitsAgree()
{
    auto firstMm = [](const char* args) {
        const Result r = cli(split(args));
        return QJsonDocument::fromJson(r.out).object()["frets"].toArray()[0].toObject()["mm"].toDouble();
    };
    const double mm = firstMm("frets --length 648 --format json");
    QVERIFY(std::fabs(firstMm("frets --length 64.8 --unit cm --format json") - mm) < 1e-9);
    QVERIFY(std::fabs(firstMm("frets --length 64,8 --unit cm --format json") - mm) < 1e-9);
    QVERIFY(std::fabs(firstMm("frets --length 25.51181102362205 --unit inch --format json") - mm) < 1e-9);
}

void TestCliFrets::csvAndTextFollowTheirSeparator()
{
    for (const QString& locale : {QStringLiteral("C.UTF-8"), QStringLiteral("nl_NL.UTF-8")}) {
        const Result csv = cli(split("frets --length 648 --format csv"), locale);
        QCOMPARE(csv.code, 0);
        const QList<QByteArray> rows = csv.out.trimmed().split('\n');
        QCOMPARE(rows.size(), 25);
        QCOMPARE(rows[0], QByteArray("fret,mm,inch,cents,cents_vs_equal,mm_vs_equal"));
        QCOMPARE(rows[12], QByteArray("12,324,12.755905511811024,1200,0,0"));
        QCOMPARE(rows[1].split(',').size(), 6);  // a decimal point in any locale

        const Result text = cli(split("frets --length 648 --temperament pythagoras"), locale);
        QCOMPARE(text.code, 0);
        const bool comma = locale.startsWith(QLatin1String("nl"));
        QVERIFY2(text.out.contains(comma ? "324,000" : "324.000"), text.out.constData());
        QVERIFY(text.out.contains(comma ? "+14,00" : "+14.00"));
    }
}

void TestCliFrets::scalaFile()
{
    QTemporaryDir dir;
    const QString scl = dir.filePath("gelijk.scl");
    QFile f(scl);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(
        "! gelijk.scl\nTwaalf gelijke halve tonen\n 12\n!\n100.\n200.\n300.\n400.\n500.\n600.\n700.\n800.\n"
        "900.\n1000.\n1100.\n2/1\n");
    f.close();
    const Result fromFile = cli({"frets", "--length", "648", "--scl", scl, "--format", "csv"});
    const Result equal = cli(split("frets --length 648 --format csv"));
    QCOMPARE(fromFile.code, 0);
    QCOMPARE(fromFile.out, equal.out);

    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("kapot\n3\n100.\n");
    f.close();
    const Result bad = cli({"frets", "--length", "648", "--scl", scl});
    QCOMPARE(bad.code, 2);
    QVERIFY2(bad.err.startsWith("mensurio-cli frets: --scl: "), bad.err.constData());
    const Result template_ = cli({"template", "--length", "648", "--scl", scl, "-o", dir.filePath("x.svg")});
    QCOMPARE(template_.code, 2);
    QVERIFY(!QFile::exists(dir.filePath("x.svg")));
}

void TestCliFrets::badArguments_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("names");
    QTest::newRow("no length") << "frets --temperament equal"
                               << "--length";
    QTest::newRow("length text") << "frets --length 6x"
                                 << "--length";
    QTest::newRow("length zero") << "frets --length 0"
                                 << "--length";
    QTest::newRow("length nan") << "frets --length nan"
                                << "--length";
    QTest::newRow("length huge") << "frets --length 1e4000"
                                 << "--length";
    QTest::newRow("unit") << "frets --length 648 --unit ft"
                          << "--unit";
    QTest::newRow("temperament") << "frets --length 648 --temperament kirnberger-9"
                                 << "--temperament";
    QTest::newRow("frets 0") << "frets --length 648 --frets 0"
                             << "--frets";
    QTest::newRow("frets 25") << "frets --length 648 --frets 25"
                              << "--frets";
    QTest::newRow("frets text") << "frets --length 648 --frets twaalf"
                                << "--frets";
    QTest::newRow("add without diatonic") << "frets --length 648 --add 1"
                                          << "--add";
    QTest::newRow("add pattern fret") << "frets --length 648 --diatonic --add 2"
                                      << "--add";
    QTest::newRow("add past count") << "frets --length 648 --diatonic --frets 12 --add 13"
                                    << "--add";
    QTest::newRow("add empty") << "frets --length 648 --diatonic --add ,"
                               << "--add";
    QTest::newRow("format") << "frets --length 648 --format xml"
                            << "--format";
    QTest::newRow("unknown option") << "frets --length 648 --kleur rood"
                                    << "--kleur";
    QTest::newRow("missing value") << "frets --length"
                                   << "--length";
    QTest::newRow("scl missing") << "frets --length 648 --scl /nonexistent/x.scl"
                                 << "--scl";
    QTest::newRow("scl and temperament") << "frets --length 648 --scl a.scl --temperament equal"
                                         << "--scl";
    QTest::newRow("template no output") << "template --length 648"
                                        << "-o";
    QTest::newRow("template format") << "template --length 648 --format png -o x.png"
                                     << "--format";
    QTest::newRow("template no extension") << "template --length 648 -o mal"
                                           << "--format";
    QTest::newRow("template paper") << "template --length 648 --paper a5 -o x.pdf"
                                    << "--paper";
    QTest::newRow("template orientation") << "template --length 648 --orientation schuin -o x.pdf"
                                          << "--orientation";
    QTest::newRow("template width") << "template --length 648 --nut-width 0 -o x.svg"
                                    << "--nut-width";
    QTest::newRow("template length") << "template --length -3 -o x.svg"
                                     << "--length";
    QTest::newRow("perpendicular beyond last fret") << "frets --length 648 --frets 20 --perpendicular-fret 21"
                                                    << "--perpendicular-fret";
    QTest::newRow("spacing below 0") << "template --length 648 --nut-spacing -1 -o x.svg"
                                     << "--nut-spacing";
    QTest::newRow("spacing 0 for 6 strings") << "frets --length 648 --bridge-spacing 0"
                                             << "--bridge-spacing";
    QTest::newRow("diatonic with edo-19") << "frets --length 648 --temperament edo-19 --diatonic"
                                          << "--diatonic";
    QTest::newRow("edo-3") << "frets --length 648 --temperament edo-3"
                           << "--temperament";
    QTest::newRow("edo-19 145 frets") << "frets --length 648 --temperament edo-19 --frets 145"
                                      << "--frets";
    QTest::newRow("19 strings") << "frets --length 648 --strings 19"
                                << "--strings";
    QTest::newRow("length and scale-treble") << "frets --length 648 --scale-treble 650"
                                             << "--scale-treble";
    QTest::newRow("scale-bass out of range") << "frets --scale-treble 648 --scale-bass 3000"
                                             << "--scale-bass";
    QTest::newRow("one string, two scales") << "frets --length 648 --strings 1 --scale-bass 700"
                                            << "--scale-bass";
    QTest::newRow("slot too wide") << "template --length 648 --strings 6 --slot-width 6 -o x.svg"
                                   << "--slot-width";
    QTest::newRow("slots that overlap") << "template --length 100 --strings 6 --slot-width 2 -o x.svg"
                                        << "--slot-width";
    QTest::newRow("overhang") << "template --length 648 --overhang -2 -o x.svg"
                              << "--overhang";
    QTest::newRow("nut-width with strings") << "template --length 648 --strings 6 --nut-width 50 -o x.svg"
                                            << "--nut-width";
}

void TestCliFrets::badArguments()
{
    QFETCH(QString, args);
    QFETCH(QString, names);
    const Result r = cli(args.split(' '));
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.err.endsWith('\n'));
    const QString command = args.section(' ', 0, 0);
    QVERIFY2(r.err.startsWith("mensurio-cli " + command.toLatin1() + ": "), r.err.constData());
    QVERIFY2(QString::fromUtf8(r.err).contains(names), r.err.constData());
    // Nothing written for a refused template.
    QVERIFY(!QFile::exists("x.pdf") && !QFile::exists("x.svg") && !QFile::exists("x.png"));
}

void TestCliFrets::templateFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("pdf") << "mal.pdf"
                         << "" << QByteArray("%PDF-");
    QTest::newRow("pdf by format") << "mal.bin"
                                   << "--format pdf --paper letter --orientation portrait"
                                   << QByteArray("%PDF-");
    QTest::newRow("svg") << "mal.svg"
                         << "--diatonic --add 3" << QByteArray("<?xml");
    QTest::newRow("dxf") << "mal.DXF"
                         << "--nut-width 43 --last-width 56" << QByteArray("0\nSECTION\n");
}

void TestCliFrets::templateFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, extra);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    QStringList args = split("template --length 648 --temperament dowland-gerle");
    args << extra.split(' ', Qt::SkipEmptyParts) << "-o" << file;
    const Result r = cli(args);
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith(start));
    if (start.startsWith("%PDF"))
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    // The temporary file was renamed, not left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

void TestCliFrets::templateWriteFailures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("format");
    QTest::newRow("full disk svg") << "/dev/full"
                                   << "svg";
    QTest::newRow("full disk pdf") << "/dev/full"
                                   << "pdf";
    QTest::newRow("missing folder") << "%1/ontbreekt/mal.svg"
                                    << "svg";
    QTest::newRow("folder as file") << "%1"
                                    << "dxf";
}

void TestCliFrets::templateWriteFailures()
{
    QFETCH(QString, target);
    QFETCH(QString, format);
    QTemporaryDir dir;
    const QString path = target.contains("%1") ? target.arg(dir.path()) : target;
    const Result r = cli({"template", "--length", "648", "--format", format, "-o", path});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith("mensurio-cli template: Kan '"), r.err.constData());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestCliFrets::help()
{
    for (const char* command : {"frets", "template"}) {
        const Result r = cli({QString::fromLatin1(command), "--help"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith("Gebruik: mensurio-cli " + QByteArray(command)));
        QVERIFY(r.out.contains("--temperament") || r.out.contains("frets"));
    }
}

void TestCliFrets::fanJson()
{
    const Result r = cli(split("frets --strings 7 --scale-treble 648 --scale-bass 686 --perpendicular-fret 7 "
                               "--nut-spacing 48 --bridge-spacing 72 --format json"));
    QCOMPARE(r.code, 0);
    const QJsonObject doc = QJsonDocument::fromJson(r.out).object();
    const QJsonArray strings = doc["strings"].toArray();
    QCOMPARE(strings.size(), 7);
    const QJsonArray frets = doc["frets"].toArray();
    for (int s = 0; s < 7; ++s) {
        const QJsonObject string = strings[s].toObject();
        QCOMPARE(string["string"].toInt(), s + 1);
        const double length = string["scale_length_mm"].toDouble();
        const QJsonArray own = string["frets"].toArray();
        QCOMPARE(own.size(), 24);
        // Each mm along the string from its own nut point: the octave halves it.
        QCOMPARE(own[11].toObject()["fret"].toInt(), 12);
        QVERIFY(std::fabs(own[11].toObject()["mm"].toDouble() - length / 2) < 1e-9);
        // The treble string's positions are the table's.
        if (s == 0)
            for (int i = 0; i < 24; ++i)
                QCOMPARE(own[i].toObject()["mm"].toDouble(), frets[i].toObject()["mm"].toDouble());
    }
    QCOMPARE(strings[0].toObject()["scale_length_mm"].toDouble(), 648.0);
    QVERIFY(std::fabs(strings[6].toObject()["scale_length_mm"].toDouble() - 686) < 1e-9);
    // One string, or none: no "strings" member.
    for (const char* args :
         {"frets --length 648 --format json", "frets --length 648 --strings 1 --format json"})
        QVERIFY(!QJsonDocument::fromJson(cli(split(args)).out).object().contains("strings"));
}

void TestCliFrets::equalDivisions()
{
    const Result edo = cli(split("frets --length 648 --temperament edo-19 --frets 38 --format json"));
    QCOMPARE(edo.code, 0);
    const QJsonArray frets = QJsonDocument::fromJson(edo.out).object()["frets"].toArray();
    QCOMPARE(frets.size(), 38);
    QVERIFY(std::fabs(frets[18].toObject()["mm"].toDouble() - 324) < 1e-9);
    QVERIFY(std::fabs(frets[37].toObject()["mm"].toDouble() - 486) < 1e-9);
    const Result twelve = cli(split("frets --length 648 --temperament edo-12 --format csv"));
    QCOMPARE(twelve.out, cli(split("frets --length 648 --format csv")).out);
}

void TestCliFrets::fanTemplate()
{
    QTemporaryDir dir;
    const QString svg = dir.filePath("waaier.svg");
    const Result r = cli({"template", "--strings", "7", "--scale-treble", "25.5", "--scale-bass", "27",
                          "--unit", "inch", "--perpendicular-fret", "8", "--slot-width", "0.5", "-o", svg});
    QCOMPARE(r.code, 0);
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    for (const char* id : {"id=\"string-7\"", "id=\"slot-24\"", "id=\"outline\"", "id=\"fret-24\""})
        QVERIFY2(text.contains(id), id);
    QVERIFY(!text.contains("id=\"string-8\""));
}

void TestCliFrets::fanCsvAndText()
{
    const char* fan = "frets --strings 7 --scale-treble 648 --scale-bass 686 --perpendicular-fret 8 "
                      "--diatonic --add 3";
    const QJsonArray strings = QJsonDocument::fromJson(cli(split(fan) << "--format"
                                                                      << "json")
                                                           .out)
                                   .object()["strings"]
                                   .toArray();
    QCOMPARE(strings.size(), 7);
    for (const QString& locale : {QStringLiteral("C.UTF-8"), QStringLiteral("nl_NL.UTF-8")}) {
        // CSV: a column per string after the table's own, the same numbers
        // as the JSON to the last digit, a decimal point in any locale.
        const Result csv = cli(split(fan) << "--format"
                                          << "csv",
                               locale);
        QCOMPARE(csv.code, 0);
        const QList<QByteArray> rows = csv.out.trimmed().split('\n');
        QCOMPARE(rows.size(), 16);  // header and the 14 + 1 frets in use
        QCOMPARE(rows[0], QByteArray("fret,mm,inch,cents,cents_vs_equal,mm_vs_equal,string_1_mm,string_2_mm,"
                                     "string_3_mm,string_4_mm,string_5_mm,string_6_mm,string_7_mm"));
        for (int row = 1; row < rows.size(); ++row) {
            const QList<QByteArray> cells = rows[row].split(',');
            QCOMPARE(cells.size(), 13);
            for (int s = 0; s < 7; ++s) {
                const QJsonObject f = strings[s].toObject()["frets"].toArray()[row - 1].toObject();
                QCOMPARE(cells[0].toInt(), f["fret"].toInt());
                bool ok = false;
                QCOMPARE(cells[6 + s].toDouble(&ok), f["mm"].toDouble());
                QVERIFY(ok);
            }
        }

        // Text: a second table, a column per string under its scale length,
        // with the locale's separator.
        const Result text = cli(split(fan), locale);
        QCOMPARE(text.code, 0);
        const QString out = QString::fromUtf8(text.out);
        const QString own = out.section(QStringLiteral("Per snaar"), 1);
        QVERIFY2(!own.isEmpty(), qPrintable(out));
        const bool comma = locale.startsWith(QLatin1String("nl"));
        auto number = [&](double v) {
            QString t = QString::number(v, 'f', 3);
            return comma ? t.replace('.', ',') : t;
        };
        const QStringList lines = own.split('\n');
        QVERIFY(lines[1].simplified().startsWith(QStringLiteral("snaar 1 2 3 4 5 6 7")));
        QStringList lengths{QStringLiteral("mensuur")}, octave{QStringLiteral("12")},
            added{QStringLiteral("3*")};
        auto at = [&](const QJsonObject& string, int fret) {
            for (const QJsonValue& f : string["frets"].toArray())
                if (f.toObject()["fret"].toInt() == fret)
                    return f.toObject()["mm"].toDouble();
            return -1.0;
        };
        for (int s = 0; s < 7; ++s) {
            const QJsonObject string = strings[s].toObject();
            lengths << number(string["scale_length_mm"].toDouble());
            octave << number(at(string, 12));
            added << number(at(string, 3));
        }
        QStringList simplified;
        for (const QString& line : lines)
            simplified << line.simplified();
        QCOMPARE(simplified[2], lengths.join(' '));
        QVERIFY2(simplified.contains(octave.join(' ')), qPrintable(own));
        QVERIFY2(simplified.contains(added.join(' ')), qPrintable(own));
        QVERIFY(out.contains(comma ? "343,000" : "343.000"));
    }
    // One string, or none: the table as before.
    for (const char* args : {"frets --length 648", "frets --length 648 --strings 1"}) {
        QVERIFY(!cli(split(args)).out.contains("Per snaar"));
        QVERIFY(cli(split(args) << "--format"
                                << "csv")
                    .out.startsWith("fret,mm,inch,cents,cents_vs_equal,mm_vs_equal\n"));
    }
}

QTEST_GUILESS_MAIN(TestCliFrets)
#include "test_cli_frets.moc"
