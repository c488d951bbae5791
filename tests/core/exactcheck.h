// Exact comparison of long doubles for the core tests: the same value and the
// same sign of zero (QCOMPARE on reals would be fuzzy), shown in hex on a
// failure so the differing bits can be read.
#pragma once
#include <QtTest>

#include <cmath>
#include <cstdio>

inline QByteArray hexText(long double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%La", v);
    return buf;
}

#define CHECK_EXACT(actual, expected)                                                                        \
    do {                                                                                                     \
        const long double a_ = (actual);                                                                     \
        const long double e_ = (expected);                                                                   \
        if (!(a_ == e_ && std::signbit(a_) == std::signbit(e_)))                                             \
            QFAIL(qPrintable(                                                                                \
                QStringLiteral("%1: got %2, expected %3")                                                    \
                    .arg(QLatin1String(#actual), QLatin1String(hexText(a_)), QLatin1String(hexText(e_)))));  \
    } while (0)
