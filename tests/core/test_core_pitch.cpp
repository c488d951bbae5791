// Note table and tension presets: the constant tables, the item texts of the
// note list at every octave position, the octave limits, and the exact
// power-of-two relation between the working table and the base table.
#include "core/numbertext.h"
#include "core/pitch.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace mensurio;

namespace {

QStringList toList(const std::vector<std::string>& items)
{
    QStringList out;
    for (const std::string& s : items)
        out << QString::fromStdString(s);
    return out;
}

const QStringList kStartItems = {"A : 440,00", "G#: 415,36", "G : 392,00", "F#: 370,00", "F : 349,36",
                                 "E : 329,56", "D#: 311,00", "D : 293,92", "C#: 277,20", "C : 261,80",
                                 "B : 246,84", "A#: 233,20", "A : 220,00"};

// Moves the table from the start octave by `shift` octaves (up when positive).
NoteTable shifted(int shift)
{
    NoteTable t;
    t.setUp();
    for (int i = 0; i < shift; ++i)
        t.octaveUp();
    for (int i = 0; i > shift; --i)
        t.octaveDown();
    return t;
}

// noteFrequencies[i] == BaseNoteFrequencies[i] * 2^(octaveCounter - 1), bit for bit.
bool holdsInvariant(const NoteTable& t)
{
    for (int i = 0; i < NoteCount; ++i)
        if (t.noteFrequencies[i] != std::ldexp(BaseNoteFrequencies[i], t.octaveCounter - 1))
            return false;
    return true;
}

}  // namespace

class TestCorePitch : public QObject {
    Q_OBJECT
private slots:
    void constantTables();
    void presetTexts_data();
    void presetTexts();
    void beforeSetUp();
    void setUpGivesStartList();
    void pointSeparator();
    void octavePositions_data();
    void octavePositions();
    void octaveLimits_data();
    void octaveLimits();
    void invariantOnEveryWalk();
    void backToStartIsExact();
};

void TestCorePitch::constantTables()
{
    const char* const names[] = {"A ", "G#", "G ", "F#", "F ", "E ", "D#",
                                 "D ", "C#", "C ", "B ", "A#", "A "};
    const double freqs[] = {440,    415.36, 392,   370,    349.36, 329.56, 311,
                            293.92, 277.2,  261.8, 246.84, 233.2,  220};
    for (int i = 0; i < NoteCount; ++i) {
        QCOMPARE(QByteArray(NoteNames[i]), QByteArray(names[i]));
        QCOMPARE(std::strlen(NoteNames[i]), size_t(2));
        QVERIFY(BaseNoteFrequencies[i] == freqs[i]);  // exact, not fuzzy
    }
    const char* const presetNames[] = {"Extra light", "Light", "Medium/Light", "Medium", "Hard"};
    const double presets[] = {6.025, 7.43, 8.945, 10.712, 12.571};
    for (int i = 0; i < PresetCount; ++i) {
        QCOMPARE(QByteArray(TensionPresetNames[i]), QByteArray(presetNames[i]));
        QVERIFY(TensionPresets[i] == presets[i]);
    }
    QCOMPARE(MinOctave, -2);
    QCOMPARE(MaxOctave, 3);
}

void TestCorePitch::presetTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    QTest::newRow("Extra light") << 0 << "6,025"
                                 << "6.025";
    QTest::newRow("Light") << 1 << "7,430"
                           << "7.430";
    QTest::newRow("Medium/Light") << 2 << "8,945"
                                  << "8.945";
    QTest::newRow("Medium") << 3 << "10,712"
                            << "10.712";
    QTest::newRow("Hard") << 4 << "12,571"
                          << "12.571";
}

void TestCorePitch::presetTexts()
{
    QFETCH(int, index);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    QCOMPARE(QString::fromStdString(formatFixed(TensionPresets[index], 3, ',')), comma);
    QCOMPARE(QString::fromStdString(formatFixed(TensionPresets[index], 3, '.')), point);
}

void TestCorePitch::beforeSetUp()
{
    // What a pick sees when the window's creation stopped before the set-up.
    NoteTable t;
    QCOMPARE(t.octaveCounter, 0);
    for (double f : t.noteFrequencies)
        QVERIFY(f == 0);
    QCOMPARE(QString::fromStdString(t.frequencyText(5, ',')), QString("0"));
}

void TestCorePitch::setUpGivesStartList()
{
    NoteTable t;
    t.setUp();
    QCOMPARE(t.octaveCounter, 1);
    QCOMPARE(std::memcmp(t.noteFrequencies, BaseNoteFrequencies, sizeof t.noteFrequencies), 0);
    QCOMPARE(toList(t.itemTexts(',')), kStartItems);
    QCOMPARE(QString::fromStdString(t.frequencyText(5, ',')), QString("329,56"));
    QCOMPARE(QString::fromStdString(t.frequencyText(0, ',')), QString("440"));

    // Set-up again after shifting: back to the base table.
    t.octaveDown();
    t.setUp();
    QCOMPARE(t.octaveCounter, 1);
    QCOMPARE(toList(t.itemTexts(',')), kStartItems);
}

void TestCorePitch::pointSeparator()
{
    NoteTable t;
    t.setUp();
    const QStringList items = toList(t.itemTexts('.'));
    QCOMPARE(items.size(), NoteCount);
    QCOMPARE(items.first(), QString("A : 440.00"));
    QCOMPARE(items.at(1), QString("G#: 415.36"));
    QCOMPARE(QString::fromStdString(t.frequencyText(5, '.')), QString("329.56"));
}

void TestCorePitch::octavePositions_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("eText");
    QTest::addColumn<QString>("lowAText");

    QTest::newRow("start") << 0 << kStartItems << "329,56"
                           << "220";
    QTest::newRow("one up") << 1 << QStringList{"A : 880,00", "G#: 830,72", "G : 784,00", "F#: 740,00",
                                                "F : 698,72", "E : 659,12", "D#: 622,00", "D : 587,84",
                                                "C#: 554,40", "C : 523,60", "B : 493,68", "A#: 466,40",
                                                "A : 440,00"}
                            << "659,12"
                            << "440";
    QTest::newRow("two up") << 2 << QStringList{"A : 1760,00", "G#: 1661,44", "G : 1568,00", "F#: 1480,00",
                                                "F : 1397,44", "E : 1318,24", "D#: 1244,00", "D : 1175,68",
                                                "C#: 1108,80", "C : 1047,20", "B : 987,36",  "A#: 932,80",
                                                "A : 880,00"}
                            << "1318,24"
                            << "880";
    QTest::newRow("one down") << -1 << QStringList{"A : 220,00", "G#: 207,68", "G : 196,00", "F#: 185,00",
                                                   "F : 174,68", "E : 164,78", "D#: 155,50", "D : 146,96",
                                                   "C#: 138,60", "C : 130,90", "B : 123,42", "A#: 116,60",
                                                   "A : 110,00"}
                              << "164,78"
                              << "110";
    // 41,195, 38,875 and 32,725 sit on a half at two decimals: they go up.
    QTest::newRow("three down") << -3 << QStringList{"A : 55,00", "G#: 51,92", "G : 49,00", "F#: 46,25",
                                                     "F : 43,67", "E : 41,20", "D#: 38,88", "D : 36,74",
                                                     "C#: 34,65", "C : 32,73", "B : 30,86", "A#: 29,15",
                                                     "A : 27,50"}
                                << "41,195"
                                << "27,5";
}

void TestCorePitch::octavePositions()
{
    QFETCH(int, shift);
    QFETCH(QStringList, items);
    QFETCH(QString, eText);
    QFETCH(QString, lowAText);
    const NoteTable t = shifted(shift);
    QCOMPARE(t.octaveCounter, 1 + shift);
    QVERIFY(holdsInvariant(t));
    QCOMPARE(toList(t.itemTexts(',')), items);
    QCOMPARE(QString::fromStdString(t.frequencyText(5, ',')), eText);
    QCOMPARE(QString::fromStdString(t.frequencyText(12, ',')), lowAText);
}

void TestCorePitch::octaveLimits_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("accepted");
    QTest::newRow("up: two accepted, third refused") << true << 2;
    QTest::newRow("down: three accepted, fourth refused") << false << 3;
}

void TestCorePitch::octaveLimits()
{
    QFETCH(bool, up);
    QFETCH(int, accepted);
    NoteTable t;
    t.setUp();
    for (int i = 0; i < accepted; ++i)
        QVERIFY2(up ? t.octaveUp() : t.octaveDown(), qPrintable(QString("press %1").arg(i + 1)));
    const NoteTable atLimit = t;
    QCOMPARE(t.octaveCounter, up ? MaxOctave : MinOctave);
    // Refused, repeatedly, with nothing changed.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!(up ? t.octaveUp() : t.octaveDown()));
        QCOMPARE(t.octaveCounter, atLimit.octaveCounter);
        QCOMPARE(std::memcmp(t.noteFrequencies, atLimit.noteFrequencies, sizeof t.noteFrequencies), 0);
    }
    // The other direction still works from the limit.
    QVERIFY(up ? t.octaveDown() : t.octaveUp());
    QCOMPARE(t.octaveCounter, atLimit.octaveCounter + (up ? -1 : 1));
}

void TestCorePitch::invariantOnEveryWalk()
{
    // A long pseudo-random walk of presses, refused ones included.
    NoteTable t;
    t.setUp();
    quint32 state = 12345;
    int expected = 1;
    for (int step = 0; step < 2000; ++step) {
        state = state * 1103515245u + 12345u;
        const bool up = (state >> 16) & 1;
        const bool accepted = up ? t.octaveUp() : t.octaveDown();
        const bool shouldAccept = up ? expected < MaxOctave : expected > MinOctave;
        QCOMPARE(accepted, shouldAccept);
        if (accepted)
            expected += up ? 1 : -1;
        QCOMPARE(t.octaveCounter, expected);
        QVERIFY2(holdsInvariant(t), qPrintable(QString("step %1").arg(step)));
    }
}

void TestCorePitch::backToStartIsExact()
{
    NoteTable start;
    start.setUp();
    NoteTable t = start;
    // Down to the bottom, up to the top, back to the start.
    while (t.octaveDown()) {
    }
    while (t.octaveUp()) {
    }
    QVERIFY(t.octaveDown());
    QVERIFY(t.octaveDown());
    QCOMPARE(t.octaveCounter, 1);
    QCOMPARE(std::memcmp(t.noteFrequencies, start.noteFrequencies, sizeof t.noteFrequencies), 0);
    QCOMPARE(toList(t.itemTexts(',')), kStartItems);
    QCOMPARE(QString::fromStdString(t.frequencyText(5, ',')), QString("329,56"));
}

QTEST_APPLESS_MAIN(TestCorePitch)
#include "test_core_pitch.moc"
