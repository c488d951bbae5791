#include "ui/windows/fretwindow.h"
#include "ui/help/helpviewer.h"

#include "core/numericfield.h"
#include "core/reportlines.h"
#include "ui/print/reports.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/formlayout.h"
#include "ui/shell/seams.h"
#include "ui/widgets/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mensurio {

// --- ImageControl ----------------------------------------------------------------

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    announceAs<ImageControl, QAccessible::Graphic>();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& ImageControl::image() const
{
    syncSize();
    return m_image;
}

void ImageControl::syncSize() const
{
    if (m_image.size() == size())
        return;
    QImage image(size(), QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Button));
    m_image = image;
    m_marks.clear();
    m_deviceImage = QImage();
}

void ImageControl::fillPixels(int left, int top, int right, int bottom, QRgb rgb)
{
    for (int y = top; y < bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(row + left, row + right, rgb);
    }
}

void ImageControl::fillRect(int left, int top, int right, int bottom, const QColor& colour)
{
    syncSize();
    // Right and bottom are exclusive; everything is clipped to the bitmap.
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(right, m_image.width());
    const int y1 = std::min(bottom, m_image.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    fillPixels(x0, y0, x1, y1, colour.rgb());
    // A fill of the whole bitmap leaves nothing earlier to replay.
    if (x0 == 0 && y0 == 0 && x1 == m_image.width() && y1 == m_image.height())
        m_marks.clear();
    m_marks.push_back({Mark::Fill, QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)), colour, 0});
    m_deviceImage = QImage();
    update(QRect(x0, y0, x1 - x0, y1 - y0));
}

void ImageControl::line(int x1, int y1, int x2, int y2, const QColor& colour, int penWidth)
{
    // A width-2 pen lies centred on the line the way the Windows graphics
    // interface draws it: it covers the line's own pixels and the row above
    // (horizontal) or the column to the left (vertical). On the board's
    // bottom and right edges that keeps the whole two-pixel shadow inside
    // the bitmap.
    const int extra = penWidth >= 2 ? penWidth - 1 : 0;
    if (y1 == y2) {
        if (x1 == x2)
            return;  // the end point is excluded, so nothing remains
        const int from = x1 < x2 ? x1 : x2 + 1;
        const int to = x1 < x2 ? x2 : x1 + 1;  // exclusive
        fillRect(from, y1 - extra, to, y1 + 1, colour);
    } else if (x1 == x2) {
        const int from = y1 < y2 ? y1 : y2 + 1;
        const int to = y1 < y2 ? y2 : y1 + 1;
        fillRect(x1 - extra, from, x1 + 1, to, colour);
    } else {
        // Not used by the board; drawn plainly without smoothing.
        syncSize();
        QPainter p(&m_image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(colour, penWidth));
        p.drawLine(x1, y1, x2, y2);
        m_marks.push_back({Mark::Line, QRect(QPoint(x1, y1), QPoint(x2, y2)), colour, penWidth});
        m_deviceImage = QImage();
        update();
    }
}

void ImageControl::ellipse(int left, int top, int right, int bottom, const QColor& colour)
{
    // Every pixel of the box whose centre lies inside the inscribed ellipse.
    if (right <= left || bottom <= top)
        return;
    syncSize();
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    const QRgb rgb = colour.rgb();
    for (int y = std::max(top, 0); y < std::min(bottom, m_image.height()); ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        for (int x = std::max(left, 0); x < std::min(right, m_image.width()); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            if (dx * dx + dy * dy <= 1.0)
                fillPixels(x, y, x + 1, y + 1, rgb);
        }
    }
    m_marks.push_back({Mark::Ellipse, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), colour, 0});
    m_deviceImage = QImage();
    update(QRect(left, top, right - left, bottom - top));
}

QImage ImageControl::deviceImage(qreal ratio) const
{
    syncSize();
    const QSize pixels(qCeil(m_image.width() * ratio), qCeil(m_image.height() * ratio));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Button));
    QPainter p(&image);
    for (const Mark& m : m_marks) {
        switch (m.kind) {
        case Mark::Fill:
            // Whole device pixels: adjoining fills meet without a seam.
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(QRectF(m.rect.x(), m.rect.y(), m.rect.width(), m.rect.height()), m.colour);
            break;
        case Mark::Ellipse:
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(m.colour);
            p.drawEllipse(QRectF(m.rect.x(), m.rect.y(), m.rect.width(), m.rect.height()));
            break;
        case Mark::Line:
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(m.colour, m.penWidth));
            p.drawLine(QPointF(m.rect.left() + 0.5, m.rect.top() + 0.5),
                       QPointF(m.rect.right() + 0.5, m.rect.bottom() + 0.5));
            break;
        }
    }
    return image;
}

void ImageControl::paintEvent(QPaintEvent*)
{
    syncSize();
    QPainter p(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        p.drawImage(0, 0, m_image);
    } else {
        if (m_deviceImage.isNull() || m_deviceImage.devicePixelRatio() != ratio)
            m_deviceImage = deviceImage(ratio);
        p.drawImage(QPointF(0, 0), m_deviceImage);
    }
    // The keyboard's column goes over the bitmap, which stays as drawn.
    if (hasFocus() && m_cursorShown && m_cursorColumn >= 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawLine(m_cursorColumn, 0, m_cursorColumn, height());
    }
}

void ImageControl::setCursorColumn(int x)
{
    m_cursorColumn = x;
    m_cursorShown = hasFocus();
    update();
}

void ImageControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ImageControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_cursorShown = false;
    update();
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), at.x(), at.y());
}

void ImageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    syncSize();
}

// --- The window ------------------------------------------------------------------

namespace {

const QColor Red(255, 0, 0);
const QColor Maroon(128, 0, 0);

// Repainting of a window is suspended while it is refilled and always
// resumed, also when the refill is cut short by an error.
class UpdateLock {
public:
    explicit UpdateLock(QWidget* w) : m_widget(w) { m_widget->setUpdatesEnabled(false); }
    ~UpdateLock() { m_widget->setUpdatesEnabled(true); }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    QWidget* m_widget;
};

// Sees every window of the program becoming active. Another ordinary window
// makes the fret window's activation sequence due again; dialogs (message
// boxes, the print dialog) do not, so that returning from one of them does
// not reset the fret selection.
class ActivationWatcher : public QObject {
public:
    ActivationWatcher(QWidget* form, bool* due) : QObject(form), m_form(form), m_due(due) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched != m_form && watched->isWidgetType()) {
            const auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->windowType() == Qt::Window)
                *m_due = true;
        }
        return false;
    }

private:
    QWidget* m_form;
    bool* m_due;
};

const QString SansSerif = QStringLiteral("MS Sans Serif");

}  // namespace

FretWindow::FretWindow(QWidget* parent) : QWidget(parent)
{
    announceAs<FretWindow, QAccessible::Window>();
    addHelpKey(this, QStringLiteral("fretcalculator.html"));
    setObjectName(QStringLiteral("FretsForm"));
    setWindowTitle(QStringLiteral("Fretafstanden in cm en Inch"));
    // Fixed border, system menu with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    m_layout =
        std::make_unique<FormLayout>(this, FormInfo{96, 16, SansSerif, 14, ScalingKind::Standard}, 651, 580);
    FormLayout& layout = *m_layout;

    m_inputGroup = new QGroupBox(QStringLiteral("Invoer"), this);
    m_inputGroup->setObjectName(QStringLiteral("GroupBox1"));
    layout.place(m_inputGroup, 16, 16, 497, 122, 15, SansSerif);

    m_lengthEdit = new NumericEdit(m_inputGroup);
    m_lengthEdit->setObjectName(QStringLiteral("Edit1"));
    // The start text in the locale's form, so that it converts as it stands.
    m_lengthEdit->setText(QStringLiteral("64") + QLatin1Char(decimalSeparator()) + QStringLiteral("8"));
    m_lengthEdit->setAccessibleName(QStringLiteral("Mensuurlengte in cm"));
    layout.place(m_lengthEdit, 16, 33, 65, 26, 15, SansSerif);

    m_lengthLabel = new QLabel(QStringLiteral("Mensuurlengte in cm"), m_inputGroup);
    m_lengthLabel->setObjectName(QStringLiteral("Label5"));
    m_lengthLabel->setBuddy(m_lengthEdit);
    layout.place(m_lengthLabel, 88, 36, 122, 17, 15, SansSerif);

    m_temperamentBox = new QComboBox(m_inputGroup);
    m_temperamentBox->setObjectName(QStringLiteral("ComboBox1"));
    m_temperamentBox->setEditable(false);
    for (const char* name : TemperamentNames)
        m_temperamentBox->addItem(QString::fromUtf8(name));
    m_temperamentBox->setAccessibleName(QStringLiteral("Stemming"));
    layout.place(m_temperamentBox, 16, 73, 169, 26, 15, SansSerif);

    m_temperamentLabel = new QLabel(QStringLiteral("Stemming "), m_inputGroup);
    m_temperamentLabel->setObjectName(QStringLiteral("Label6"));
    m_temperamentLabel->setBuddy(m_temperamentBox);
    layout.place(m_temperamentLabel, 193, 78, 61, 16, 15, SansSerif);

    m_modeGroup = new RadioGroup(QStringLiteral("Modus"),
                                 {QStringLiteral("Chromatisch"), QStringLiteral("Diatonisch")}, m_inputGroup);
    m_modeGroup->setObjectName(QStringLiteral("RadioGroup1"));
    for (int i = 0; i < m_modeGroup->count(); ++i)
        m_modeGroup->button(i)->setObjectName(QStringLiteral("RadioGroup1_item%1").arg(i));
    m_modeGroup->setItemIndex(0);
    layout.place(m_modeGroup, 320, 24, 161, 74, 15, SansSerif);

    auto makeButton = [&](QPushButton*& button, const char* name, const char* caption, int top) {
        button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        button->setAccessibleName(QString::fromUtf8(name));
        // A focused push button takes Enter as its click.
        button->setAutoDefault(true);
        layout.place(button, 528, top, 107, 25, 15, SansSerif);
    };
    makeButton(m_calculateButton, "Berekenen", "&Berekenen", 24);
    makeButton(m_printButton, "Afdrukken", "&Afdrukken", 64);
    makeButton(m_stopButton, "Stop", "&Stop", 113);

    m_defaultMarkerStrip = new ImageControl(this);
    m_defaultMarkerStrip->setObjectName(QStringLiteral("Image2"));
    m_defaultMarkerStrip->setAccessibleName(QStringLiteral("Standaard fretposities"));
    layout.place(m_defaultMarkerStrip, 16, 160, 502, 11);

    m_board = new ImageControl(this);
    m_board->setObjectName(QStringLiteral("Image1"));
    m_board->setAccessibleName(QStringLiteral("Toets"));
    m_board->setAccessibleDescription(QStringLiteral(
        "Diatonisch: linker muisknop voegt een fret toe, rechter muisknop verwijdert hem; "
        "met het toetsenbord kiezen de pijltjestoetsen een fret en zet de spatiebalk hem aan of uit"));
    // Reached by Tab only: a click switches a fret and leaves the focus
    // where it is; the focus shows in a ring around the board.
    m_board->setFocusPolicy(Qt::TabFocus);
    showFocusAround(m_board);
    m_board->setCursorColumn(0);
    m_board->installEventFilter(this);
    layout.place(m_board, 16, 176, 502, 52);

    m_octaveCheckBox = new QCheckBox(QStringLiteral(" Oktaaf"), this);
    m_octaveCheckBox->setObjectName(QStringLiteral("Oktaafcheckbox"));
    m_octaveCheckBox->setAccessibleName(QStringLiteral("Oktaaf"));
    m_octaveCheckBox->setChecked(false);
    m_octaveCheckBox->setEnabled(false);
    layout.place(m_octaveCheckBox, 533, 184, 96, 34, 15, SansSerif);

    m_addedFretStrip = new ImageControl(this);
    m_addedFretStrip->setObjectName(QStringLiteral("Image3"));
    m_addedFretStrip->setAccessibleName(QStringLiteral("Toegevoegde frets"));
    layout.place(m_addedFretStrip, 16, 233, 502, 8);

    m_centimetreLabel = new QLabel(QStringLiteral("Centimeter"), this);
    m_centimetreLabel->setObjectName(QStringLiteral("Label1"));
    layout.place(m_centimetreLabel, 120, 256, 80, 20, 16, SansSerif);

    m_inchLabel = new QLabel(QStringLiteral("Inch"), this);
    m_inchLabel->setObjectName(QStringLiteral("Label2"));
    layout.place(m_inchLabel, 464, 256, 30, 20, 16, SansSerif);

    auto makeList = [&](QPlainTextEdit*& memo, const char* name, const char* accessible, int left) {
        memo = new QPlainTextEdit(this);
        memo->setObjectName(QString::fromUtf8(name));
        memo->setAccessibleName(QString::fromUtf8(accessible));
        memo->setReadOnly(true);
        memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        memo->setFocusPolicy(Qt::StrongFocus);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setUndoRedoEnabled(false);
        layout.place(memo, left, 288, 297, 273, 16, QStringLiteral("Courier New"), true);
        // The longest line: two entries of 13 and a closing blank.
        layout.keepColumns(memo, 27);
    };
    makeList(m_centimetreList, "Memo1", "Fretafstanden in centimeter", 16);
    makeList(m_inchList, "Memo2", "Fretafstanden in inch", 336);

    // Keyboard focus order.
    QWidget* const focusChain[] = {
        m_calculateButton,      m_centimetreList,       m_inchList,   m_printButton,    m_stopButton,
        m_modeGroup->button(0), m_modeGroup->button(1), m_lengthEdit, m_temperamentBox, m_octaveCheckBox};
    for (size_t i = 1; i < std::size(focusChain); ++i)
        QWidget::setTabOrder(focusChain[i - 1], focusChain[i]);
    m_calculateButton->setFocus();

    m_lengthEdit->installEventFilter(this);
    connect(m_temperamentBox, &QComboBox::activated, this,
            [this](int) { guarded([this] { selectTemperament(); }); });
    connect(m_modeGroup, &RadioGroup::clicked, this, [this] { guarded([this] { selectMode(); }); });
    connect(m_calculateButton, &QPushButton::clicked, this,
            [this] { guarded([this] { resetAndListFrets(); }); });
    connect(m_printButton, &QPushButton::clicked, this, [this] { guarded([this] { printReport(); }); });
    connect(m_stopButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_board, &ImageControl::mouseDown, this,
            [this](Qt::MouseButton button, int x, int y) { guarded([&] { boardPressed(button, x, y); }); });
    qApp->installEventFilter(new ActivationWatcher(this, &m_activationDue));

    move(188, 66);
}

FretWindow::~FretWindow() = default;

void FretWindow::applyLayoutAndDefaults()
{
    m_layout->apply(screenPixelsPerInch());
    m_frets.DefaultsDrawn = false;
    m_temperamentBox->setCurrentIndex(0);
}

bool FretWindow::event(QEvent* e)
{
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && m_activationDue) {
        m_activationDue = false;
        guarded([this] { refreshOnActivation(); });
    }
    return result;
}

void FretWindow::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_activationDue = true;
}

bool FretWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_board && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End: moveBoardCursor(key->key()); return true;
        case Qt::Key_Space:
            m_board->setCursorColumn(m_board->cursorColumn());
            guarded([this] { toggleFretAtCursor(); });
            return true;
        default: break;
        }
    }
    if (watched == m_lengthEdit && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter in the scale length lists the frets and goes no further.
            guarded([this] { listFrets(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void FretWindow::refreshOnActivation()
{
    // The lists need no extra buffering: Qt paints every widget through a
    // back buffer already.
    m_boardRect.right = m_board->image().width() - 1;
    m_boardRect.bottom = m_board->image().height() - 1;
    m_frets.BoardPixelsPerCm = boardPixelsPerCm(m_board->image().width());
    resetAndListFrets();
    drawBoard();
    drawDefaultMarkers();
}

bool FretWindow::diatonicSelected() const { return m_modeGroup->itemIndex() == 1; }

int FretWindow::selectedTemperament() const { return temperamentIndex(m_temperamentBox->currentIndex()); }

FretWindowState FretWindow::currentState() const
{
    FretWindowState state;
    state.lengthText = m_lengthEdit->text();
    state.temperamentIndex = selectedTemperament();
    state.diatonic = diatonicSelected();
    for (int i = 0; i < FretTotal; ++i)
        state.enabledFrets[static_cast<size_t>(i)] = m_frets.FretEnabled[i] != 0;
    return state;
}

void FretWindow::resetAndListFrets()
{
    m_frets.Initfrets(diatonicSelected());
    listFrets();
}

void FretWindow::calculateFrets()
{
    if (m_lengthEdit->text().isEmpty())
        m_lengthEdit->setText(QStringLiteral("0"));
    long double length = 0;
    try {
        length = parseNumber(m_lengthEdit->text8(), decimalSeparator());
    } catch (const ConversionError&) {
        beep();
        showMessage(QStringLiteral("Verkeerd floating-point formaat"));
        m_lengthEdit->clear();
        return;
    }
    m_frets.Calculate(length, selectedTemperament());
}

void FretWindow::listFrets()
{
    // After a refused scale length the previous list is shown again.
    calculateFrets();
    UpdateLock lock(this);
    const FretListLines lines = fretListLines(m_frets, decimalSeparator());
    QStringList cm;
    QStringList inch;
    for (const std::string& line : lines.centimetres)
        cm << QString::fromStdString(line);
    for (const std::string& line : lines.inches)
        inch << QString::fromStdString(line);
    m_centimetreList->setPlainText(cm.join(QLatin1Char('\n')));
    m_inchList->setPlainText(inch.join(QLatin1Char('\n')));
    m_centimetreList->moveCursor(QTextCursor::Start);
    m_inchList->moveCursor(QTextCursor::Start);
}

void FretWindow::selectTemperament()
{
    listFrets();
    drawBoard();
}

void FretWindow::selectMode()
{
    m_octaveCheckBox->setEnabled(diatonicSelected());
    resetAndListFrets();
    drawBoard();
}

void FretWindow::printReport()
{
    FretReportInput input;
    input.lengthText = m_lengthEdit->text().toStdString();
    input.diatonic = m_frets.DiatonicMode;
    input.temperament =
        m_temperamentBox->itemText(std::max(0, m_temperamentBox->currentIndex())).toStdString();
    input.centimetreLines = textLines(m_centimetreList->toPlainText().toStdString());
    input.inchLines = textLines(m_inchList->toPlainText().toStdString());
    printFretReport(this, input);
}

QColor FretWindow::buttonFace() const { return palette().color(QPalette::Button); }
QColor FretWindow::buttonShadow() const { return palette().color(QPalette::Dark); }
QColor FretWindow::buttonHighlight() const { return palette().color(QPalette::Light); }

void FretWindow::drawBoard()
{
    const int t = selectedTemperament();
    const Rect& r = m_boardRect;
    // Clears all red dots.
    m_addedFretStrip->fillRect(0, 0, std::max(502, m_addedFretStrip->image().width()),
                               std::max(9, m_addedFretStrip->image().height()), buttonFace());
    m_board->fillRect(r.left, r.top, r.right + 2, r.bottom + 1, buttonFace());
    // Lit from the top left.
    m_board->line(r.left, r.top, r.right, r.top, buttonHighlight());
    m_board->line(r.left, r.top, r.left, r.bottom, buttonHighlight());
    m_board->line(r.left, r.bottom, r.right, r.bottom, buttonShadow(), 2);
    m_board->line(r.right, r.top, r.right, r.bottom, buttonShadow(), 2);
    for (const BoardFret& fret : boardFrets(m_frets, t, diatonicSelected())) {
        drawFret(fret.x);
        if (fret.added)
            drawAddedFretMarker(fret.x);
    }
}

void FretWindow::drawFret(int x)
{
    m_board->line(x, m_boardRect.top + 1, x, m_boardRect.bottom - 2, buttonHighlight());
    m_board->line(x + 1, m_boardRect.top + 1, x + 1, m_boardRect.bottom - 2, buttonShadow());
}

void FretWindow::drawAddedFretMarker(int x) { m_addedFretStrip->ellipse(x - 2, 0, x + 2, 5, Red); }

void FretWindow::drawDefaultMarkers()
{
    if (m_frets.DefaultsDrawn)
        return;
    // Until a scale length has converted the pixel table holds nothing; it
    // stays open and the markers wait for a later activation.
    if (!m_frets.hasResults())
        return;
    m_defaultMarkerStrip->fillRect(0, 0, std::max(502, m_defaultMarkerStrip->image().width()),
                                   std::max(12, m_defaultMarkerStrip->image().height()), buttonFace());
    for (const DefaultMarker& m : defaultMarkers(m_frets)) {
        if (m.octave)
            drawDefaultMarker(m.x, Red, Maroon);
        else
            drawDefaultMarker(m.x, buttonHighlight(), buttonShadow());
    }
    m_frets.DefaultsDrawn = true;
}

void FretWindow::drawDefaultMarker(int x, const QColor& first, const QColor& second)
{
    m_defaultMarkerStrip->line(x, 0, x, 10, first);
    m_defaultMarkerStrip->line(x + 1, 0, x + 1, 10, second);
}

std::vector<int> FretWindow::boardCursorStops() const
{
    // One stop in every zone a click can fall in: left of the first fret
    // line and just right of each line, as the mouse zones run.
    std::vector<int> stops{0};
    const int width = m_board->image().width();
    const int t = selectedTemperament();
    if (t < 0 || t >= TemperamentCount)
        return stops;
    for (int j = 0; j < FretTotal; ++j) {
        const int x = static_cast<int>(m_frets.FretPixels[t][j]) + 1;
        if (x > 0 && x < width)
            stops.push_back(x);
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

void FretWindow::moveBoardCursor(int key)
{
    const std::vector<int> stops = boardCursorStops();
    const int at = m_board->cursorColumn();
    auto next = std::upper_bound(stops.begin(), stops.end(), at);
    int x = stops.front();
    if (key == Qt::Key_End)
        x = stops.back();
    else if (key == Qt::Key_Right)
        x = next == stops.end() ? stops.back() : *next;
    else if (key == Qt::Key_Left) {
        auto here = std::lower_bound(stops.begin(), stops.end(), at);
        x = here == stops.begin() ? stops.front() : *std::prev(here);
    }
    m_board->setCursorColumn(x);
}

void FretWindow::toggleFretAtCursor()
{
    if (m_board->cursorColumn() < 0)
        m_board->setCursorColumn(0);
    const int x = m_board->cursorColumn();
    // Exactly a mouse press at the cursor: the right button where the zone's
    // fret is on and may go, else the left.
    const int d = clickDegree(m_frets, selectedTemperament(), x);
    const bool removable = m_frets.FretEnabled[d] == 1 && DiatonicPattern[d] == 0;
    boardPressed(removable ? Qt::RightButton : Qt::LeftButton, x, 0);
}

void FretWindow::boardPressed(Qt::MouseButton button, int x, int /*y*/)
{
    BoardButton which = BoardButton::Other;
    if (button == Qt::LeftButton)
        which = BoardButton::Left;
    else if (button == Qt::RightButton)
        which = BoardButton::Right;
    else if (button == Qt::MiddleButton)
        which = BoardButton::Middle;
    if (boardClick(m_frets, diatonicSelected(), selectedTemperament(), which, x,
                   m_octaveCheckBox->isChecked())) {
        drawBoard();
        listFrets();
    }
}

}  // namespace mensurio
