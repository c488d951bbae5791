#include "ui/shell/windowset.h"

#include "ui/shell/seams.h"
#include "ui/windows/aboutbox.h"
#include "ui/windows/chartwindow.h"
#include "ui/windows/fretwindow.h"
#include "ui/windows/mainwindow.h"

TInvoerForm* InvoerForm = nullptr;
TFretsForm* FretsForm = nullptr;
TGrafiekForm* GrafiekForm = nullptr;
TAboutBox* AboutBox = nullptr;

namespace mensurio {

void createWindows()
{
    InvoerForm = new TInvoerForm();
    guarded([] { InvoerForm->FormCreate(); });
    FretsForm = new TFretsForm();
    guarded([] { FretsForm->FormCreate(); });
    GrafiekForm = new TGrafiekForm();
    guarded([] { GrafiekForm->FormCreate(); });
    AboutBox = new TAboutBox(InvoerForm);
    guarded([] { AboutBox->FormCreate(); });
}

void destroyWindows()
{
    delete AboutBox;
    AboutBox = nullptr;
    delete GrafiekForm;
    GrafiekForm = nullptr;
    delete FretsForm;
    FretsForm = nullptr;
    delete InvoerForm;
    InvoerForm = nullptr;
}

}  // namespace mensurio
