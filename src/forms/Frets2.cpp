#include "forms/Frets2.h"

TFretsForm::TFretsForm(QWidget* parent) : QWidget(parent) {}

void TFretsForm::FormCreate() {}
