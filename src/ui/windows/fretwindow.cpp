#include "ui/windows/fretwindow.h"

#include "ui/shell/appsettings.h"
#include "ui/shell/formlayout.h"
#include "core/numericfield.h"
#include "ui/shell/seams.h"
#include "ui/widgets/widgets.h"
#include "ui/print/reports.h"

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

#include <algorithm>
#include <cmath>

using namespace mensurio;

namespace mensurio {

// --- ImageControl ----------------------------------------------------------------

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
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
    const QRgb rgb = colour.rgb();
    for (int y = y0; y < y1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(row + x0, row + x1, rgb);
    }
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
        update();
    }
}

void ImageControl::ellipse(int left, int top, int right, int bottom, const QColor& colour)
{
    // Every pixel of the box whose centre lies inside the inscribed ellipse.
    if (right <= left || bottom <= top)
        return;
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    for (int y = top; y < bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        for (int x = left; x < right; ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            if (dx * dx + dy * dy <= 1.0)
                fillRect(x, y, x + 1, y + 1, colour);
        }
    }
}

void ImageControl::paintEvent(QPaintEvent*)
{
    syncSize();
    QPainter p(this);
    p.drawImage(0, 0, m_image);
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

}  // namespace mensurio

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

TFretsForm::TFretsForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FretsForm"));
    setWindowTitle(QStringLiteral("Fretafstanden in cm en Inch"));
    // Fixed border, system menu with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    m_layout = std::make_unique<FormLayout>(
        this, FormInfo{96, 16, SansSerif, 14, ScalingKind::Standard}, 651, 580);
    FormLayout& layout = *m_layout;

    GroupBox1 = new QGroupBox(QStringLiteral("Invoer"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    layout.place(GroupBox1, 16, 16, 497, 122, 15, SansSerif);

    Edit1 = new NumericEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The start text in the locale's form, so that it converts as it stands.
    Edit1->setText(QStringLiteral("64") + QLatin1Char(decimalSeparator()) + QStringLiteral("8"));
    Edit1->setAccessibleName(QStringLiteral("Mensuurlengte in cm"));
    layout.place(Edit1, 16, 33, 65, 26, 15, SansSerif);

    Label5 = new QLabel(QStringLiteral("Mensuurlengte in cm"), GroupBox1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setBuddy(Edit1);
    layout.place(Label5, 88, 36, 122, 17, 15, SansSerif);

    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    for (const char* name : TemperamentNames)
        ComboBox1->addItem(QString::fromUtf8(name));
    ComboBox1->setAccessibleName(QStringLiteral("Stemming"));
    layout.place(ComboBox1, 16, 73, 169, 26, 15, SansSerif);

    Label6 = new QLabel(QStringLiteral("Stemming "), GroupBox1);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setBuddy(ComboBox1);
    layout.place(Label6, 193, 78, 61, 16, 15, SansSerif);

    RadioGroup1 = new RadioGroup(QStringLiteral("Modus"),
                                 {QStringLiteral("Chromatisch"), QStringLiteral("Diatonisch")}, GroupBox1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    for (int i = 0; i < RadioGroup1->count(); ++i)
        RadioGroup1->button(i)->setObjectName(QStringLiteral("RadioGroup1_item%1").arg(i));
    RadioGroup1->setItemIndex(0);
    layout.place(RadioGroup1, 320, 24, 161, 74, 15, SansSerif);

    auto makeButton = [&](QPushButton*& button, const char* name, const char* caption, int top) {
        button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
        button->setAccessibleName(QString::fromUtf8(name));
        // A focused push button takes Enter as its click.
        button->setAutoDefault(true);
        layout.place(button, 528, top, 107, 25, 15, SansSerif);
    };
    makeButton(Berekenen, "Berekenen", "&Berekenen", 24);
    makeButton(Afdrukken, "Afdrukken", "&Afdrukken", 64);
    makeButton(Stop, "Stop", "&Stop", 113);

    Image2 = new ImageControl(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAccessibleName(QStringLiteral("Standaard fretposities"));
    layout.place(Image2, 16, 160, 502, 11);

    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Toets"));
    Image1->setAccessibleDescription(
        QStringLiteral("Diatonisch: linker muisknop voegt een fret toe, rechter muisknop verwijdert hem"));
    layout.place(Image1, 16, 176, 502, 52);

    Oktaafcheckbox = new QCheckBox(QStringLiteral(" Oktaaf"), this);
    Oktaafcheckbox->setObjectName(QStringLiteral("Oktaafcheckbox"));
    Oktaafcheckbox->setAccessibleName(QStringLiteral("Oktaaf"));
    Oktaafcheckbox->setChecked(false);
    Oktaafcheckbox->setEnabled(false);
    layout.place(Oktaafcheckbox, 533, 184, 96, 34, 15, SansSerif);

    Image3 = new ImageControl(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setAccessibleName(QStringLiteral("Toegevoegde frets"));
    layout.place(Image3, 16, 233, 502, 8);

    Label1 = new QLabel(QStringLiteral("Centimeter"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout.place(Label1, 120, 256, 80, 20, 16, SansSerif);

    Label2 = new QLabel(QStringLiteral("Inch"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout.place(Label2, 464, 256, 30, 20, 16, SansSerif);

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
    };
    makeList(Memo1, "Memo1", "Fretafstanden in centimeter", 16);
    makeList(Memo2, "Memo2", "Fretafstanden in inch", 336);

    // Keyboard focus order.
    QWidget::setTabOrder(Berekenen, Memo1);
    QWidget::setTabOrder(Memo1, Memo2);
    QWidget::setTabOrder(Memo2, Afdrukken);
    QWidget::setTabOrder(Afdrukken, Stop);
    QWidget::setTabOrder(Stop, RadioGroup1->button(0));
    QWidget::setTabOrder(RadioGroup1->button(0), RadioGroup1->button(1));
    QWidget::setTabOrder(RadioGroup1->button(1), Edit1);
    QWidget::setTabOrder(Edit1, ComboBox1);
    QWidget::setTabOrder(ComboBox1, Oktaafcheckbox);
    Berekenen->setFocus();

    Edit1->installEventFilter(this);
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { guarded([this] { ComboBox1Change(); }); });
    connect(RadioGroup1, &RadioGroup::clicked, this, [this] { guarded([this] { RadioGroup1Click(); }); });
    connect(Berekenen, &QPushButton::clicked, this, [this] { guarded([this] { BerekenenClick(); }); });
    connect(Afdrukken, &QPushButton::clicked, this, [this] { guarded([this] { AfdrukkenClick(); }); });
    connect(Stop, &QPushButton::clicked, this, [this] { guarded([this] { StopClick(); }); });
    connect(Image1, &ImageControl::mouseDown, this, [this](Qt::MouseButton button, int x, int y) {
        guarded([&] { Image1MouseDown(button, x, y); });
    });
    qApp->installEventFilter(new ActivationWatcher(this, &m_activationDue));

    move(188, 66);
}

TFretsForm::~TFretsForm() = default;

void TFretsForm::FormCreate()
{
    m_layout->apply(screenPixelsPerInch());
    m_frets.DefaultsDrawn = false;
    ComboBox1->setCurrentIndex(0);
}

bool TFretsForm::event(QEvent* e)
{
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && m_activationDue) {
        m_activationDue = false;
        guarded([this] { FormActivate(); });
    }
    return result;
}

void TFretsForm::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_activationDue = true;
}

bool TFretsForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Edit1 && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            char ch = 13;
            guarded([&] { Edit1KeyPress(ch); });
            return ch == 0;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TFretsForm::FormActivate()
{
    // The lists need no extra buffering: Qt paints every widget through a
    // back buffer already.
    BoardRect.right = Image1->image().width() - 1;
    BoardRect.bottom = Image1->image().height() - 1;
    m_frets.BoardPixelsPerCm = boardPixelsPerCm(Image1->image().width());
    Printfrets();
    tekentoets();
    tekendefaults();
}

bool TFretsForm::diatonicSelected() const
{
    return RadioGroup1->itemIndex() == 1;
}

int TFretsForm::selectedTemperament() const
{
    return temperamentIndex(ComboBox1->currentIndex());
}

void TFretsForm::Printfrets()
{
    m_frets.Initfrets(diatonicSelected());
    Print();
}

void TFretsForm::Calculate()
{
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("0"));
    long double length = 0;
    try {
        length = parseNumber(Edit1->text8(), decimalSeparator());
    } catch (const ConversionError&) {
        beep();
        showMessage(QStringLiteral("Verkeerd floating-point formaat"));
        Edit1->clear();
        return;
    }
    m_frets.Calculate(length, selectedTemperament());
}

void TFretsForm::Print()
{
    // After a refused scale length the previous list is shown again.
    Calculate();
    UpdateLock lock(this);
    const FretListLines lines = fretListLines(m_frets, decimalSeparator());
    QStringList cm;
    QStringList inch;
    for (const std::string& line : lines.centimetres)
        cm << QString::fromStdString(line);
    for (const std::string& line : lines.inches)
        inch << QString::fromStdString(line);
    Memo1->setPlainText(cm.join(QLatin1Char('\n')));
    Memo2->setPlainText(inch.join(QLatin1Char('\n')));
    Memo1->moveCursor(QTextCursor::Start);
    Memo2->moveCursor(QTextCursor::Start);
}

void TFretsForm::Edit1KeyPress(char& Key)
{
    if (Key == 13) {
        Key = 0;
        Print();
    }
}

void TFretsForm::ComboBox1Change()
{
    Print();
    tekentoets();
}

void TFretsForm::RadioGroup1Click()
{
    Oktaafcheckbox->setEnabled(diatonicSelected());
    Printfrets();
    tekentoets();
}

void TFretsForm::BerekenenClick()
{
    Printfrets();
}

void TFretsForm::StopClick()
{
    close();
}

void TFretsForm::AfdrukkenClick()
{
    mensurio::printFretReport(this, Edit1->text(), m_frets.DiatonicMode,
                              ComboBox1->itemText(std::max(0, ComboBox1->currentIndex())),
                              mensurio::textLines(Memo1->toPlainText()),
                              mensurio::textLines(Memo2->toPlainText()));
}

QColor TFretsForm::buttonFace() const { return palette().color(QPalette::Button); }
QColor TFretsForm::buttonShadow() const { return palette().color(QPalette::Dark); }
QColor TFretsForm::buttonHighlight() const { return palette().color(QPalette::Light); }

void TFretsForm::tekentoets()
{
    const int t = selectedTemperament();
    const Rect& r = BoardRect;
    // Clears all red dots.
    Image3->fillRect(0, 0, std::max(502, Image3->image().width()), std::max(9, Image3->image().height()),
                     buttonFace());
    Image1->fillRect(r.left, r.top, r.right + 2, r.bottom + 1, buttonFace());
    // Lit from the top left.
    Image1->line(r.left, r.top, r.right, r.top, buttonHighlight());
    Image1->line(r.left, r.top, r.left, r.bottom, buttonHighlight());
    Image1->line(r.left, r.bottom, r.right, r.bottom, buttonShadow(), 2);
    Image1->line(r.right, r.top, r.right, r.bottom, buttonShadow(), 2);
    for (const BoardFret& fret : boardFrets(m_frets, t, diatonicSelected())) {
        tekenfret(fret.x);
        if (fret.added)
            tekenfretmarker(fret.x);
    }
}

void TFretsForm::tekenfret(int x)
{
    Image1->line(x, BoardRect.top + 1, x, BoardRect.bottom - 2, buttonHighlight());
    Image1->line(x + 1, BoardRect.top + 1, x + 1, BoardRect.bottom - 2, buttonShadow());
}

void TFretsForm::tekenfretmarker(int x)
{
    Image3->ellipse(x - 2, 0, x + 2, 5, Red);
}

void TFretsForm::tekendefaults()
{
    if (m_frets.DefaultsDrawn)
        return;
    // Until a scale length has converted the pixel table holds nothing; it
    // stays open and the markers wait for a later activation.
    if (!m_frets.hasResults())
        return;
    Image2->fillRect(0, 0, std::max(502, Image2->image().width()), std::max(12, Image2->image().height()),
                     buttonFace());
    for (const DefaultMarker& m : defaultMarkers(m_frets)) {
        if (m.octave)
            tekendefaultmarker(m.x, Red, Maroon);
        else
            tekendefaultmarker(m.x, buttonHighlight(), buttonShadow());
    }
    m_frets.DefaultsDrawn = true;
}

void TFretsForm::tekendefaultmarker(int x, const QColor& first, const QColor& second)
{
    Image2->line(x, 0, x, 10, first);
    Image2->line(x + 1, 0, x + 1, 10, second);
}

void TFretsForm::Image1MouseDown(Qt::MouseButton Button, int X, int /*Y*/)
{
    BoardButton button = BoardButton::Other;
    if (Button == Qt::LeftButton)
        button = BoardButton::Left;
    else if (Button == Qt::RightButton)
        button = BoardButton::Right;
    else if (Button == Qt::MiddleButton)
        button = BoardButton::Middle;
    if (boardClick(m_frets, diatonicSelected(), selectedTemperament(), button, X, Oktaafcheckbox->isChecked())) {
        tekentoets();
        Print();
    }
}
