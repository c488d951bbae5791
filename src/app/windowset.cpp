#include "app/windowset.h"

#include "app/seams.h"
#include "forms/About2.h"
#include "forms/Drawgraph2.h"
#include "forms/Frets2.h"
#include "forms/Invoer2.h"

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
