#include "ui/shell/appsettings.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QScreen>

namespace mensurio {

namespace {
char g_separator = ',';
QString g_helpFile = QStringLiteral("MENSURIO.HLP");
}

QString applicationTitle() { return QStringLiteral("Mensurio"); }
QString helpFileName() { return g_helpFile; }

char decimalSeparator() { return g_separator; }
void setDecimalSeparator(char sep) { g_separator = sep == '.' ? '.' : ','; }

char separatorFromLocaleName(const QString& localeName)
{
    // Only ',' and '.' can be typed and normalised; the few locales with
    // another decimal mark get the point.
    const QString point = QLocale(localeName).decimalPoint();
    return point == QStringLiteral(",") ? ',' : '.';
}

static char systemSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point == QStringLiteral(",") ? ',' : '.';
}

void initApplication()
{
    QApplication::setApplicationName(QStringLiteral("mensurio"));
    QApplication::setApplicationDisplayName(applicationTitle());
    setDecimalSeparator(systemSeparator());
    // Metric-compatible faces where the Windows ones are missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("courier new"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont makeFont(const QString& face, int pixels, bool bold)
{
    QFont font(face);
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (face.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0)
        font.setStyleHint(QFont::TypeWriter);
    else
        font.setStyleHint(QFont::SansSerif);
    return font;
}

int screenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace mensurio
