#pragma once
#include <QWidget>

class TFretsForm : public QWidget {
    Q_OBJECT
public:
    explicit TFretsForm(QWidget* parent = nullptr);
    void FormCreate();
};
