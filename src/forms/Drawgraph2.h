#pragma once
#include <QWidget>

class TGrafiekForm : public QWidget {
    Q_OBJECT
public:
    explicit TGrafiekForm(QWidget* parent = nullptr);
    void FormCreate();
};
