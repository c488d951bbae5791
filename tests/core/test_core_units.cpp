// Length units and the accepted ranges: each conversion constant keeps its
// exact value and type, the names go both ways, and the template's check
// refuses exactly what lies outside the shared limits.
#include "core/frettemplate.h"
#include "core/limits.h"
#include "core/units.h"

#include "exactcheck.h"

#include <QtTest>

#include <cmath>
#include <type_traits>

using namespace mensurio;

Q_DECLARE_METATYPE(mensurio::LengthUnit)

class TestCoreUnits : public QObject {
    Q_OBJECT
private slots:
    void constantsKeepTheirTypeAndBits()
    {
        static_assert(std::is_same_v<decltype(MmPerInch), const double>);
        static_assert(std::is_same_v<decltype(MmPerInchL), const long double>);
        static_assert(std::is_same_v<decltype(CmPerInch), const long double>);
        CHECK_EXACT(MmPerInch, static_cast<long double>(25.4));
        CHECK_EXACT(MmPerInchL, 25.4L);
        CHECK_EXACT(CmPerInch, 2.54L);
        // The double, widened, is not the extended value: they are not interchangeable.
        QVERIFY(static_cast<long double>(MmPerInch) != MmPerInchL);
    }

    void unitsConvertAndNameBothWays_data()
    {
        QTest::addColumn<LengthUnit>("unit");
        QTest::addColumn<QString>("name");
        QTest::newRow("mm") << LengthUnit::Millimetre << "mm";
        QTest::newRow("cm") << LengthUnit::Centimetre << "cm";
        QTest::newRow("inch") << LengthUnit::Inch << "inch";
    }
    void unitsConvertAndNameBothWays()
    {
        QFETCH(LengthUnit, unit);
        QFETCH(QString, name);
        QCOMPARE(QString::fromLatin1(unitName(unit)), name);
        QCOMPARE(unitFromName(name.toStdString()), std::optional<LengthUnit>(unit));
        const long double expected[] = {1.0L, 10.0L, 25.4L};
        CHECK_EXACT(millimetresPer(unit), expected[static_cast<int>(unit)]);
        QVERIFY(static_cast<int>(unit) < LengthUnitCount);
    }

    void otherUnitNamesAreRefused()
    {
        for (const char* name : {"", "MM", "in", "inches", " mm", "cm "})
            QVERIFY2(!unitFromName(name), name);
    }

    void templateRefusesExactlyOutsideTheLimits_data()
    {
        QTest::addColumn<double>("scaleLengthMm");
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<int>("fretCount");
        QTest::addColumn<bool>("accepted");
        const double L = 648, W = 52;
        const int N = 24;
        QTest::newRow("shortest") << double(MinScaleLengthMm) << W << N << true;
        QTest::newRow("longest") << double(MaxScaleLengthMm) << W << N << true;
        QTest::newRow("too short") << std::nextafter(double(MinScaleLengthMm), 0.0) << W << N << false;
        QTest::newRow("too long") << std::nextafter(double(MaxScaleLengthMm), 1e9) << W << N << false;
        QTest::newRow("narrowest") << L << MinBoardWidthMm << N << true;
        QTest::newRow("widest") << L << MaxBoardWidthMm << N << true;
        QTest::newRow("too narrow") << L << std::nextafter(MinBoardWidthMm, 0.0) << N << false;
        QTest::newRow("too wide") << L << std::nextafter(MaxBoardWidthMm, 1e9) << N << false;
        QTest::newRow("fewest frets") << L << W << MinFretCount << true;
        QTest::newRow("most frets") << L << W << MaxFretCount << true;
        QTest::newRow("no frets") << L << W << MinFretCount - 1 << false;
        QTest::newRow("too many frets") << L << W << MaxFretCount + 1 << false;
    }
    void templateRefusesExactlyOutsideTheLimits()
    {
        QFETCH(double, scaleLengthMm);
        QFETCH(double, widthMm);
        QFETCH(int, fretCount);
        QFETCH(bool, accepted);
        TemplateInput in;
        in.temperament = temperamentCatalogue()[0];
        in.scaleLengthMm = scaleLengthMm;
        in.nutWidthMm = widthMm;
        in.lastFretWidthMm = widthMm;
        in.fretCount = fretCount;
        const std::string problem = templateInputProblem(in);
        QVERIFY2(problem.empty() == accepted, problem.c_str());
    }
};

QTEST_MAIN(TestCoreUnits)
#include "test_core_units.moc"
