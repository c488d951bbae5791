#include "ui/shell/formlayout.h"

#include "ui/shell/appsettings.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace mensurio {

FormLayout::FormLayout(QWidget* client, const FormInfo& info, int clientWidth, int clientHeight)
    : m_client(client), m_info(info)
{
    m_design.clientWidth = clientWidth;
    m_design.clientHeight = clientHeight;
    m_design.ppi = DesignPixelsPerInch;
}

void FormLayout::place(QWidget* control, int left, int top, int width, int height, int ownFontPixels,
                       const QString& face, bool bold)
{
    ControlGeometry g;
    g.name = control->objectName().toStdString();
    g.left = left;
    g.top = top;
    g.width = width;
    g.height = height;
    g.fontPixels = ownFontPixels;
    if (qobject_cast<QLabel*>(control))
        g.sizing = ControlSizing::AutoSizeLabel;
    else if (qobject_cast<QLineEdit*>(control))
        g.sizing = ControlSizing::EditHeight;
    m_design.controls.push_back(g);
    m_entries.append({control, face, bold});
    control->setGeometry(left, top, width, height);
}

void FormLayout::apply(int screenPpi)
{
    const WindowGeometry stored =
        storedFromDesign(m_design, m_info.storedPpi, m_info.storedTextHeight, m_info.storedFontPixels);
    m_result = scaledForScreen(stored, m_info.storedPpi, m_info.storedTextHeight, m_info.kind, screenPpi);

    const QVector<QFont> fonts = fontsAt(m_result, screenPpi);
    QVector<QFont> capped = fonts;
    if (screenPpi < DesignPixelsPerInch) {
        // Below the design resolution the rounding of the font steps can make
        // a text larger than at 120 ppi; it is kept to its 120 ppi height,
        // so that text never shrinks as the resolution grows.
        const WindowGeometry atDesign = scaledForScreen(stored, m_info.storedPpi, m_info.storedTextHeight,
                                                        m_info.kind, DesignPixelsPerInch);
        const QVector<QFont> design = fontsAt(atDesign, DesignPixelsPerInch);
        for (int i = 0; i < capped.size(); ++i) {
            const int cap = QFontMetrics(design[i]).height();
            while (capped[i].pixelSize() > 1 && QFontMetrics(capped[i]).height() > cap)
                capped[i].setPixelSize(capped[i].pixelSize() - 1);
        }
    }
    m_client->setFont(capped[0]);
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_result.controls[static_cast<size_t>(i)].fontPixels)
            m_entries[i].widget->setFont(capped[i + 1]);
    // Positions after the fonts, since edits and labels size from them.
    for (int i = 0; i < m_entries.size(); ++i) {
        QWidget* w = m_entries[i].widget;
        const ControlGeometry& g = m_result.controls[static_cast<size_t>(i)];
        int height = g.height;
        if (g.sizing == ControlSizing::EditHeight)
            height = QFontMetrics(w->font()).height() + 8;
        w->setGeometry(g.left, g.top, g.width, height);
        if (g.sizing == ControlSizing::AutoSizeLabel) {
            w->adjustSize();
            w->move(g.left, g.top);
        }
    }
    m_client->setFixedSize(m_result.clientWidth, m_result.clientHeight);
}

QVector<QFont> FormLayout::fontsAt(const WindowGeometry& g, int screenPpi) const
{
    // The window face's smallest size is as high as the window's text
    // height; nominal sizes below it come out at that height, as they did
    // with the original bitmap face. The stand-in face is sized so that its
    // line height matches, or every text and field would shrink.
    const int line = textHeight(screenPpi);
    QVector<QFont> fonts;
    fonts.append(makeFont(m_info.fontFace, g.fontPixels, false, line));
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        const ControlGeometry& c = g.controls[static_cast<size_t>(i)];
        const QString face = e.face.isEmpty() ? m_info.fontFace : e.face;
        const bool smallest = face == m_info.fontFace && c.fontPixels == g.fontPixels;
        fonts.append(c.fontPixels ? makeFont(face, c.fontPixels, e.bold, smallest ? line : 0) : QFont());
    }
    return fonts;
}

int FormLayout::textHeight(int screenPpi) const
{
    if (screenPpi <= 0)
        return m_info.storedTextHeight;
    // Measured after the load-time conversion, then taken through the
    // window's own scaling step.
    const int measured = mulDiv(m_info.storedTextHeight, screenPpi, m_info.storedPpi);
    if (screenPpi == DesignPixelsPerInch)
        return measured;
    return m_info.kind == ScalingKind::Chart ? mulDiv(measured, 123, 100)
                                             : mulDiv(measured, DesignPixelsPerInch, screenPpi);
}

}  // namespace mensurio
