#include "ui/windows/aboutbox.h"

#include "ui/help/help.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/programicon.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace mensurio {

// An image control: the program icon stretched to the control. The icon is
// drawn when first painted or asked for, at the size set by the creation
// step, so start-up does not pay for drawing it.
class IconImage : public QWidget {
public:
    explicit IconImage(QWidget* parent) : QWidget(parent) {}
    void setPicturePixels(int pixels)
    {
        m_pixels = pixels;
        m_picture = QImage();
        update();
    }
    QImage picture() const
    {
        if (m_picture.isNull() && m_pixels > 0)
            m_picture = programIconImage(m_pixels);
        return m_picture;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage shown = picture();
        if (shown.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), shown);
    }

private:
    int m_pixels = 0;
    mutable QImage m_picture;
};

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_layout(this, FormInfo{120, 16, QStringLiteral("MS Sans Serif"), 14, ScalingKind::Standard}, 220, 185)
{
    addHelpKey(this, QStringLiteral("over-mensurio.html"));
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(applicationTitle());
    setModal(true);
    setSizeGripEnabled(false);

    // A one-pixel sunken box: the outer bevel lowered, the inner one raised,
    // in the colours of its parent.
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_panel->setLineWidth(1);
    m_panel->setMidLineWidth(0);
    m_layout.place(m_panel, 14, 10, 193, 111);

    m_programIcon = new IconImage(m_panel);
    m_programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    m_programIcon->setAccessibleName(tr("Programmapictogram: een gele elektrische gitaar"));
    m_layout.place(m_programIcon, 17, 37, 39, 39);

    auto makeLabel = [this](const QString& name, const QString& text, int left, int top, int width) {
        auto* label = new QLabel(text, m_panel);
        label->setObjectName(name);
        label->setAccessibleName(text);
        m_layout.place(label, left, top, width, 16);
        return label;
    };
    m_productNameLabel = makeLabel(QStringLiteral("ProductName"), QStringLiteral("Mensurio"), 72, 20, 86);
    m_versionLabel = makeLabel(QStringLiteral("Version"), QStringLiteral("Version 0.9"), 72, 47, 66);
    m_copyrightLabel = makeLabel(QStringLiteral("Copyright"), QStringLiteral("© Mensurio"), 72, 74, 88);
    // The whole licence sentence is too long for the box's fixed size: the
    // panel shows the licence's short name, its tooltip and accessible name
    // the sentence.
    const QString licence = tr("Mensurio is vrije software onder de GNU General Public License, versie 3 of "
                               "later (GPL-3.0-or-later).");
    m_licenceLabel = makeLabel(QStringLiteral("Licence"), QStringLiteral("GPL-3.0-or-later"), 72, 92, 118);
    m_licenceLabel->setAccessibleName(licence);
    m_licenceLabel->setToolTip(licence);
    m_panel->setToolTip(licence);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setAccessibleName(QStringLiteral("OK"));
    m_okButton->setDefault(true);
    m_layout.place(m_okButton, 66, 134, 92, 30);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutBox::~AboutBox() = default;

void AboutBox::applyLayoutAndDefaults()
{
    m_layout.apply(screenPixelsPerInch());
    // The picture drawn at the control's size, so it stays sharp.
    const int side = std::max(m_programIcon->width(), m_programIcon->height());
    const qreal ratio = devicePixelRatioF();
    m_programIcon->setPicturePixels(qRound(side * ratio));
}

QImage AboutBox::programIconPicture() const { return m_programIcon->picture(); }

void AboutBox::setVisible(bool visible)
{
    // Before the dialog's own positioning, which would centre it on its
    // owner only the first time.
    if (visible && !isVisible())
        centreOnScreen();
    QDialog::setVisible(visible);
}

void AboutBox::centreOnScreen()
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
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                        f.bottom() - g.bottom());
    };
    QMargins frame = marginsOf(this);
    if (frame.isNull() && owner && owner->isVisible())
        frame = marginsOf(owner->window());
    QRect target(QPoint(), size().grownBy(frame));
    target.moveCenter(screen->geometry().center());
    move(target.topLeft());
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close this window; Enter presses OK.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_okButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace mensurio
