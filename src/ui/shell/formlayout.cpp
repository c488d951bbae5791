#include "ui/shell/formlayout.h"

#include "ui/shell/appsettings.h"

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

void FormLayout::place(QWidget* control, int left, int top, int width, int height,
                       int ownFontPixels, const QString& face, bool bold)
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
    const WindowGeometry stored = storedFromDesign(m_design, m_info.storedPpi,
                                                   m_info.storedTextHeight, m_info.storedFontPixels);
    m_result = scaledForScreen(stored, m_info.storedPpi, m_info.storedTextHeight, m_info.kind,
                               screenPpi);

    m_client->setFont(makeFont(m_info.fontFace, m_result.fontPixels));
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        const ControlGeometry& g = m_result.controls[static_cast<size_t>(i)];
        if (g.fontPixels)
            e.widget->setFont(makeFont(e.face.isEmpty() ? m_info.fontFace : e.face, g.fontPixels, e.bold));
    }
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

}  // namespace mensurio
