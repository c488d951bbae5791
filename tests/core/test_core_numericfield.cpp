// Numeric entry fields without widgets: conversion of a field text, the
// separator rule and the full stop of the error dialog.
#include "core/numericfield.h"

#include <QtTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <random>
#include <string>

Q_DECLARE_METATYPE(long double)

using namespace mensurio;

namespace {

const char* const kCommaLocales[] = {"nl_NL.UTF-8", "nl_NL.utf8", "de_DE.UTF-8", "de_DE.utf8",
                                     "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL",       "de_DE"};

bool enterCommaLocale()
{
    for (const char* name : kCommaLocales)
        if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',')
            return true;
    return false;
}

bool sameValue(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

QString show(long double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);
    return QString::fromLatin1(buf);
}

// A field whose change handler runs the separator rule step by step and is
// re-entered by its own text assignments, the way an edit control behaves.
struct FieldModel {
    std::u16string text;
    int caret = -1;
    char16_t sep;

    void setText(const std::u16string& t)
    {
        if (t == text)
            return;  // an equal text is no change
        text = t;
        onChange();
    }
    void onChange()
    {
        std::u16string s = text;
        const std::size_t n = s.size();
        for (std::size_t i = 1; i <= n; ++i) {
            if ((s[i - 1] == u',' || s[i - 1] == u'.') && s[i - 1] != sep) {
                s[i - 1] = sep;
                setText(s);
                caret = static_cast<int>(i);
            }
        }
    }
};

}  // namespace

class TestNumericField : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { std::setlocale(LC_ALL, ""); }

    void accepts_data();
    void accepts();
    void refuses_data();
    void refuses();
    void refusalMessage();
    void longRefusedTextIsQuotedShortened_data();
    void longRefusedTextIsQuotedShortened();
    void longTexts();
    void roundingBeyondManyDigits();
    void underCommaLocale();

    void separatorRule_data();
    void separatorRule();
    void separatorRuleMatchesNestedHandlers();

    void errorDialogFullStop_data();
    void errorDialogFullStop();
};

void TestNumericField::accepts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("sep");
    QTest::addColumn<long double>("expected");

    auto row = [](const char* text, char sep, long double v) {
        QTest::newRow(qPrintable(QString("[%1] sep %2").arg(text).arg(sep))) << QByteArray(text) << sep << v;
    };
    row(" 12,5 ", ',', 12.5L);
    row("12,5", ',', 12.5L);
    row("   64,8", ',', 64.8L);  // the long double nearest 64.8, not the double
    row("0,1", ',', 0.1L);
    row("7830,000", ',', 7830.0L);
    row("+1", ',', 1.0L);
    row("-,5", ',', -0.5L);
    row(",5", ',', 0.5L);
    row("1,", ',', 1.0L);
    row(",", ',', 0.0L);
    row("-,", ',', -0.0L);
    row("-0", ',', -0.0L);
    row("007", ',', 7.0L);
    row("1e4", ',', 1e4L);
    row("1E-4", ',', 1e-4L);
    row("1,5e+3", ',', 1500.0L);
    row("1,e2", ',', 100.0L);
    row(",e5", ',', 0.0L);
    row("2e0005", ',', 2e5L);
    row("1.5", '.', 1.5L);
    row("-.25", '.', -0.25L);
    row(" 3.  ", '.', 3.0L);
    row("329,56", ',', 329.56L);
    row("0,011", ',', 0.011L);
    row("1,18973149535723176502e4932", ',', LDBL_MAX);
    row("1e4932", ',', 1e4932L);
    row("-1e4932", ',', -1e4932L);
    row("1e-4950", ',', 1e-4950L);         // subnormal
    row("3,6e-4951", ',', LDBL_TRUE_MIN);  // rounds up to the least subnormal
    row("1e-4952", ',', 0.0L);             // below half of it
    row("1e-5000", ',', 0.0L);
    row("-1e-5000", ',', -0.0L);
    row("0e99999999999999999999999", ',', 0.0L);
    row("1e-99999999999999999999999", ',', 0.0L);
    row("0,000000000000000000000000000000000000000000000000001e51", ',', 1.0L);
    row("1000000000000000000000000000000000000000000000000000e-50", ',', 10.0L);
}

void TestNumericField::accepts()
{
    QFETCH(QByteArray, text);
    QFETCH(char, sep);
    QFETCH(long double, expected);

    const long double v = parseNumber(text.toStdString(), sep);
    QVERIFY2(sameValue(v, expected), qPrintable(show(v) + " != " + show(expected)));
    long double w = 42;
    QVERIFY(tryParseNumber(text.toStdString(), sep, w));
    QVERIFY(sameValue(w, expected));
}

void TestNumericField::refuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("sep");

    auto row = [](const char* name, const QByteArray& text, char sep) { QTest::newRow(name) << text << sep; };
    row("empty", "", ',');
    row("blanks only", "   ", ',');
    row("plus", "+", ',');
    row("minus", " - ", ',');
    row("point with comma locale", "1.5", ',');
    row("comma with point locale", "1,5", '.');
    row("second separator", "1,5,2", ',');
    row("thousands blank", "1 000", ',');
    row("thousands point", "1.000,5", ',');
    row("bare exponent", "1e", ',');
    row("exponent sign only", "1e+", ',');
    row("exponent without mantissa", "e5", ',');
    row("sign then exponent", "-e5", ',');
    row("letters", "abc", ',');
    row("trailing letter", "1,5x", ',');
    row("hex", "0x10", ',');
    row("inf", "inf", ',');
    row("nan", "nan", ',');
    row("double sign", "--1", ',');
    row("plus minus", "+-1", ',');
    row("double exponent sign", "1e--1", ',');
    row("separator in exponent", "1e1,5", ',');
    row("second exponent", "1e1e1", ',');
    row("tab before", "\t1", ',');
    row("tab after", "1\t", ',');
    row("newline", "1\n", ',');
    row("blank inside", "- 1", ',');
    row("embedded NUL", QByteArray("1\0", 2), ',');
    row("no-break space", "1\xC2\xA0", ',');
    row("fullwidth digit", "\xEF\xBC\x91", ',');
    row("arabic-indic digit", "\xD9\xA1", ',');
    row("one half", "1\xC2\xBD", ',');
    row("euro", "5 \xE2\x82\xAC", ',');
    row("overflow", "1e5000", ',');
    row("negative overflow", "-1e5000", ',');
    row("just past LDBL_MAX", "1,2e4932", ',');
    row("huge exponent", "1e99999999999999999999999", ',');
    row("many digits overflow", QByteArray(5000, '9'), ',');
}

void TestNumericField::refuses()
{
    QFETCH(QByteArray, text);
    QFETCH(char, sep);
    const std::string t = text.toStdString();

    long double out = 42;
    QVERIFY(!tryParseNumber(t, sep, out));
    QCOMPARE(out, 42.0L);  // untouched
    try {
        parseNumber(t, sep);
        QFAIL("no ConversionError");
    } catch (const ConversionError& e) {
        QCOMPARE(e.text(), t);
        const std::string message = "'" + t + "' is geen geldige floating point waarde";
        QCOMPARE(std::string(e.what()), message.substr(0, message.find('\0')));
    }
}

void TestNumericField::longRefusedTextIsQuotedShortened_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("quoted");
    const QByteArray limit(int(QuotedTextLimit), 'x');
    const QByteArray ellipsis("\xE2\x80\xA6");
    const QByteArray smiley("\xF0\x9F\x98\x80");  // two UTF-16 units
    QTest::newRow("at the limit: whole") << limit << limit;
    QTest::newRow("one over: cut") << limit + "y" << limit + ellipsis;
    QTest::newRow("a megabyte of blanks")
        << QByteArray(1 << 20, ' ') + "6x" << QByteArray(int(QuotedTextLimit), ' ') + ellipsis;
    QTest::newRow("pair across the limit")
        << limit.left(limit.size() - 1) + smiley << limit.left(limit.size() - 1) + ellipsis;
    QTest::newRow("pair at the limit")
        << limit.left(limit.size() - 2) + smiley << limit.left(limit.size() - 2) + smiley;
    QTest::newRow("three-byte characters")
        << QByteArray("\xE2\x82\xAC").repeated(int(QuotedTextLimit) + 1)
        << QByteArray("\xE2\x82\xAC").repeated(int(QuotedTextLimit)) + ellipsis;
}

// A text no field could hold before is quoted shortened, so that the dialog
// stays readable; the error still carries the whole text.
void TestNumericField::longRefusedTextIsQuotedShortened()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, quoted);
    try {
        parseNumber(text.toStdString(), ',');
        QFAIL("no ConversionError");
    } catch (const ConversionError& e) {
        QCOMPARE(e.text(), text.toStdString());
        const std::string message = "'" + quoted.toStdString() + "' is geen geldige floating point waarde";
        QCOMPARE(e.message(), message);
        QCOMPARE(std::string(e.what()), message);
    }
}

void TestNumericField::refusalMessage()
{
    try {
        parseNumber("abc", ',');
        QFAIL("no ConversionError");
    } catch (const std::exception& e) {
        QCOMPARE(std::string(e.what()), std::string("'abc' is geen geldige floating point waarde"));
        QCOMPARE(errorDialogMessage(e.what()), std::string("'abc' is geen geldige floating point waarde."));
    }
    QVERIFY_THROWS_EXCEPTION(ConversionError, parseNumber("", ','));
    try {
        parseNumber("", ',');
    } catch (const ConversionError& e) {
        QCOMPARE(std::string(e.what()), std::string("'' is geen geldige floating point waarde"));
    }
    // The refused text is quoted as it stood, blanks and all.
    try {
        parseNumber(" 1,5,2 ", ',');
    } catch (const ConversionError& e) {
        QCOMPARE(std::string(e.what()), std::string("' 1,5,2 ' is geen geldige floating point waarde"));
    }
}

void TestNumericField::longTexts()
{
    // Long texts are read in one pass; these would take far too long if any
    // step were quadratic.
    const std::size_t n = 4000000;
    std::string zeros = "0," + std::string(n, '0') + "1e" + std::to_string(n + 1);
    QCOMPARE(parseNumber(zeros, ','), 1.0L);

    std::string big = "1" + std::string(n, '0') + "e-" + std::to_string(n);
    QCOMPARE(parseNumber(big, ','), 1.0L);

    std::string blanks = std::string(n, ' ') + "2,5" + std::string(n, ' ');
    QCOMPARE(parseNumber(blanks, ','), 2.5L);

    std::string digits(n, '3');
    digits.insert(1, ",");
    QCOMPARE(parseNumber(digits, ','), 10.0L / 3.0L);

    std::string bad = std::string(n, '1') + "x";
    long double out;
    QVERIFY(!tryParseNumber(bad, ',', out));
    QVERIFY(!tryParseNumber(std::string(n, '5'), ',', out));  // 10^4000000 overflows
}

void TestNumericField::roundingBeyondManyDigits()
{
    // 1 + 2^-64 lies exactly halfway between 1 and the next long double, and
    // rounds to even (1). Anything beyond it, however far out, goes up.
    const std::string half = "1,0000000000000000000542101086242752217003726400434970855712890625";
    QCOMPARE(parseNumber(half, ','), 1.0L);
    const long double next = 1.0L + LDBL_EPSILON;
    QCOMPARE(parseNumber(half + std::string(30000, '0') + "1", ','), next);
    QCOMPARE(parseNumber(half + std::string(30000, '0'), ','), 1.0L);
    QCOMPARE(parseNumber("-" + half + std::string(30000, '0') + "1", ','), -next);
    // Just below the halfway point, far out: stays at 1.
    std::string below =
        "1,0000000000000000000542101086242752217003726400434970855712890624" + std::string(30000, '9');
    QCOMPARE(parseNumber(below, ','), 1.0L);
}

void TestNumericField::underCommaLocale()
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!enterCommaLocale())
        QSKIP("no locale with a decimal comma installed");
    long double a = 0, b = 0;
    const bool okA = tryParseNumber("1.5", '.', a);
    const bool okB = tryParseNumber("64,8", ',', b);
    long double c = 0;
    const bool okC = tryParseNumber("1.5", ',', c);
    std::setlocale(LC_ALL, saved.c_str());
    QVERIFY(okA);
    QCOMPARE(a, 1.5L);
    QVERIFY(okB);
    QCOMPARE(b, 64.8L);
    QVERIFY(!okC);
}

void TestNumericField::separatorRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    auto row = [](const char* name, const QString& text, char sep, const QString& expected, int caret) {
        QTest::newRow(name) << text << QChar::fromLatin1(sep) << expected << caret;
    };
    row("typed point after 64", "64.", ',', "64,", 3);
    row("pasted 1.5.2", "1.5.2", ',', "1,5,2", 4);
    row("comma already", "64,8", ',', "64,8", -1);
    row("second comma stays", "1,,5", ',', "1,,5", -1);
    row("empty", "", ',', "", -1);
    row("mixed", "a.b,c.", ',', "a,b,c,", 6);
    row("only first wrong", ".5,", ',', ",5,", 1);
    row("letters and signs untouched", "-1.5e+3 x", ',', "-1,5e+3 x", 3);
    row("point locale", "1,5", '.', "1.5", 2);
    row("point locale pasted", "1,5,2", '.', "1.5.2", 4);
    row("point locale mixed", "1,5.2,3", '.', "1.5.2.3", 6);
    row("point locale already", "12.5", '.', "12.5", -1);
    row("many", "....", ',', ",,,,", 4);
    // The caret counts UTF-16 units: the emoji is two.
    row("surrogate pair", QString::fromUtf8("\xF0\x9F\x98\x80."), ',', QString::fromUtf8("\xF0\x9F\x98\x80,"),
        3);
    row("non-ASCII untouched", QString::fromUtf8("\xC3\xA9.\xE2\x80\xA4"), ',',
        QString::fromUtf8("\xC3\xA9,\xE2\x80\xA4"), 2);
}

void TestNumericField::separatorRule()
{
    QFETCH(QString, text);
    QFETCH(QChar, sep);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    const SeparatorResult r = applySeparatorRule(text.toStdU16String(), sep.unicode());
    QCOMPARE(QString::fromStdU16String(r.text), expected);
    QCOMPARE(r.caret, caret);
    QCOMPARE(r.changed(), caret >= 0);
}

void TestNumericField::separatorRuleMatchesNestedHandlers()
{
    const char16_t alphabet[] = {u',', u'.', u'1', u'a', u' ', u'-'};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> len(0, 12);
    std::uniform_int_distribution<int> pick(0, 5);
    for (char16_t sep : {u',', u'.'}) {
        for (int round = 0; round < 5000; ++round) {
            std::u16string s;
            for (int i = len(rng); i > 0; --i)
                s += alphabet[pick(rng)];
            FieldModel field{s, -1, sep};
            field.onChange();  // the change event of the text just typed
            const SeparatorResult r = applySeparatorRule(s, sep);
            QCOMPARE(QString::fromStdU16String(r.text), QString::fromStdU16String(field.text));
            QCOMPARE(r.caret, field.caret);
        }
    }
}

void TestNumericField::errorDialogFullStop_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");
    auto row = [](const char* name, const char* m, const char* s) {
        QTest::newRow(name) << QByteArray(m) << QByteArray(s);
    };
    row("conversion", "'abc' is geen geldige floating point waarde",
        "'abc' is geen geldige floating point waarde.");
    row("arithmetic", "Floating point division by zero", "Floating point division by zero.");
    row("digit", "code 7", "code 7.");
    row("quote", "'x'", "'x'");
    row("slash", "a/", "a/.");
    row("full stop", "Klaar.", "Klaar.");
    row("comma", "a,", "a,");
    row("paren", "(a)", "(a)");
    row("blank", "a ", "a ");
    row("minus", "a-", "a-");
    row("exclamation", "a!", "a!");
    row("empty", "", "");
    row("non-ASCII last byte", "caf\xC3\xA9", "caf\xC3\xA9.");
}

void TestNumericField::errorDialogFullStop()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(errorDialogMessage(message.toStdString())), shown);
}

QTEST_APPLESS_MAIN(TestNumericField)
#include "test_core_numericfield.moc"
