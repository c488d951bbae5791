// The program's four windows, created once at start-up in a fixed order and
// kept until the program ends.
#pragma once

class TInvoerForm;
class TFretsForm;
class TGrafiekForm;
class TAboutBox;

namespace mensurio {

// Creates main, fret, chart and About window in that order; each runs its
// creation handler (an error there is reported and creation goes on).
void createWindows();
// Deletes them again (tests create a fresh set per case).
void destroyWindows();

}  // namespace mensurio

extern TInvoerForm* InvoerForm;
extern TFretsForm* FretsForm;
extern TGrafiekForm* GrafiekForm;
extern TAboutBox* AboutBox;
