// Fretmal's preview: the template drawing scaled to fit, over the sheets it
// tiles onto. It paints the core's drawing and tiling as they are given.
#pragma once
#include "core/frettemplate.h"

#include <QWidget>

#include <optional>

namespace mensurio {

// Paints the drawing scaled to fit, with the sheets it tiles over.
class TemplatePreview : public QWidget {
    Q_OBJECT
public:
    explicit TemplatePreview(QWidget* parent = nullptr);
    void show(const FretTemplate& drawing, const Tiling& tiling);
    void clear();
    // What it paints now; empty while the input cannot be drawn.
    const std::optional<FretTemplate>& drawing() const { return m_drawing; }
    int paintCount() const { return m_paints; }
    QSize sizeHint() const override { return {720, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<FretTemplate> m_drawing;
    Tiling m_tiling;
    int m_paints = 0;
};

}  // namespace mensurio
