// The main window: the string calculator. It holds the five quantities of one
// string as text fields, the lists values can be picked from, the mode list
// that says which quantity is computed, and the output group.
#pragma once
// The controls' classes are complete here: other windows and the report
// read and write the fields directly.
#include "ui/widgets/widgets.h"
#include "core/pitch.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace mensurio {
class FormLayout;
}  // namespace mensurio

class TInvoerForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TInvoerForm(QWidget* parent = nullptr);
    ~TInvoerForm() override;

    // Creation step: scaling, the tension preset into Kg, the diameter read
    // into DiameterValue, the note list. May throw (the steps after the
    // failing one are then left undone).
    void FormCreate();

    // --- Calculation (each may throw ConversionError or MathError) ---------
    void BerekenenClick();       // the calculation request
    void BerekenSpanning();      // mode 0: tension, pounds, breaking load, percentage
    void BerekenDikte();         // mode 1: diameter
    void BerekenFrequentie();    // mode 2: frequency
    void BerekenLengte();        // mode 3: vibrating length
    void BerekenGewicht();       // mode 4: density

    // --- Picks and switches ------------------------------------------------
    void NotenClick();
    void OctaveUpClick();
    void OctaveDownClick();
    void SpanningClick();
    void ModusClick();
    void cminchgroupClick();
    void SnaartypeClick();

    // --- Buttons -----------------------------------------------------------
    void GrafiekButtonClick();
    void Button1Click();
    void StopClick();
    void PrintButtonClick();

    // Key preview: a carriage return is consumed (key set to 0) and runs a
    // calculation; every other key passes unchanged.
    void FormKeyPress(char& key);

    // --- Main menu ---------------------------------------------------------
    // MainMenu1 with its image list and handlers is built by Invoer2Menu.cpp,
    // called where the constructor says so. The window keeps its fixed size
    // when the menu bar is added above the client area.

    // --- State shared between calculations ----------------------------------
    // The diameter last read or converted, in the unit of cminchgroup.
    double DiameterValue = 0;
    // NoteFrequencies and OctaveCounter: the note list at its octave position.
    mensurio::NoteTable Notes;

    // --- Controls, named as in the window's layout ----------------------------
    QWidget* ClientArea = nullptr;   // the window's client area (central widget)

    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* Stringlength = nullptr;
    mensurio::NumericEdit* lengte = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* diktebox = nullptr;
    mensurio::NumericEdit* cminchbox = nullptr;
    QLabel* Diktelabel = nullptr;
    mensurio::RadioGroup* cminchgroup = nullptr;
    QGroupBox* Tension = nullptr;
    mensurio::NumericEdit* Kg = nullptr;
    QLabel* Label2 = nullptr;
    mensurio::RadioGroup* Spanning = nullptr;
    QPushButton* GrafiekButton = nullptr;
    QGroupBox* Freqbox = nullptr;
    mensurio::NumericEdit* Frequentie = nullptr;
    QLabel* Label5 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label3 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    mensurio::RadioGroup* noten = nullptr;
    QGroupBox* Gewicht = nullptr;
    mensurio::NumericEdit* kgm = nullptr;
    QLabel* Label4 = nullptr;
    mensurio::RadioGroup* Snaartype = nullptr;
    mensurio::RadioGroup* Modus = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* mmlabel = nullptr;
    QLineEdit* mm = nullptr;
    QLabel* cmlabel = nullptr;
    QLineEdit* Inch = nullptr;
    QLabel* Inchlabel = nullptr;
    QLineEdit* percentage = nullptr;
    QLabel* PercentLabel = nullptr;
    QLabel* breekpuntlabel = nullptr;
    QLineEdit* breekpuntbox = nullptr;
    QLabel* brpkglabel = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Berekenen = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* Stop = nullptr;

    // Places the controls and scales the window (FormCreate applies it).
    mensurio::FormLayout& formLayout() { return *m_layout; }

    // The octave buttons' glyphs: 16 x 16, black outline, transparent.
    static QPixmap arrowGlyph(bool up);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void setTabOrders();
    void connectHandlers();
    void updateAccessibleNames();
    void setPercentageRed(bool red);
    void showOther(QWidget* window);

    std::unique_ptr<mensurio::FormLayout> m_layout;
    bool m_centred = false;
};
