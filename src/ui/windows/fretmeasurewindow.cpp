#include "ui/windows/fretmeasurewindow.h"
#include "ui/help/helpviewer.h"

#include "core/numbertext.h"
#include "io/scalafile.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/widgets/widgets.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace mensurio {

namespace {

// Fixed point in the program's separator; a value that rounds to zero
// shows no minus sign.
QString fixed(long double v, int decimals)
{
    const std::string s = formatFixed(v, decimals, decimalSeparator());
    if (s.find_first_of("123456789") == std::string::npos)
        return QString::fromStdString(formatFixed(0, decimals, decimalSeparator()));
    return QString::fromStdString(s);
}

enum BarRole { BarFraction = Qt::UserRole, BarStatus };
enum Status { Winner, Tied, Other };

const QColor WinnerColour(46, 139, 87);
const QColor TiedColour(230, 150, 30);
const QColor OtherColour(120, 140, 170);
const QColor SeriesColours[3] = {QColor(30, 90, 180), QColor(220, 110, 20), QColor(40, 150, 70)};

// The "Afwijking" column: a bar as long as the candidate's RMS deviation
// relative to the largest, its number beside it.
class BarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        const double fraction = index.data(BarFraction).toDouble();
        const int status = index.data(BarStatus).toInt();
        const QRect r = option.rect.adjusted(4, 4, -4, -4);
        const int textWidth = option.fontMetrics.horizontalAdvance(QStringLiteral("0000,00"));
        const int barSpace = std::max(0, r.width() - textWidth - 6);
        const int bar = std::max(2, static_cast<int>(std::lround(fraction * barSpace)));
        p->save();
        p->fillRect(QRect(r.left(), r.top(), bar, r.height()), status == Winner ? WinnerColour
                                                               : status == Tied ? TiedColour
                                                                                : OtherColour);
        p->setPen(option.palette.color(QPalette::Text));
        p->drawText(QRect(r.left() + bar + 6, option.rect.top(), textWidth + 4, option.rect.height()),
                    Qt::AlignVCenter | Qt::AlignLeft, text);
        p->restore();
    }
};

// A step of 1, 2 or 5 times a power of ten that divides `range` into about
// four parts.
double niceStep(double range)
{
    const double raw = range / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

}  // namespace

// ---------------------------------------------------------------------------

DeviationPlot::DeviationPlot(QWidget* parent) : QWidget(parent)
{
    announceAs<DeviationPlot, QAccessible::Chart>();
    setObjectName(QStringLiteral("afwijkingen"));
    setAccessibleName(QStringLiteral("Afwijking per fret in cent, beste drie stemmingen"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Reached by Tab, so its description can be read out.
    setFocusPolicy(Qt::TabFocus);
}

// Room by the text height: the legend above; the fret numbers and the
// caption below, a line each.
QRect DeviationPlot::plotArea() const
{
    const QFontMetrics fm = fontMetrics();
    const std::vector<QRect> legend = legendRects();
    const int top = (legend.empty() ? fm.height() + 6 : legend.back().bottom() + 1) + 6;
    const int left = fm.horizontalAdvance(QStringLiteral("-00,0")) + 10;
    const int below = 2 * fm.height() + 12;
    return {left, top, width() - left - 12, height() - top - below};
}

std::vector<QRect> DeviationPlot::legendRects() const
{
    // Side by side after the "cent" caption, on a further line for names
    // that do not fit.
    const QFontMetrics fm = fontMetrics();
    const int left = fm.horizontalAdvance(QStringLiteral("-00,0")) + 10, line = fm.height() + 6;
    std::vector<QRect> rects;
    int x = left, y = 0;
    for (size_t i = 0; i < m_series.size() && i < 3; ++i) {
        // A name longer than the plot is wide is cut short.
        const int w = 16 + std::min(fm.horizontalAdvance(m_series[i].label), width() - left - 20);
        if (x > left && x + w > width() - 4) {
            x = left;
            y += line;
        }
        rects.emplace_back(x, y, w, line);
        x += w + 8;
    }
    return rects;
}

QRect DeviationPlot::fretCaptionRect() const
{
    const QFontMetrics fm = fontMetrics();
    const QRect area = plotArea();
    const int w = fm.horizontalAdvance(QStringLiteral("fret")) + 2;
    return {area.right() - w, area.bottom() + 6 + fm.height(), w, fm.height()};
}

QSize DeviationPlot::minimumSizeHint() const
{
    // Eight fret numbers side by side under a grid of five lines.
    const QFontMetrics fm = fontMetrics();
    const int left = fm.horizontalAdvance(QStringLiteral("-00,0")) + 10;
    return {left + 12 + 8 * (fm.horizontalAdvance(QStringLiteral("00")) + 12), 9 * fm.height() + 24};
}

QSize DeviationPlot::sizeHint() const { return minimumSizeHint().expandedTo({520, 230}); }

void DeviationPlot::setSeries(std::vector<Series> series)
{
    m_series = std::move(series);
    // Spoken: each series with its largest deviation.
    QStringList parts;
    for (const Series& s : m_series) {
        double worst = 0;
        int at = 0;
        for (const auto& [fret, cents] : s.points)
            if (std::fabs(cents) > std::fabs(worst)) {
                worst = cents;
                at = fret;
            }
        parts << QStringLiteral("%1: grootste afwijking %2 cent bij fret %3")
                     .arg(s.label, fixed(worst, 1))
                     .arg(at);
    }
    setAccessibleDescription(parts.isEmpty() ? QStringLiteral("Geen uitslag")
                                             : parts.join(QStringLiteral("; ")));
    update();
}

void DeviationPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    const QRect area = plotArea();
    if (area.width() < 40 || area.height() < 40)
        return;

    double extent = 1;  // cents either side of zero
    for (const Series& s : m_series)
        for (const auto& pt : s.points)
            extent = std::max(extent, std::fabs(pt.second));
    const double step = niceStep(2 * extent);
    extent = std::ceil(extent / step) * step;
    auto xOf = [&](double fret) { return area.left() + (fret - 0.5) / 24.0 * area.width(); };
    auto yOf = [&](double cents) { return area.center().y() - cents / extent * area.height() / 2.0; };

    // Grid, zero line and axes.
    p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    for (double c = -extent; c <= extent + step / 2; c += step) {
        const double y = yOf(c);
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    p.setPen(palette().color(QPalette::Text));
    for (double c = -extent; c <= extent + step / 2; c += step) {
        const QString t = fixed(c, step < 1 ? 1 : 0);
        p.drawText(QRectF(0, yOf(c) - fm.height() / 2.0, area.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, t);
    }
    p.setPen(QPen(palette().color(QPalette::Text), 1));
    p.drawLine(QPointF(area.left(), yOf(0)), QPointF(area.right(), yOf(0)));
    p.drawRect(area);
    for (int fret = 1; fret <= 24; ++fret) {
        const double x = xOf(fret);
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 3));
        const double half = fm.horizontalAdvance(QStringLiteral("00")) / 2.0 + 4;
        if (fret == 1 || fret % 3 == 0)
            p.drawText(QRectF(x - half, area.bottom() + 4, 2 * half, fm.height()), Qt::AlignCenter,
                       QString::number(fret));
    }
    p.drawText(fretCaptionRect(), Qt::AlignRight, QStringLiteral("fret"));
    p.drawText(QRectF(2, 2, area.left(), fm.height()), Qt::AlignLeft, QStringLiteral("cent"));

    // The series, each with its own colour and marker, and a legend.
    const std::vector<QRect> legend = legendRects();
    for (size_t i = 0; i < m_series.size() && i < 3; ++i) {
        const Series& s = m_series[i];
        const QColor colour = SeriesColours[i];
        QPainterPath path;
        for (size_t k = 0; k < s.points.size(); ++k) {
            const QPointF pt(xOf(s.points[k].first), yOf(s.points[k].second));
            if (k == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(colour, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(colour);
        auto marker = [&](QPointF c) {
            if (i == 0)
                p.drawEllipse(c, 3.5, 3.5);
            else if (i == 1)
                p.drawRect(QRectF(c.x() - 3, c.y() - 3, 6, 6));
            else
                p.drawPolygon(QPolygonF({c + QPointF(0, -4), c + QPointF(4, 3), c + QPointF(-4, 3)}));
        };
        for (const auto& pt : s.points)
            marker(QPointF(xOf(pt.first), yOf(pt.second)));
        const QRect& entry = legend[i];
        marker(QPointF(entry.left() + 6, entry.center().y() + 1));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(entry.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(s.label, Qt::ElideRight, entry.width() - 14));
    }
}

// ---------------------------------------------------------------------------

FretMeasureWindow::FretMeasureWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    announceAs<FretMeasureWindow, QAccessible::Window>();
    addHelpKey(this, QStringLiteral("fretten-meten.html"));
    setObjectName(QStringLiteral("FrettenMetenForm"));
    setWindowTitle(QStringLiteral("Fretten meten"));

    auto* measurementsLabel = new QLabel(
        QStringLiteral("&Metingen, één per regel:\n\"3: 104,2\" (fret 3) of \"104,2\" (op volgorde)"), this);
    m_measurements = new QPlainTextEdit(this);
    m_measurements->setObjectName(QStringLiteral("metingen"));
    m_measurements->setAccessibleName(QStringLiteral("Metingen"));
    m_measurements->setAccessibleDescription(
        QStringLiteral("Afstand van elke fret tot de topkam, één per regel, met of zonder fretnummer"));
    m_measurements->setTabChangesFocus(true);
    m_measurements->setPlaceholderText(QStringLiteral("1: 41,4\n2: 72,3\n…"));
    measurementsLabel->setBuddy(m_measurements);

    m_unit = new QComboBox(this);
    m_unit->setObjectName(QStringLiteral("eenheid"));
    m_unit->setAccessibleName(QStringLiteral("Eenheid"));
    m_unit->addItems({QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("inch")});
    m_accuracy = new QLineEdit(QString::fromStdString(formatFixed(0.2L, 1, decimalSeparator())), this);
    m_accuracy->setObjectName(QStringLiteral("nauwkeurigheid"));
    m_accuracy->setAccessibleName(QStringLiteral("Nauwkeurigheid in millimeter"));
    m_scaleLength = new QLineEdit(this);
    m_scaleLength->setObjectName(QStringLiteral("mensuur"));
    m_scaleLength->setAccessibleName(QStringLiteral("Gemeten mensuur, leeg als onbekend"));
    m_scaleLength->setPlaceholderText(QStringLiteral("onbekend"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Eenheid:"), m_unit);
    form->addRow(QStringLiteral("&Nauwkeurigheid (± mm):"), m_accuracy);
    form->addRow(QStringLiteral("Gemeten mens&uur:"), m_scaleLength);

    m_determine = new QPushButton(QStringLiteral("&Bepalen"), this);
    m_determine->setObjectName(QStringLiteral("bepalen"));
    m_determine->setAccessibleName(QStringLiteral("Bepalen"));
    m_open = new QPushButton(QStringLiteral("&Openen…"), this);
    m_open->setObjectName(QStringLiteral("openen"));
    m_open->setAccessibleName(QStringLiteral("Scala-schaal openen als extra stemming"));
    m_toTemplate = new QPushButton(QStringLiteral("Naar &Fretmal"), this);
    m_toTemplate->setObjectName(QStringLiteral("naarFretmal"));
    m_toTemplate->setAccessibleName(QStringLiteral("Winnende stemming en mensuur naar de fretmal"));
    m_toTemplate->setEnabled(false);
    m_extraLabel = new QLabel(this);
    m_extraLabel->setObjectName(QStringLiteral("extraStemmingen"));
    m_extraLabel->setWordWrap(true);
    m_extraLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_extraLabel->setAccessibleName(QStringLiteral("Extra stemmingen"));

    auto* left = new QVBoxLayout;
    left->addWidget(measurementsLabel);
    left->addWidget(m_measurements, 1);
    left->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_determine);
    buttons->addWidget(m_open);
    left->addLayout(buttons);
    left->addWidget(m_toTemplate);
    left->addWidget(m_extraLabel);

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("uitslag"));
    m_verdict->setAccessibleName(QStringLiteral("Uitslag"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont big = m_verdict->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.15);
    m_verdict->setFont(big);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("melding"));
    m_message->setAccessibleName(QStringLiteral("Melding"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_ranking = new QTableWidget(0, 6, this);
    m_ranking->setObjectName(QStringLiteral("ranglijst"));
    m_ranking->setAccessibleName(QStringLiteral("Rangorde van de stemmingen"));
    // Headers on two lines, so the columns stay as narrow as their figures.
    // The bar is the ranking's own measure, so a longer bar is always a
    // lower rank.
    m_ranking->setHorizontalHeaderLabels({QStringLiteral("Stemming"), QStringLiteral("Afwijking\nmm"),
                                          QStringLiteral("Mensuur\nmm"), QStringLiteral("Topkam\nmm"),
                                          QStringLiteral("RMS\ncent"), QStringLiteral("Max\ncent")});
    m_ranking->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ranking->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ranking->setItemDelegateForColumn(1, new BarDelegate(m_ranking));
    m_ranking->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ranking->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_ranking->verticalHeader()->setDefaultSectionSize(m_ranking->fontMetrics().height() + 6);
    // A long name from a .scl file is cut, not the table widened.
    m_ranking->horizontalHeader()->setMaximumSectionSize(m_ranking->fontMetrics().averageCharWidth() * 32);
    m_ranking->setTabKeyNavigation(false);
    // Ctrl+A selects all rows; the corner button cannot take the focus.
    m_ranking->setCornerButtonEnabled(false);

    m_plot = new DeviationPlot(this);

    auto* right = new QVBoxLayout;
    right->addWidget(m_verdict);
    right->addWidget(m_message);
    right->addWidget(m_ranking, 3);
    auto* plotLabel =
        new QLabel(QStringLiteral("Afwijking per fret (cent) van de beste drie; positief = te hoog"), this);
    right->addWidget(plotLabel);
    right->addWidget(m_plot, 2);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 2);
    top->addLayout(right, 5);
    // The designed size, grown with the text on a denser screen.
    resize(QSize(980, 640) * std::max(1.0, logicalDpiY() / 96.0));

    setTabOrder(m_measurements, m_unit);
    setTabOrder(m_unit, m_accuracy);
    setTabOrder(m_accuracy, m_scaleLength);
    setTabOrder(m_scaleLength, m_determine);
    setTabOrder(m_determine, m_open);
    setTabOrder(m_open, m_toTemplate);
    setTabOrder(m_toTemplate, m_ranking);

    connect(m_measurements, &QPlainTextEdit::textChanged, this, &FretMeasureWindow::recompute);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &FretMeasureWindow::recompute);
    connect(m_accuracy, &QLineEdit::textChanged, this, &FretMeasureWindow::recompute);
    connect(m_scaleLength, &QLineEdit::textChanged, this, &FretMeasureWindow::recompute);
    connect(m_determine, &QPushButton::clicked, this, &FretMeasureWindow::recompute);
    connect(m_open, &QPushButton::clicked, this, &FretMeasureWindow::openClicked);
    connect(m_toTemplate, &QPushButton::clicked, this, &FretMeasureWindow::handOver);

    recompute();
}

void FretMeasureWindow::clearResult(const QString& message, bool error)
{
    m_result.reset();
    m_verdict->clear();
    m_message->setText(message);
    m_message->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
    m_ranking->setRowCount(0);
    fitRanking();
    m_plot->setSeries({});
    m_toTemplate->setEnabled(false);
}

void FretMeasureWindow::recompute()
{
    const LengthUnit unit = static_cast<LengthUnit>(std::max(0, m_unit->currentIndex()));
    FitInput input;
    std::vector<int> lineOf;  // text line of each measurement
    const QStringList lines = m_measurements->toPlainText().split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        try {
            if (const auto m = parseMeasurement(lines[i].toStdString(), unit)) {
                input.frets.push_back(*m);
                lineOf.push_back(i + 1);
            }
        } catch (const FitError& e) {
            clearResult(QStringLiteral("Regel %1: %2").arg(i + 1).arg(QString::fromUtf8(e.what())), true);
            return;
        }
    }
    if (input.frets.empty()) {
        clearResult(QStringLiteral("Typ of plak de afstanden van de frets tot de topkam."), false);
        return;
    }
    const auto accuracy = parseDecimal(m_accuracy->text().toStdString());
    if (!accuracy) {
        clearResult(QStringLiteral("Nauwkeurigheid: '%1' is geen getal.").arg(m_accuracy->text()), true);
        return;
    }
    input.accuracyMm = *accuracy;
    if (!m_scaleLength->text().trimmed().isEmpty()) {
        const auto L = parseDecimal(m_scaleLength->text().toStdString());
        if (!L) {
            clearResult(QStringLiteral("Mensuur: '%1' is geen getal.").arg(m_scaleLength->text()), true);
            return;
        }
        input.scaleLengthMm = *L * millimetresPer(unit);
    }
    std::vector<Temperament> candidates = temperamentCatalogue();
    candidates.insert(candidates.end(), m_extra.begin(), m_extra.end());
    m_unnumbered = input.frets[0].fret == 0;
    try {
        m_result = identify(input, candidates);
    } catch (const FitError& e) {
        QString message = QString::fromUtf8(e.what());
        // "Meting 3: ..." counts measurements; the user sees lines.
        static const QRegularExpression measurement(QStringLiteral("^Meting (\\d+):"));
        const auto match = measurement.match(message);
        if (match.hasMatch()) {
            const int index = match.captured(1).toInt();
            if (index >= 1 && index <= static_cast<int>(lineOf.size()))
                message.replace(0, match.capturedLength(),
                                QStringLiteral("Regel %1:").arg(lineOf[static_cast<size_t>(index - 1)]));
        }
        clearResult(message, true);
        return;
    }
    showResult();
}

void FretMeasureWindow::showResult()
{
    const Identification& r = *m_result;
    const CandidateFit& best = r.ranking[0];
    auto labelOf = [](const Temperament& t) { return QString::fromStdString(t.label); };
    QString verdict;
    if (r.decided) {
        verdict =
            QStringLiteral("%1, mensuur %2 mm, topkam %3 mm")
                .arg(labelOf(best.temperament), fixed(best.scaleLengthMm, 2), fixed(best.nutOffsetMm, 2));
    } else {
        QStringList names;
        for (const std::string& id : r.tied)
            for (const CandidateFit& f : r.ranking)
                if (f.temperament.id == id)
                    names << labelOf(f.temperament);
        verdict = QStringLiteral("Niet te onderscheiden: %1").arg(names.join(QStringLiteral(", ")));
    }
    m_verdict->setText(verdict);
    QString detail =
        r.decided ? QStringLiteral("Voorsprong op de tweede: %1 (nodig: meer dan 4).").arg(fixed(r.margin, 1))
                  : QStringLiteral("Deze metingen onderscheiden hen niet bij ± %1 mm.")
                        .arg(m_accuracy->text().trimmed());
    if (m_unnumbered) {
        QStringList numbers;
        for (const FretDeviation& d : best.frets)
            numbers << QString::number(d.fret);
        detail += QStringLiteral("\nGevonden fretnummers: %1").arg(numbers.join(QStringLiteral(", ")));
    }
    m_message->setText(detail);
    m_message->setStyleSheet(QString());

    double worst = 0;
    for (const CandidateFit& f : r.ranking)
        worst = std::max(worst, static_cast<double>(f.rankRmsMm));
    m_ranking->setRowCount(static_cast<int>(r.ranking.size()));
    for (int row = 0; row < static_cast<int>(r.ranking.size()); ++row) {
        const CandidateFit& f = r.ranking[static_cast<size_t>(row)];
        const bool tied = std::find(r.tied.begin(), r.tied.end(), f.temperament.id) != r.tied.end();
        const int status = (r.decided && row == 0) ? Winner : tied ? Tied : Other;
        auto cell = [&](int column, const QString& text, bool number) {
            auto* item = new QTableWidgetItem(text);
            if (number)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_ranking->setItem(row, column, item);
            return item;
        };
        cell(0, labelOf(f.temperament), false)->setToolTip(QString::fromStdString(f.temperament.source));
        auto* bar = cell(1, fixed(f.rankRmsMm, 3), false);
        bar->setData(BarFraction, worst > 0 ? static_cast<double>(f.rankRmsMm) / worst : 0.0);
        bar->setData(BarStatus, status);
        cell(2, fixed(f.scaleLengthMm, 2), true);
        cell(3, fixed(f.nutOffsetMm, 2), true);
        cell(4, fixed(f.rmsCents, 2), true);
        cell(5, fixed(f.maxCents, 2), true);
    }

    std::vector<DeviationPlot::Series> series;
    for (size_t i = 0; i < r.ranking.size() && i < 3; ++i) {
        DeviationPlot::Series s;
        s.label = labelOf(r.ranking[i].temperament);
        for (const FretDeviation& d : r.ranking[i].frets)
            s.points.emplace_back(d.fret, static_cast<double>(d.deviationCents));
        series.push_back(std::move(s));
    }
    m_plot->setSeries(std::move(series));
    m_toTemplate->setEnabled(r.decided);
    fitRanking();
}

void FretMeasureWindow::fitRanking()
{
    // Never sideways: every column as wide as its header and figures, the
    // bar column at least its header or a short bar beside its figure.
    const QHeaderView* header = m_ranking->horizontalHeader();
    const QAbstractItemView* view = m_ranking;  // where the column hint is public
    int width = 0;
    for (int c = 0; c < m_ranking->columnCount(); ++c) {
        const int contents = c == 1
                                 ? m_ranking->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")) + 40
                                 : view->sizeHintForColumn(c);
        width += std::min(std::max(contents, header->sectionSizeHint(c)), header->maximumSectionSize());
    }
    // Three rows in view at the least.
    m_ranking->setMinimumHeight(m_ranking->horizontalHeader()->sizeHint().height() +
                                3 * m_ranking->verticalHeader()->defaultSectionSize() +
                                2 * m_ranking->frameWidth());
    m_ranking->setMinimumWidth(width + m_ranking->verticalHeader()->sizeHint().width() +
                               2 * m_ranking->frameWidth() +
                               m_ranking->verticalScrollBar()->sizeHint().width());
}

bool FretMeasureWindow::openScalaFile(const QString& path)
{
    const ScalaFile file =
        loadScalaFile(QFile::encodeName(path).toStdString(), QFileInfo(path).fileName().toStdString());
    if (!file.ok()) {
        showErrorDialog(QString::fromStdString(
            scalaFileMessage(file.error, path.toStdString(), ScalaFileCaller::MeasureWindow)));
        return false;
    }
    const Temperament& t = *file.scale;
    auto same =
        std::find_if(m_extra.begin(), m_extra.end(), [&](const Temperament& x) { return x.id == t.id; });
    if (same != m_extra.end())
        *same = t;
    else
        m_extra.push_back(t);
    QStringList names;
    for (const Temperament& x : m_extra)
        names << QString::fromStdString(x.id);
    m_extraLabel->setText(QStringLiteral("Extra stemmingen: %1").arg(names.join(QStringLiteral(", "))));
    m_lastFolder = QFileInfo(path).absolutePath();
    recompute();
    return true;
}

void FretMeasureWindow::openClicked()
{
    const QString path = askOpenFileName(this, QStringLiteral("Scala-schaal openen"), m_lastFolder,
                                         QStringLiteral("Scala-schalen (*.scl);;Alle bestanden (*)"));
    if (!path.isEmpty())
        openScalaFile(path);
}

void FretMeasureWindow::handOver()
{
    if (!m_result || !m_result->decided)
        return;
    const CandidateFit& best = m_result->ranking[0];
    QVector<double> cents;
    for (long double c : best.temperament.cents)
        cents << static_cast<double>(c);
    emit templateRequested(QString::fromStdString(best.temperament.id),
                           static_cast<double>(best.scaleLengthMm), cents);
}

}  // namespace mensurio
