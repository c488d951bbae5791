// Scala scale files read as temperaments: the format's own example, ratios
// and cents, comments, and every way a file can be refused, each with the
// line it names.
#include "core/frets.h"
#include "core/scala.h"

#include <QtTest>

#include <cmath>

using namespace mensurio;

using Cents = std::array<long double, 12>;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Cents)
using Kind = ScalaError::Kind;
Q_DECLARE_METATYPE(Kind)

namespace {

long double ratioCents(long double a, long double b) { return 1200.0L * std::log2(a / b); }

const char* const QuarterCommaExample = "! meanquar.scl\n"
                                        "!\n"
                                        "1/4-comma meantone scale. Pietro Aaron's temperament (1523)\n"
                                        " 12\n"
                                        "!\n"
                                        " 76.04900\n"
                                        " 193.15686\n"
                                        " 310.26471\n"
                                        " 5/4\n"
                                        " 503.42157\n"
                                        " 579.46668\n"
                                        " 696.57843\n"
                                        " 25/16\n"
                                        " 889.73529\n"
                                        " 1006.84314\n"
                                        " 1082.89214\n"
                                        " 2/1\n";

// Twelve pitch lines around a header, for the malformed cases.
std::string scale(const std::string& header, const std::vector<std::string>& pitches,
                  const std::string& tail = {})
{
    std::string s = header;
    for (const std::string& p : pitches)
        s += p + "\n";
    return s + tail;
}

std::vector<std::string> equalPitches()
{
    std::vector<std::string> p;
    for (int k = 1; k <= 11; ++k)
        p.push_back(std::to_string(k * 100) + ".0");
    p.push_back("2/1");
    return p;
}

std::vector<std::string> withPitch(int k, const std::string& text)
{
    std::vector<std::string> p = equalPitches();
    p[static_cast<size_t>(k)] = text;
    return p;
}

}  // namespace

class TestCoreScala : public QObject {
    Q_OBJECT
private slots:
    void validFiles_data();
    void validFiles();
    void descriptionBecomesSource();
    void malformedFiles_data();
    void malformedFiles();
    void oversizedFile();
    void catalogue();
    void catalogueKnownValues_data();
    void catalogueKnownValues();
};

void TestCoreScala::validFiles_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<Cents>("cents");

    Cents meanquar = {76.049L,    193.15686L,         310.26471L, ratioCents(5, 4), 503.42157L,  579.46668L,
                      696.57843L, ratioCents(25, 16), 889.73529L, 1006.84314L,      1082.89214L, 1200};
    QTest::newRow("format example, cents and ratios") << std::string(QuarterCommaExample) << meanquar;

    Cents just{};
    const long double r[12][2] = {{16, 15}, {9, 8}, {6, 5}, {5, 4}, {4, 3},  {45, 32},
                                  {3, 2},   {8, 5}, {5, 3}, {9, 5}, {15, 8}, {2, 1}};
    std::string justText = "5-limit\n12\n";
    for (int k = 0; k < 12; ++k) {
        just[static_cast<size_t>(k)] = ratioCents(r[k][0], r[k][1]);
        justText += std::to_string(static_cast<int>(r[k][0])) + "/" +
                    std::to_string(static_cast<int>(r[k][1])) + "\n";
    }
    just[11] = 1200;
    QTest::newRow("ratios only, no blanks") << justText << just;

    Cents equal{};
    for (int k = 0; k < 12; ++k)
        equal[static_cast<size_t>(k)] = 100.0L * (k + 1);
    QTest::newRow("text after the value is ignored")
        << scale("gelijk\n 12 \n", {"100.0 cents", "200.0\tC#", "300. mi", "400.0!", "500.0 / 3", "600.0",
                                    "700.0", "800.0", "900.0", "1000.0", "1100.0", "2 octaaf"})
        << equal;
    QTest::newRow("comments anywhere, CRLF, tabs, no final newline")
        << std::string(
               "! kop\r\n!\r\ngelijk\r\n! tussendoor\r\n\t12\r\n!\r\n\t100.0\r\n200.0\r\n! "
               "midden\r\n300.0\r\n"
               "400.0\r\n500.0\r\n600.0\r\n700.0\r\n800.0\r\n900.0\r\n1000.0\r\n1100.0\r\n!\r\n1200.0")
        << equal;
    QTest::newRow("empty description, lone CR line ends")
        << std::string(
               "\r12\r100.0\r200.0\r300.0\r400.0\r500.0\r600.0\r700.0\r800.0\r900.0\r1000.0\r1100.0\r4/2\r")
        << equal;
    QTest::newRow("blank lines and comments after the last pitch")
        << scale("gelijk\n12\n", equalPitches(), "\n   \n! einde\n\t\n") << equal;
    Cents signs = equal;
    signs[0] = 0.5L;
    signs[2] = 300.25L;
    std::vector<std::string> signed_ = equalPitches();
    signed_[0] = ".5";
    signed_[1] = "200.";
    signed_[2] = "+300.25";
    QTest::newRow("plus sign, bare fractions") << scale("x\n12\n", signed_) << signs;
}

void TestCoreScala::validFiles()
{
    QFETCH(std::string, text);
    QFETCH(Cents, cents);
    const Temperament t = parseScala(text, "proef.scl");
    for (size_t k = 0; k < 12; ++k)
        QVERIFY2(std::fabs(t.cents[k] - cents[k]) < 1e-12L,
                 qPrintable(QString("fret %1: %2 in plaats van %3")
                                .arg(k + 1)
                                .arg(static_cast<double>(t.cents[k]), 0, 'f', 6)
                                .arg(static_cast<double>(cents[k]), 0, 'f', 6)));
    QCOMPARE(t.cents[11], 1200.0L);  // the octave exactly: fret 12 at half the string
}

void TestCoreScala::descriptionBecomesSource()
{
    const Temperament t = parseScala(QuarterCommaExample, "meanquar.scl");
    QCOMPARE(t.id, std::string("meanquar.scl"));
    QCOMPARE(t.label, std::string("meanquar.scl"));
    QCOMPARE(t.source, std::string("1/4-comma meantone scale. Pietro Aaron's temperament (1523)"));
    // An empty description is allowed and stays empty.
    QCOMPARE(parseScala(scale("\n12\n", equalPitches()), "a").source, std::string());
}

void TestCoreScala::malformedFiles_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<Kind>("kind");

    const std::string head = "proef\n12\n";  // pitches start on line 3
    QTest::newRow("empty file") << std::string() << 1 << "eindigt voor de omschrijving"
                                << Kind::NoDescription;
    QTest::newRow("comments only") << std::string("! a\n! b\n") << 3 << "eindigt voor de omschrijving"
                                   << Kind::NoDescription;
    QTest::newRow("description only")
        << std::string("proef\n") << 2 << "eindigt voor het aantal noten" << Kind::NoNoteCount;
    QTest::newRow("count in words") << std::string("proef\ntwaalf\n") << 2
                                    << "geheel getal zijn, niet 'twaalf'" << Kind::BadNoteCount;
    QTest::newRow("count with text") << std::string("proef\n12 noten\n") << 2 << "'12 noten'"
                                     << Kind::BadNoteCount;
    QTest::newRow("count empty") << std::string("proef\n\n") << 2 << "geheel getal" << Kind::BadNoteCount;
    QTest::newRow("count negative") << std::string("proef\n-12\n") << 2 << "geheel getal"
                                    << Kind::BadNoteCount;
    QTest::newRow("count with decimals")
        << std::string("proef\n12.0\n") << 2 << "geheel getal" << Kind::BadNoteCount;
    QTest::newRow("seven notes") << scale("proef\n 7\n", {"200.0", "2/1"}) << 2 << "7 noten"
                                 << Kind::NotTwelveNotes;
    QTest::newRow("no notes") << std::string("proef\n0\n") << 2 << "0 noten" << Kind::NotTwelveNotes;
    QTest::newRow("huge count") << std::string("proef\n123456789012345678901234\n") << 2
                                << "123456789012345678901234 noten" << Kind::NotTwelveNotes;
    QTest::newRow("file ends early") << scale(head, {"100.0", "200.0"}) << 5 << "na 2 van de 12"
                                     << Kind::TooFewPitches;
    QTest::newRow("blank pitch line")
        << scale(head, withPitch(3, "  ")) << 6 << "regel is leeg" << Kind::EmptyPitch;
    QTest::newRow("word") << scale(head, withPitch(0, "do")) << 3 << "geen toonhoogte: 'do'"
                          << Kind::NotAPitch;
    QTest::newRow("indented comment is no comment")
        << scale(head, withPitch(4, " ! vijf")) << 7 << "geen toonhoogte" << Kind::NotAPitch;
    QTest::newRow("lone period") << scale(head, withPitch(2, ".")) << 5 << "geen toonhoogte"
                                 << Kind::NotAPitch;
    QTest::newRow("two periods") << scale(head, withPitch(2, "300.0.1")) << 5 << "geen toonhoogte"
                                 << Kind::NotAPitch;
    QTest::newRow("cents with slash")
        << scale(head, withPitch(2, "300.0/2")) << 5 << "geen toonhoogte" << Kind::NotAPitch;
    QTest::newRow("ratio with period")
        << scale(head, withPitch(6, "3/2.5")) << 9 << "geen toonhoogte" << Kind::NotAPitch;
    QTest::newRow("slash without denominator")
        << scale(head, withPitch(6, "3/")) << 9 << "geen toonhoogte" << Kind::NotAPitch;
    QTest::newRow("negative ratio") << scale(head, withPitch(6, "-3/2")) << 9 << "geen teken"
                                    << Kind::SignedRatio;
    QTest::newRow("signed whole number")
        << scale(head, withPitch(11, "+2")) << 14 << "geen teken" << Kind::SignedRatio;
    QTest::newRow("two slashes") << scale(head, withPitch(6, "3/2/1")) << 9 << "één schuine streep"
                                 << Kind::TwoSlashes;
    QTest::newRow("zero denominator")
        << scale(head, withPitch(6, "3/0")) << 9 << "noemer 0" << Kind::ZeroDenominator;
    QTest::newRow("zero ratio") << scale(head, withPitch(0, "0/5")) << 3 << "verhouding 0" << Kind::ZeroRatio;
    QTest::newRow("numerator too long")
        << scale(head, withPitch(6, "1234567890123456789012/3")) << 9 << "te groot" << Kind::RatioTooLong;
    QTest::newRow("cents too large") << scale(head, withPitch(6, std::string(5000, '9') + ".0")) << 9
                                     << "te groot" << Kind::CentsTooLarge;
    QTest::newRow("first pitch at the open string")
        << scale(head, withPitch(0, "0.0")) << 3 << "niet boven de open snaar" << Kind::NotRising;
    QTest::newRow("negative cents") << scale(head, withPitch(0, "-10.0")) << 3 << "niet boven de open snaar"
                                    << Kind::NotRising;
    QTest::newRow("falling pitch") << scale(head, withPitch(5, "450.0")) << 8 << "niet boven de vorige"
                                   << Kind::NotRising;
    QTest::newRow("repeated pitch") << scale(head, withPitch(5, "500.0")) << 8 << "niet boven de vorige"
                                    << Kind::NotRising;
    // Steps too small to give a fret its own place, though above the last.
    QTest::newRow("first step on the nut") << scale(head, withPitch(0, ".00000000000000000001451")) << 3
                                           << "minder dan een duizendste cent" << Kind::StepTooSmall;
    QTest::newRow("step just under a thousandth")
        << scale(head, withPitch(5, "500.0009")) << 8 << "minder dan een duizendste cent boven de vorige"
        << Kind::StepTooSmall;
    QTest::newRow("last is not the octave")
        << scale(head, withPitch(11, "1199.0")) << 14 << "octaaf" << Kind::LastNotOctave;
    QTest::newRow("last is a ratio short of the octave")
        << scale(head, withPitch(11, "243/128")) << 14 << "octaaf" << Kind::LastNotOctave;
    QTest::newRow("pitch beyond the octave")
        << scale(head, withPitch(10, "1250.0")) << 14 << "niet boven de vorige" << Kind::NotRising;
    QTest::newRow("thirteenth pitch")
        << scale(head, equalPitches(), "2400.0\n") << 15 << "meer toonhoogten" << Kind::TooManyPitches;
    QTest::newRow("text after the last pitch")
        << scale(head, equalPitches(), "\n! c\neinde\n") << 17 << "meer toonhoogten" << Kind::TooManyPitches;
}

void TestCoreScala::malformedFiles()
{
    QFETCH(std::string, text);
    QFETCH(int, line);
    QFETCH(QString, fragment);
    QFETCH(Kind, kind);
    try {
        parseScala(text, "proef.scl");
        QFAIL("het bestand werd aanvaard");
    } catch (const ScalaError& e) {
        const QString message = QString::fromUtf8(e.what());
        QCOMPARE(e.kind(), kind);
        QCOMPARE(e.line(), line);
        // The message is the one its code and line give.
        QCOMPARE(std::string(e.what()), scalaErrorText(e.kind(), e.line(), e.subject(), e.number()));
        QVERIFY2(message.startsWith(QString("Regel %1: ").arg(line)), qPrintable(message));
        QVERIFY2(message.contains(fragment), qPrintable(message));
    }
}

void TestCoreScala::oversizedFile()
{
    std::string text = scale("proef\n12\n", equalPitches());
    text += std::string(ScalaMaxBytes, '\n');
    try {
        parseScala(text, "groot.scl");
        QFAIL("een bestand van meer dan 1 MB werd aanvaard");
    } catch (const ScalaError& e) {
        QCOMPARE(e.kind(), ScalaError::Kind::TooLarge);
        QCOMPARE(e.line(), 0);
        QVERIFY(QString::fromUtf8(e.what()).contains("groter dan 1 MB"));
    }
}

void TestCoreScala::catalogue()
{
    const std::vector<Temperament>& all = temperamentCatalogue();
    const std::vector<std::string> ids = {"equal",          "dowland-gerle", "pythagoras",   "bermudo-1",
                                          "bermudo-2",      "meantone-1/4",  "meantone-1/6", "just",
                                          "werckmeister-3", "vallotti"};
    QCOMPARE(all.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const Temperament& t = all[i];
        QCOMPARE(t.id, ids[i]);
        QCOMPARE(findTemperament(ids[i]), &t);
        QVERIFY(!t.label.empty());
        QVERIFY2(t.source.size() > 10, t.id.c_str());
        QCOMPARE(t.cents[11], 1200.0L);
        for (size_t k = 1; k < 12; ++k)
            QVERIFY2(t.cents[k] > t.cents[k - 1], t.id.c_str());
        QVERIFY(t.cents[0] > 0);
        if (i < 5)  // the fret window's own table, unchanged
            for (size_t k = 0; k < 12; ++k)
                QCOMPARE(t.cents[k], static_cast<long double>(CentsTable[i][k]));
    }
}

void TestCoreScala::catalogueKnownValues_data()
{
    QTest::addColumn<std::string>("id");
    QTest::addColumn<Cents>("cents");
    // Published tables, rounded to a thousandth of a cent.
    QTest::newRow("quarter-comma meantone")
        << std::string("meantone-1/4") << Cents{76.049L,  193.157L, 310.265L, 386.314L,  503.422L,  579.471L,
                                                696.578L, 772.627L, 889.735L, 1006.843L, 1082.892L, 1200};
    QTest::newRow("sixth-comma meantone")
        << std::string("meantone-1/6") << Cents{88.594L,  196.741L, 304.888L, 393.482L,  501.629L,  590.224L,
                                                698.371L, 786.965L, 895.112L, 1003.259L, 1091.853L, 1200};
    QTest::newRow("5-limit just") << std::string("just")
                                  << Cents{111.731L, 203.910L, 315.641L, 386.314L,  498.045L,  590.224L,
                                           701.955L, 813.686L, 884.359L, 1017.596L, 1088.269L, 1200};
    QTest::newRow("Werckmeister III")
        << std::string("werckmeister-3") << Cents{90.225L,  192.180L, 294.135L, 390.225L, 498.045L,  588.270L,
                                                  696.090L, 792.180L, 888.270L, 996.090L, 1092.180L, 1200};
    QTest::newRow("Vallotti") << std::string("vallotti")
                              << Cents{94.135L,  196.090L, 298.045L, 392.180L,  501.955L,  592.180L,
                                       698.045L, 796.090L, 894.135L, 1000.000L, 1090.225L, 1200};
}

void TestCoreScala::catalogueKnownValues()
{
    QFETCH(std::string, id);
    QFETCH(Cents, cents);
    const Temperament* t = findTemperament(id);
    QVERIFY(t);
    for (size_t k = 0; k < 12; ++k)
        QVERIFY2(
            std::fabs(t->cents[k] - cents[k]) < 0.0006L,
            qPrintable(
                QString("%1 fret %2: %3").arg(id.c_str()).arg(k + 1).arg(static_cast<double>(t->cents[k]))));
}

QTEST_APPLESS_MAIN(TestCoreScala)
#include "test_core_scala.moc"
