#include "forms/About2.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {}

void TAboutBox::FormCreate() {}
