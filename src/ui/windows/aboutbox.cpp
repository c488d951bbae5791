#include "ui/windows/aboutbox.h"

#include "ui/shell/appsettings.h"
#include "ui/shell/programicon.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// An image control: its picture stretched to the control.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent) : QWidget(parent) {}
    void setPicture(const QImage& picture)
    {
        m_picture = picture;
        update();
    }
    QImage picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    }

private:
    QImage m_picture;
};

}  // namespace

TBevelPanel::TBevelPanel(QWidget* parent) : QWidget(parent) {}

void TBevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    // Each bevel: a one-pixel frame, one colour on the top and left edges,
    // the other on the bottom and right edges.
    auto bevel = [&painter](QRect r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        painter.setPen(bottomRight);
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    };
    const QRect outer = rect();
    bevel(outer, shadow, highlight);                         // lowered
    bevel(outer.adjusted(1, 1, -1, -1), highlight, shadow);  // raised
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_layout(this, mensurio::FormInfo{120, 16, QStringLiteral("MS Sans Serif"), 14,
                                        mensurio::ScalingKind::Standard},
               220, 185)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(mensurio::applicationTitle());
    setModal(true);
    setSizeGripEnabled(false);

    Panel1 = new TBevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    m_layout.place(Panel1, 14, 10, 193, 111);

    auto* image = new TImage(Panel1);
    image->setObjectName(QStringLiteral("ProgramIcon"));
    image->setAccessibleName(QStringLiteral("Programmapictogram: een gele elektrische gitaar"));
    m_layout.place(image, 17, 37, 39, 39);
    ProgramIcon = image;

    auto makeLabel = [this](const QString& name, const QString& text, int left, int top, int width) {
        auto* label = new QLabel(text, Panel1);
        label->setObjectName(name);
        label->setAccessibleName(text);
        m_layout.place(label, left, top, width, 16);
        return label;
    };
    ProductName = makeLabel(QStringLiteral("ProductName"), QStringLiteral("Mensurio"), 72, 20, 86);
    Version = makeLabel(QStringLiteral("Version"), QStringLiteral("Version 0.9"), 72, 47, 66);
    Copyright = makeLabel(QStringLiteral("Copyright"), QStringLiteral("© Mensurio"), 72, 74, 88);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setAccessibleName(QStringLiteral("OK"));
    OKButton->setDefault(true);
    m_layout.place(OKButton, 66, 134, 92, 30);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::FormCreate()
{
    m_layout.apply(mensurio::screenPixelsPerInch());
    // The picture drawn at the control's size, so it stays sharp.
    const int side = std::max(ProgramIcon->width(), ProgramIcon->height());
    const qreal ratio = devicePixelRatioF();
    static_cast<TImage*>(ProgramIcon)->setPicture(mensurio::programIconImage(qRound(side * ratio)));
}

QImage TAboutBox::programIconPicture() const
{
    return static_cast<const TImage*>(ProgramIcon)->picture();
}

void TAboutBox::setVisible(bool visible)
{
    // Before the dialog's own positioning, which would centre it on its
    // owner only the first time.
    if (visible && !isVisible())
        centreOnScreen();
    QDialog::setVisible(visible);
}

void TAboutBox::centreOnScreen()
{
    const QWidget* owner = parentWidget();
    QScreen* screen = owner ? owner->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is known only once the window was shown; before that, the
    // owner's frame is the best estimate of it.
    auto marginsOf = [](const QWidget* w) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    QMargins frame = marginsOf(this);
    if (frame.isNull() && owner && owner->isVisible())
        frame = marginsOf(owner->window());
    QRect target(QPoint(), size().grownBy(frame));
    target.moveCenter(screen->geometry().center());
    move(target.topLeft());
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close this window; Enter presses OK.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    OKButton->setFocus(Qt::OtherFocusReason);
}
