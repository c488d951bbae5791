#pragma once
#include <QMainWindow>

class TInvoerForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TInvoerForm(QWidget* parent = nullptr);
    void FormCreate();
};
