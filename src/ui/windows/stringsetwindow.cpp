#include "ui/windows/stringsetwindow.h"
#include "ui/help/helpviewer.h"

#include "core/numbertext.h"
#include "core/numericfield.h"
#include "core/setfile.h"
#include "core/setreport.h"
#include "io/atomicfile.h"
#include "io/readfile.h"
#include "ui/print/reports.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/widgets/widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace mensurio {

namespace {

const char* const ReferencePitches[] = {"392", "415", "430", "435", "440", "442", "466"};
const char* const FileFilter = "Snarenset (*.json);;Alle bestanden (*)";

QStringList& presetFolderOverride()
{
    static QStringList folders;
    return folders;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// --- Bars ---------------------------------------------------------------------

TensionBars::TensionBars(QWidget* parent) : QWidget(parent)
{
    announceAs<TensionBars, QAccessible::Chart>();
    setObjectName(QStringLiteral("staafdiagram"));
    setAccessibleName(QStringLiteral("Spanning per snaar"));
    setMinimumHeight(110);
}

void TensionBars::setBars(const std::vector<Bar>& bars)
{
    m_bars = bars;
    QStringList description;
    for (std::size_t i = 0; i < bars.size(); ++i)
        description << QStringLiteral("snaar %1: %2 kg")
                           .arg(i + 1)
                           .arg(text(formatFixed(bars[i].kg, 3, decimalSeparator())));
    setAccessibleDescription(description.join(QStringLiteral(", ")));
    update();
}

QSize TensionBars::sizeHint() const { return {400, 130}; }

void TensionBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // Reached by Tab to be read out; the frame shows where the focus is.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (m_bars.empty())
        return;
    double largest = 0;
    for (const Bar& b : m_bars)
        largest = std::max(largest, b.kg);
    const QFontMetrics fm(font());
    const int top = fm.height() + 6, bottom = height() - fm.height() - 4, left = 6;
    // The scale: the top of the tallest bar.
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRect(left, 3, width() - 2 * left, fm.height()), Qt::AlignLeft,
               QStringLiteral("hoogste: %1 kg").arg(text(formatFixed(largest, 3, decimalSeparator()))));
    const int slot = std::max(1, (width() - 2 * left) / static_cast<int>(m_bars.size()));
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        const Bar& b = m_bars[i];
        const int x = left + static_cast<int>(i) * slot;
        const int h =
            largest > 0 && b.kg > 0 ? static_cast<int>(std::lround((bottom - top) * (b.kg / largest))) : 0;
        p.fillRect(QRect(x + slot / 6, bottom - h, std::max(1, slot - slot / 3), h),
                   b.overload ? QColor(255, 0, 0) : QColor(60, 110, 170));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(x, bottom + 2, slot, fm.height()), Qt::AlignHCenter, QString::number(i + 1));
    }
}

// --- Window -------------------------------------------------------------------

StringSetWindow::StringSetWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    announceAs<StringSetWindow, QAccessible::Window>();
    addHelpKey(this, QStringLiteral("snarenset.html"));
    setObjectName(QStringLiteral("StringSetWindow"));
    setAccessibleName(QStringLiteral("Snarenset"));
    buildControls();
    fillPresets();
    newSet();
}

StringSetWindow::~StringSetWindow()
{
    // An open cell editor commits while the children go, after the set is
    // gone: nothing may reach this window any more.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QStringList StringSetWindow::presetFolders()
{
    if (!presetFolderOverride().isEmpty())
        return presetFolderOverride();
    const QString exe = QCoreApplication::applicationDirPath();
    return {exe + QStringLiteral("/presets"), exe + QStringLiteral("/../share/mensurio/presets")};
}

void StringSetWindow::setPresetFolders(const QStringList& folders) { presetFolderOverride() = folders; }

void StringSetWindow::buildControls()
{
    auto* outer = new QVBoxLayout(this);

    // The set: name, a', scale length, presets.
    auto* head = new QGridLayout;
    const auto field = [&](int column, const QString& caption, QWidget* w, const char* name) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(w);
        w->setObjectName(QLatin1String(name));
        w->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        head->addWidget(label, 0, column);
        head->addWidget(w, 0, column + 1);
    };
    m_name = new QLineEdit(this);
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 24);
    field(0, QStringLiteral("&Naam:"), m_name, "naam");
    m_reference = new QComboBox(this);
    m_reference->setEditable(true);
    m_reference->setInsertPolicy(QComboBox::NoInsert);
    for (const char* pitch : ReferencePitches)
        m_reference->addItem(QLatin1String(pitch));
    field(2, QStringLiteral("&Stemtoon a' (Hz):"), m_reference, "stemtoon");
    m_reference->lineEdit()->setAccessibleName(QStringLiteral("Stemtoon a' in Hz"));
    m_length = new QLineEdit(this);
    m_length->setMaximumWidth(90);
    field(4, QStringLiteral("&Mensuur (cm):"), m_length, "mensuur");
    m_presets = new QComboBox(this);
    field(6, QStringLiteral("&Voorbeeldset:"), m_presets, "voorbeeldsets");
    head->setColumnStretch(1, 3);
    head->setColumnStretch(7, 2);
    outer->addLayout(head);

    // The actions: the file on one row, the strings on the next, so the
    // window fits a small screen.
    auto* fileButtons = new QHBoxLayout;
    auto* buttons = fileButtons;
    const auto button = [&](const QString& caption, const char* name, const std::function<void()>& action) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [action] { guarded(action); });
        buttons->addWidget(b);
    };
    button(QStringLiteral("Nie&uw"), "nieuw", [this] {
        if (confirmDiscard())
            newSet();
    });
    button(QStringLiteral("&Openen…"), "openen", [this] { openFile(); });
    button(QStringLiteral("O&pslaan"), "opslaan", [this] { save(); });
    button(QStringLiteral("Opslaan a&ls…"), "opslaanAls", [this] { saveAs(); });
    button(QStringLiteral("Af&drukken…"), "afdrukken", [this] { print(); });
    button(QStringLiteral("&Exporteren als CSV…"), "exporteren", [this] { exportCsv(); });
    fileButtons->addStretch();
    outer->addLayout(fileButtons);
    buttons = new QHBoxLayout;
    auto* targetLabel = new QLabel(QStringLiteral("Doelspann&ing (kg):"), this);
    m_target = new QLineEdit(this);
    m_target->setObjectName(QStringLiteral("doelspanning"));
    m_target->setAccessibleName(QStringLiteral("Doelspanning in kg"));
    m_target->setMaximumWidth(70);
    targetLabel->setBuddy(m_target);
    buttons->addWidget(targetLabel);
    buttons->addWidget(m_target);
    button(QStringLiteral("Di&kten kiezen"), "dikten", [this] { gaugesForTarget(); });
    buttons->addSpacing(m_target->fontMetrics().height());
    button(QStringLiteral("Snaar &toevoegen"), "toevoegen", [this] { addString(); });
    button(QStringLiteral("Snaar ve&rwijderen"), "verwijderen", [this] { removeString(); });
    buttons->addStretch();
    outer->addLayout(buttons);

    // The strings.
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("snaren"));
    m_table->setAccessibleName(QStringLiteral("Snaren"));
    m_table->setAccessibleDescription(QStringLiteral(
        "Eén regel per snaar: toon of frequentie, materiaal, dichtheid, diameter, eenheid, eigen mensuur, "
        "aantal; daarna de uitkomsten"));
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Toon of Hz"), QStringLiteral("Materiaal"), QStringLiteral("Dichtheid\nkg/m³"),
         QStringLiteral("Diameter"), QStringLiteral("Eenheid"), QStringLiteral("Eigen mensuur\ncm"),
         QStringLiteral("Aantal"), QStringLiteral("Frequentie\nHz"), QStringLiteral("Spanning\nkg"),
         QStringLiteral("Spanning\nN"), QStringLiteral("Spanning\nlb"), QStringLiteral("Breekpunt\nkg"),
         QStringLiteral("Belasting\n%")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A message in a cell is cut (its tool tip has it whole), not the table widened.
    m_table->horizontalHeader()->setMaximumSectionSize(m_table->fontMetrics().averageCharWidth() * 24);
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // One cell at a time: the corner's "select all" has nothing to do.
    m_table->setCornerButtonEnabled(false);
    connect(m_table, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { guarded([&] { cellEdited(item); }); });
    outer->addWidget(m_table, 1);

    // Totals and bars.
    auto* bottom = new QHBoxLayout;
    auto* totals = new QVBoxLayout;
    const auto total = [&](const char* name, const QString& accessible) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setAccessibleName(accessible);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        l->setFocusPolicy(Qt::TabFocus);
        // A message may be long.
        l->setWordWrap(true);
        totals->addWidget(l);
        return l;
    };
    m_totalKg = total("totaal", QStringLiteral("Totale spanning"));
    m_mean = total("gemiddeld", QStringLiteral("Gemiddelde spanning"));
    m_spread = total("spreiding", QStringLiteral("Spreiding"));
    m_weakest = total("zwakste", QStringLiteral("Dichtst bij breken"));
    m_status = total("melding", QStringLiteral("Melding"));
    totals->addStretch();
    bottom->addLayout(totals, 1);
    m_bars = new TensionBars(this);
    m_bars->setFocusPolicy(Qt::TabFocus);
    bottom->addWidget(m_bars, 2);
    outer->addLayout(bottom);

    connect(m_name, &QLineEdit::textEdited, this, [this] { nameEdited(); });
    // A typed value counts once it is complete (Enter or leaving the field),
    // so a number on its way (the 999 of 99999) never becomes the value.
    connect(m_reference->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!m_filling)
            referenceEdited();
    });
    connect(m_reference, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            referenceEdited();
    });
    connect(m_length, &QLineEdit::editingFinished, this, [this] { lengthEdited(); });
    connect(m_presets, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (index > 0)
            guarded([&] { loadPreset(index - 1); });
        m_presets->setCurrentIndex(0);
    });
    // The designed size, grown with the text on a denser screen.
    resize(QSize(1060, 620) * std::max(1.0, logicalDpiY() / 96.0));
}

void StringSetWindow::fillPresets()
{
    m_presets->clear();
    m_presetFiles.clear();
    m_presets->addItem(QStringLiteral("(kies een instrument)"));
    for (const QString& folder : presetFolders()) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.size() > static_cast<qint64>(MaxSetFileBytes) || !file.open(QIODevice::ReadOnly))
                continue;
            try {
                const StringSet set = readSetFile(file.readAll().toStdString());
                m_presets->addItem(text(set.name));
                m_presetFiles << dir.filePath(name);
            } catch (const SetFileError&) {
                // A damaged preset is left out rather than offered.
            }
        }
        if (!m_presetFiles.isEmpty())
            break;  // the first folder that has presets
    }
}

// --- The set as shown ---------------------------------------------------------

QString StringSetWindow::numberText(double value) const
{
    QString s = text(shortestNumber(value));
    s.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator()));
    return s;
}

bool StringSetWindow::parseCellNumber(const QString& cell, double& value) const
{
    // Either separator: the cell is brought into the locale's form first,
    // as a numeric field does while typing.
    QString s = cell.trimmed();
    const QChar sep = QLatin1Char(decimalSeparator());
    s.replace(QLatin1Char(','), sep).replace(QLatin1Char('.'), sep);
    long double v = 0;
    if (s.isEmpty() || !tryParseNumber(s.toStdString(), decimalSeparator(), v) || !std::isfinite(v))
        return false;
    try {
        value = fp::toDouble(v);
    } catch (const MathError&) {
        return false;
    }
    return true;
}

void StringSetWindow::setSet(const StringSet& set, const QString& fileName)
{
    m_set = set;
    m_fileName = fileName;
    m_cellErrors.assign(m_set.strings.size(), std::vector<QString>(FirstResultColumn));
    for (QString& e : m_headErrors)
        e.clear();
    showHeadErrors();
    showSet();
    recompute();
    setModified(false);
}

void StringSetWindow::showSet()
{
    m_filling = true;
    m_name->setText(text(m_set.name));
    m_name->setCursorPosition(0);
    m_reference->setEditText(numberText(m_set.referencePitchHz));
    m_length->setText(numberText(m_set.scaleLengthCm));
    m_table->setRowCount(static_cast<int>(m_set.strings.size()));
    for (int row = 0; row < m_table->rowCount(); ++row)
        showRow(row);
    m_filling = false;
}

void StringSetWindow::showRow(int row)
{
    const bool filling = m_filling;
    m_filling = true;
    const SetString& s = m_set.strings[row];
    const auto put = [&](int column, const QString& value) {
        QTableWidgetItem* item = m_table->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            if (column >= FirstResultColumn) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            m_table->setItem(row, column, item);
        }
        item->setText(value);
    };
    put(ColPitch, s.note.empty() ? numberText(s.frequencyHz) : text(s.note));
    put(ColMaterial, s.material >= 0 ? QLatin1String(MaterialKeys[s.material]) : QString());
    put(ColDensity, s.hasDensity ? numberText(s.densityKgM3) : QString());
    put(ColDiameter, numberText(s.diameter));
    put(ColUnit, s.inch ? QStringLiteral("inch") : QStringLiteral("mm"));
    put(ColLength, s.hasScaleLength ? numberText(s.scaleLengthCm) : QString());
    put(ColCount, QString::number(s.count));
    for (int column = FirstResultColumn; column < ColumnCount; ++column)
        put(column, QString());
    m_filling = filling;
}

QString StringSetWindow::rowError(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_cellErrors.size()))
        return {};
    for (const QString& e : m_cellErrors[row])
        if (!e.isEmpty())
            return e;
    return {};
}

void StringSetWindow::recompute()
{
    m_result = computeSet(m_set);
    // A row whose text does not read counts as failed, with that message.
    for (int row = 0; row < static_cast<int>(m_result.strings.size()); ++row) {
        const QString e = rowError(row);
        if (!e.isEmpty()) {
            m_result.strings[row] = StringResult();
            m_result.strings[row].error = e.toStdString();
        }
    }
    for (int row = 0; row < static_cast<int>(m_result.strings.size()); ++row) {
        if (!m_result.strings[row].ok()) {
            m_result.totals = SetTotals();
            m_result.totals.strings = static_cast<int>(m_result.strings.size());
            m_result.totals.error = "Snaar " + std::to_string(row + 1) + ": " + m_result.strings[row].error;
            break;
        }
    }

    const char sep = decimalSeparator();
    const bool filling = m_filling;
    m_filling = true;
    std::vector<TensionBars::Bar> bars;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const StringResult& r = m_result.strings[row];
        const auto put = [&](int column, const QString& value, const QColor& colour = QColor()) {
            QTableWidgetItem* item = m_table->item(row, column);
            item->setText(value);
            item->setForeground(colour.isValid() ? QBrush(colour) : QBrush());
            item->setToolTip(r.ok() ? QString() : text(r.error));
        };
        if (!r.ok()) {
            put(ColFrequency, text(r.error), QColor(255, 0, 0));
            for (int column = ColFrequency + 1; column < ColumnCount; ++column)
                put(column, QString());
            bars.push_back({0, false});
            continue;
        }
        put(ColFrequency, text(formatFixed(r.frequencyHz, 2, sep)));
        put(ColTensionKg, text(formatFixed(r.tensionKg, 3, sep)));
        put(ColTensionN, text(formatFixed(r.tensionN, 2, sep)));
        put(ColTensionLb, text(formatFixed(r.tensionLb, 3, sep)));
        put(ColBreaking, r.hasBreakingLoad ? text(formatFixed(r.breakingKg, 3, sep)) : QString());
        // Above the breaking load in red, as in the main window (exactly
        // 100 stays black).
        const bool overload = r.hasBreakingLoad && r.loadPercent > 100;
        put(ColLoad, r.hasBreakingLoad ? text(formatFixed(r.loadPercent, 1, sep)) : QString(),
            overload ? QColor(255, 0, 0) : QColor());
        bars.push_back({r.tensionKg, overload});
    }
    m_filling = filling;
    m_bars->setBars(bars);
    fitTable();

    const SetTotals& t = m_result.totals;
    if (!t.ok()) {
        m_totalKg->setText(QStringLiteral("Totaal: ") + text(t.error));
        m_mean->clear();
        m_spread->clear();
        m_weakest->clear();
        return;
    }
    m_totalKg->setText(QStringLiteral("Totaal: %1 kg (%2 N), %3")
                           .arg(text(formatFixed(t.totalKg, 3, sep)), text(formatFixed(t.totalN, 2, sep)),
                                text(stringCountText(t.physicalStrings))));
    // No strings, no mean and no spread.
    m_mean->setText(
        t.strings > 0 ? QStringLiteral("Gemiddeld: %1 kg per snaar").arg(text(formatFixed(t.meanKg, 3, sep)))
                      : QStringLiteral("Gemiddeld: —"));
    m_spread->setText(t.strings > 0 ? QStringLiteral("Spreiding: %1 (grootste / kleinste spanning)")
                                          .arg(text(formatFixed(t.spread, 2, sep)))
                                    : QStringLiteral("Spreiding: —"));
    m_weakest->setText(t.weakest >= 0
                           ? QStringLiteral("Dichtst bij breken: snaar %1, %2 %")
                                 .arg(t.weakest + 1)
                                 .arg(text(formatFixed(m_result.strings[t.weakest].loadPercent, 1, sep)))
                           : QString());
}

void StringSetWindow::fitTable()
{
    // Never sideways: the table as wide as its columns.
    const QHeaderView* header = m_table->horizontalHeader();
    const QAbstractItemView* view = m_table;  // where the column hint is public
    int width = 0;
    for (int c = 0; c < m_table->columnCount(); ++c)
        width += std::min(std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c)),
                          header->maximumSectionSize());
    // Three strings in view at the least.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              3 * m_table->verticalHeader()->defaultSectionSize() +
                              2 * m_table->frameWidth());
    m_table->setMinimumWidth(width + m_table->verticalHeader()->sizeHint().width() +
                             2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width());
}

void StringSetWindow::setModified(bool modified)
{
    m_modified = modified;
    updateTitle();
}

void StringSetWindow::updateTitle()
{
    const QString file = m_fileName.isEmpty() ? QStringLiteral("naamloos") : QFileInfo(m_fileName).fileName();
    setWindowTitle(
        QStringLiteral("Snarenset - %1%2").arg(file, m_modified ? QStringLiteral(" *") : QString()));
}

// --- Editing ------------------------------------------------------------------

void StringSetWindow::cellEdited(QTableWidgetItem* item)
{
    if (m_filling || !item)
        return;
    const int row = item->row(), column = item->column();
    if (row < 0 || row >= static_cast<int>(m_set.strings.size()) || column >= FirstResultColumn)
        return;
    SetString& s = m_set.strings[row];
    const QString cell = item->text().trimmed();
    QString error;
    double v = 0;
    switch (column) {
    case ColPitch: {
        int midi = 0;
        if (parseNoteName(cell.toStdString(), midi)) {
            s.note = cell.toStdString();
            s.frequencyHz = 0;
        } else if (parseCellNumber(cell, v)) {
            error = text(limitProblem(v, FrequencyLimit, row, "frequency_hz"));
            if (error.isEmpty()) {
                s.note.clear();
                s.frequencyHz = v;
            }
        } else {
            error = QStringLiteral("'%1' is geen noot (E4, F#2, Bb3) of frequentie").arg(cell);
        }
        break;
    }
    case ColMaterial:
        if (cell.isEmpty()) {
            s.material = -1;
        } else {
            const int m = materialIndex(cell.toLower().toStdString());
            if (m < 0)
                error =
                    QStringLiteral("'%1' is geen materiaal (staal, nylon, darm, messing, carbon)").arg(cell);
            else
                s.material = m;
        }
        if (error.isEmpty() && s.material < 0 && !s.hasDensity)
            error = QStringLiteral("geef een materiaal of een dichtheid");
        break;
    case ColDensity:
        if (cell.isEmpty()) {
            s.hasDensity = false;
            if (s.material < 0)
                error = QStringLiteral("geef een materiaal of een dichtheid");
        } else if (parseCellNumber(cell, v)) {
            error = text(limitProblem(v, DensityLimit, row, "density_kg_m3"));
            if (error.isEmpty()) {
                s.hasDensity = true;
                s.densityKgM3 = v;
            }
        } else {
            error = text(ConversionError(cell.toStdString()).message());
        }
        break;
    case ColDiameter:
        if (parseCellNumber(cell, v)) {
            error = text(s.inch ? limitProblem(v, DiameterInchLimit, row, "diameter_inch")
                                : limitProblem(v, DiameterMmLimit, row, "diameter_mm"));
            if (error.isEmpty())
                s.diameter = v;
        } else
            error = text(ConversionError(cell.toStdString()).message());
        break;
    case ColUnit: {
        const QString unit = cell.toLower();
        if (unit != QLatin1String("mm") && unit != QLatin1String("inch")) {
            error = QStringLiteral("'%1' is geen eenheid (mm of inch)").arg(cell);
            break;
        }
        const bool inch = unit == QLatin1String("inch");
        if (inch != s.inch) {
            // Same string, other unit: the diameter is converted as the
            // main window's unit switch converts it.
            try {
                s.diameter = inch ? fp::toDouble(fp::divide(s.diameter, MmPerInch))
                                  : fp::toDouble(fp::mul(s.diameter, MmPerInch));
            } catch (const MathError& e) {
                error = text(e.what());
                break;
            }
            s.inch = inch;
            m_cellErrors[row][ColUnit].clear();
            showRow(row);
        }
        break;
    }
    case ColLength:
        if (cell.isEmpty()) {
            s.hasScaleLength = false;
        } else if (parseCellNumber(cell, v)) {
            error = text(limitProblem(v, SetLengthLimit, row, "scale_length_cm"));
            if (error.isEmpty()) {
                s.hasScaleLength = true;
                s.scaleLengthCm = v;
            }
        } else {
            error = text(ConversionError(cell.toStdString()).message());
        }
        break;
    case ColCount: {
        bool ok = false;
        const int count = cell.toInt(&ok);
        if (!ok)
            error = QStringLiteral("aantal '%1': kies 1 tot en met %2").arg(cell).arg(MaxCourseCount);
        else if (count < 1 || count > MaxCourseCount)
            error = QStringLiteral("Snaar %1, veld 'count': %2 ligt niet tussen 1 en %3.")
                        .arg(row + 1)
                        .arg(count)
                        .arg(MaxCourseCount);
        else
            s.count = count;
        break;
    }
    default: break;
    }
    m_cellErrors[row][column] = error;
    // The material and the density answer for each other.
    if (error.isEmpty() && (column == ColMaterial || column == ColDensity)) {
        m_cellErrors[row][ColMaterial].clear();
        m_cellErrors[row][ColDensity].clear();
    }
    setModified(true);
    recompute();
}

// A head field once complete: its value taken, or its refusal kept for the
// status line (the set keeps its value).
struct HeadField {
    const char* subject;  // "Stemtoon", "Mensuur"
    const char* notANumber;
    const SetLimit& limit;
    const char* key;   // as in set files
    const char* kept;  // "a' blijft", "de mensuur blijft"
};

void StringSetWindow::referenceEdited()
{
    static const HeadField field{"Stemtoon", "geen frequentie", ReferencePitchLimit, "reference_pitch_hz",
                                 "a' blijft"};
    headFieldEdited(0, field, m_reference->currentText(), m_set.referencePitchHz);
}

void StringSetWindow::lengthEdited()
{
    static const HeadField field{"Mensuur", "geen getal", SetLengthLimit, "scale_length_cm",
                                 "de mensuur blijft"};
    headFieldEdited(1, field, m_length->text(), m_set.scaleLengthCm);
}

void StringSetWindow::headFieldEdited(int index, const HeadField& field, const QString& typed, double& value)
{
    const QString kept = QStringLiteral("%1 %2%3").arg(QLatin1String(field.kept), numberText(value),
                                                       QLatin1String(field.limit.unit));
    double v = 0;
    QString& error = m_headErrors[index];
    if (!parseCellNumber(typed, v))
        error =
            QStringLiteral("%1: '%2' is %3; %4")
                .arg(QLatin1String(field.subject), typed.trimmed(), QLatin1String(field.notANumber), kept);
    else if (const std::string problem = limitProblem(v, field.limit, -1, field.key); !problem.empty())
        error = text(problem) + QLatin1Char(' ') + kept.at(0).toUpper() + kept.mid(1) + QLatin1Char('.');
    else
        error.clear();
    showHeadErrors();
    if (!error.isEmpty())
        return;
    value = v;
    setModified(true);
    recompute();
}

// The first refused field of the head, in the window's order; fixing it
// shows the next.
void StringSetWindow::showHeadErrors()
{
    m_status->clear();
    for (const QString& e : m_headErrors)
        if (!e.isEmpty()) {
            m_status->setText(e);
            return;
        }
}

void StringSetWindow::nameEdited()
{
    m_set.name = m_name->text().toStdString();
    setModified(true);
}

void StringSetWindow::addString()
{
    if (m_set.strings.size() >= static_cast<std::size_t>(MaxSetStrings)) {
        beep();
        showMessage(QStringLiteral("Een set heeft hoogstens %1 snaren.").arg(MaxSetStrings));
        return;
    }
    // A copy of the selected or last string, the most likely start.
    SetString s;
    s.note = "E4";
    s.material = 1;
    s.diameter = 0.7;
    const int current = m_table->currentRow();
    if (current >= 0 && current < static_cast<int>(m_set.strings.size()))
        s = m_set.strings[current];
    else if (!m_set.strings.empty())
        s = m_set.strings.back();
    m_set.strings.push_back(s);
    m_cellErrors.emplace_back(FirstResultColumn);
    m_table->setRowCount(static_cast<int>(m_set.strings.size()));
    showRow(m_table->rowCount() - 1);
    m_table->setCurrentCell(m_table->rowCount() - 1, ColPitch);
    setModified(true);
    recompute();
}

void StringSetWindow::removeString()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= static_cast<int>(m_set.strings.size())) {
        beep();
        return;
    }
    m_set.strings.erase(m_set.strings.begin() + row);
    m_cellErrors.erase(m_cellErrors.begin() + row);
    m_table->removeRow(row);
    setModified(true);
    recompute();
}

void StringSetWindow::gaugesForTarget()
{
    double target = 0;
    if (!parseCellNumber(m_target->text(), target)) {
        showErrorDialog(text(ConversionError(m_target->text().toStdString()).message()));
        return;
    }
    if (!(target > 0)) {
        showMessage(QStringLiteral("Geen dikten gekozen: de doelspanning '%1' is niet groter dan 0 kg.")
                        .arg(m_target->text().trimmed()));
        return;
    }
    // Computed aside and applied only when every string has its gauge, so a
    // failure leaves the set as it was.
    const std::vector<GaugeResult> gauges = solveGauges(m_set, {target});
    for (int row = 0; row < static_cast<int>(gauges.size()); ++row) {
        const QString problem = !rowError(row).isEmpty() ? rowError(row) : text(gauges[row].error);
        if (!problem.isEmpty()) {
            showMessage(QStringLiteral("Geen dikten gekozen. Snaar %1: %2").arg(row + 1).arg(problem));
            return;
        }
    }
    for (int row = 0; row < static_cast<int>(gauges.size()); ++row)
        m_set.strings[row].diameter = gauges[row].gauge;
    showSet();
    setModified(true);
    recompute();
}

// --- Files --------------------------------------------------------------------

void StringSetWindow::newSet()
{
    StringSet set;
    set.name = "Nieuwe set";
    SetString s;
    s.note = "E4";
    s.material = 1;
    s.diameter = 0.71;
    set.strings.push_back(s);
    setSet(set, QString());
}

bool StringSetWindow::confirmDiscard()
{
    if (!m_modified)
        return true;
    const int answer =
        askSaveChanges(QStringLiteral("De snarenset '%1' is gewijzigd. Wilt u de wijzigingen opslaan?")
                           .arg(text(m_set.name)),
                       this);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

bool StringSetWindow::openFile()
{
    if (!confirmDiscard())
        return false;
    const QString start = m_fileName.isEmpty() ? QDir::homePath() : QFileInfo(m_fileName).absolutePath();
    const QString path =
        askOpenFileName(this, QStringLiteral("Snarenset openen"), start, QLatin1String(FileFilter));
    if (path.isEmpty())
        return false;
    return openPath(path);
}

bool StringSetWindow::openPath(const QString& path)
{
    const std::string name = path.toStdString();
    std::string bytes;
    if (const std::string reason = readUserFile(name, MaxSetFileBytes, bytes); !reason.empty()) {
        showMessage(text(openRefusal(name, reason + ".")));
        return false;
    }
    StringSet set;
    try {
        set = readSetFile(bytes);
    } catch (const SetFileError& e) {
        showMessage(text(openRefusal(name, e.what())));
        return false;
    }
    setSet(set, path);
    return true;
}

bool StringSetWindow::loadPreset(int index)
{
    if (index < 0 || index >= m_presetFiles.size() || !confirmDiscard())
        return false;
    if (!openPath(m_presetFiles[index]))
        return false;
    // A preset is a start, not the file to save into.
    m_fileName.clear();
    updateTitle();
    return true;
}

bool StringSetWindow::save()
{
    if (m_fileName.isEmpty())
        return saveAs();
    return writeTo(m_fileName);
}

bool StringSetWindow::saveAs()
{
    const QString start = m_fileName.isEmpty() ? QDir::homePath() + QLatin1Char('/') + text(m_set.name) +
                                                     QStringLiteral(".json")
                                               : m_fileName;
    QString path =
        askSaveFileName(this, QStringLiteral("Snarenset opslaan als"), start, QLatin1String(FileFilter));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".json");
    return writeTo(path);
}

bool StringSetWindow::writeTo(const QString& path)
{
    QString problem;
    for (int row = 0; row < static_cast<int>(m_set.strings.size()) && problem.isEmpty(); ++row)
        if (!rowError(row).isEmpty())
            problem = QStringLiteral("Snaar %1: %2").arg(row + 1).arg(rowError(row));
    if (problem.isEmpty())
        problem = text(validateSet(m_set));
    if (!problem.isEmpty()) {
        showMessage(QStringLiteral("De snarenset is niet opgeslagen. %1").arg(problem));
        return false;
    }
    try {
        writeFileAtomically(path.toStdString(), writeSetFile(m_set));
    } catch (const WriteError& e) {
        // The old file is untouched and the set stays in the window.
        showMessage(text(e.what()));
        return false;
    }
    m_fileName = path;
    setModified(false);
    return true;
}

bool StringSetWindow::exportCsv()
{
    const QString base = m_fileName.isEmpty() ? QDir::homePath() + QLatin1Char('/') + text(m_set.name)
                                              : QFileInfo(m_fileName).absolutePath() + QLatin1Char('/') +
                                                    QFileInfo(m_fileName).completeBaseName();
    QString path = askSaveFileName(this, QStringLiteral("Exporteren als CSV"), base + QStringLiteral(".csv"),
                                   QStringLiteral("CSV (*.csv);;Alle bestanden (*)"));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    try {
        writeFileAtomically(path.toStdString(), setCsv(m_set, m_result));
    } catch (const WriteError& e) {
        showMessage(text(e.what()));
        return false;
    }
    return true;
}

void StringSetWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!execPrintDialog(&printer, this))
        return;
    printReportLines(printer, setReportLines(m_set, m_result, decimalSeparator()),
                     QStringLiteral("Mensurio – snarenset"));
}

void StringSetWindow::closeEvent(QCloseEvent* event)
{
    if (confirmDiscard())
        event->accept();
    else
        event->ignore();
}

}  // namespace mensurio
