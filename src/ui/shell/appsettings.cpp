#include "ui/shell/appsettings.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

namespace mensurio {

namespace {
char g_separator = ',';
QString g_helpFile = QStringLiteral("MENSURIO.HLP");
}  // namespace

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

int installDutchTranslations()
{
    static int installed = -1;
    if (installed >= 0 || !QCoreApplication::instance())
        return installed < 0 ? 0 : installed;
    installed = 0;
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase_nl", "qt_help_nl"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QString::fromLatin1(catalogue), dir)) {
            QCoreApplication::installTranslator(translator);
            ++installed;
        } else {
            delete translator;  // not installed: those texts stay English
        }
    }
    return installed;
}

void initApplication()
{
    QApplication::setApplicationName(QStringLiteral("mensurio"));
    installDutchTranslations();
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

QFont makeFont(const QString& face, int pixels, bool bold, int minLineHeight)
{
    QFont font(face);
    font.setPixelSize(qMax(1, pixels));
    font.setBold(bold);
    if (face.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0)
        font.setStyleHint(QFont::TypeWriter);
    else
        font.setStyleHint(QFont::SansSerif);
    // A bounded search: line heights grow by about one pixel a step.
    for (int size = font.pixelSize() + 1; minLineHeight > 0 && size <= minLineHeight; ++size) {
        if (QFontMetrics(font).height() >= minLineHeight)
            break;
        QFont larger = font;
        larger.setPixelSize(size);
        if (QFontMetrics(larger).height() > minLineHeight)
            break;
        font = larger;
    }
    return font;
}

void configureHighDpi()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

int screenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace mensurio
