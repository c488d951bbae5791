// The tension bars of a string set: one bar per string, its height by
// tension, red above the breaking load.
#pragma once
#include <QWidget>
#include <vector>

namespace mensurio {

class TensionBars : public QWidget {
    Q_OBJECT
public:
    explicit TensionBars(QWidget* parent = nullptr);
    struct Bar {
        double kg = 0;  // 0 for a string that did not compute
        bool overload = false;
    };
    void setBars(const std::vector<Bar>& bars);
    const std::vector<Bar>& bars() const { return m_bars; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<Bar> m_bars;
};

}  // namespace mensurio
