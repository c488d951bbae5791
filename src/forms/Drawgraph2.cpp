#include "forms/Drawgraph2.h"

TGrafiekForm::TGrafiekForm(QWidget* parent) : QWidget(parent) {}

void TGrafiekForm::FormCreate() {}
