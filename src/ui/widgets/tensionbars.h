// The tension bars of a string set: one bar per string, its height by
// tension, red above the breaking load, a wound string's bar hatched.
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
        double gramsPerM = 0;  // mass per length; 0 when not computed
        bool wound = false;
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
