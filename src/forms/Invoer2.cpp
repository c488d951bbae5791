#include "forms/Invoer2.h"

TInvoerForm::TInvoerForm(QWidget* parent) : QMainWindow(parent) {}

void TInvoerForm::FormCreate() {}
