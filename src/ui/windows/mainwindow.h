// The main window: the string calculator. It holds the five quantities of one
// string as text fields, the lists values can be picked from, the mode list
// that says which quantity is computed, and the output group.
#pragma once
#include "core/pitch.h"
#include "core/stringphysics.h"

#include <QMainWindow>
#include <QPixmap>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace mensurio {

class FormLayout;
class NumericEdit;
class RadioGroup;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Creation step: scaling, the tension preset into the tension field, the
    // diameter read into diameterValue(), the note list. May throw (the steps
    // after the failing one are then left undone).
    void applyLayoutAndDefaults();

    // The calculation request: the computed quantity is the mode's. May
    // throw ConversionError or MathError.
    void calculate();

    // --- Picks and switches (each ends in a calculation) -------------------
    void selectNote();
    void octaveUp();
    void octaveDown();
    void selectTensionPreset();
    void selectMode();  // switches fields and captions; no calculation
    void switchDiameterUnit();
    void selectMaterial();

    // The report of the current results, after the print dialog.
    void printReport();

    // The diameter last read or converted, in the unit of the unit list.
    double diameterValue() const { return m_diameterValue; }
    // The note list's frequencies at its octave position.
    const NoteTable& notes() const { return m_notes; }

    // Places the controls and scales the window (the creation step applies it).
    FormLayout& formLayout() { return *m_layout; }

    // The octave buttons' glyphs: 16 x 16, black outline, transparent.
    static QPixmap arrowGlyph(bool up);

public slots:
    // A value picked on the chart, written as the chart shows it (empty when
    // it had none yet); the window calculates only on its own requests.
    void setPickedTension(std::optional<long double> kg);
    void setPickedLength(std::optional<long double> cm);

signals:
    // The window set shows the other windows.
    void fretWindowRequested();
    void chartRequested();
    void aboutRequested();
    // The "Extra" menu's windows.
    void fretTemplateRequested();
    void stringSetRequested();
    void fretMeasureRequested();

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
    // The selected mode; none when the list has no selection.
    std::optional<SolveMode> mode() const;
    StringCalcInput readInput(SolveMode mode) const;
    // Writes the texts the result holds, in the order the fields have always
    // been written; a failed percentage step is thrown after the first three.
    void showResult(const StringCalcResult& result);
    void writeSelectedNote();
    void afterOctaveShift(bool shifted);

    double m_diameterValue = 0;
    // The output group's texts, kept from the results shown: the report
    // prints these.
    StringResults m_shownResults;
    NoteTable m_notes;

    std::unique_ptr<FormLayout> m_layout;
    bool m_centred = false;

    // Controls; their object names are the layout's names.
    QWidget* m_clientArea = nullptr;             // ClientArea
    QGroupBox* m_inputGroup = nullptr;           // GroupBox2
    QGroupBox* m_lengthGroup = nullptr;          // Stringlength
    NumericEdit* m_lengthEdit = nullptr;         // lengte
    QLabel* m_lengthUnitLabel = nullptr;         // Label1
    QGroupBox* m_diameterGroup = nullptr;        // diktebox
    NumericEdit* m_diameterEdit = nullptr;       // cminchbox
    QLabel* m_diameterUnitLabel = nullptr;       // Diktelabel
    RadioGroup* m_diameterUnitGroup = nullptr;   // cminchgroup
    QGroupBox* m_tensionGroup = nullptr;         // Tension
    NumericEdit* m_tensionEdit = nullptr;        // Kg
    QLabel* m_tensionUnitLabel = nullptr;        // Label2
    RadioGroup* m_tensionPresetGroup = nullptr;  // Spanning
    QPushButton* m_chartButton = nullptr;        // GrafiekButton
    QGroupBox* m_frequencyGroup = nullptr;       // Freqbox
    NumericEdit* m_frequencyEdit = nullptr;      // Frequentie
    QLabel* m_frequencyUnitLabel = nullptr;      // Label5
    QToolButton* m_octaveUpButton = nullptr;     // SpeedButton1
    QLabel* m_octaveLabel = nullptr;             // Label3
    QToolButton* m_octaveDownButton = nullptr;   // SpeedButton2
    RadioGroup* m_noteGroup = nullptr;           // noten
    QGroupBox* m_densityGroup = nullptr;         // Gewicht
    NumericEdit* m_densityEdit = nullptr;        // kgm
    QLabel* m_densityUnitLabel = nullptr;        // Label4
    RadioGroup* m_materialGroup = nullptr;       // Snaartype
    RadioGroup* m_modeGroup = nullptr;           // Modus
    QGroupBox* m_outputGroup = nullptr;          // GroupBox1
    QLabel* m_resultLabel = nullptr;             // mmlabel
    QLineEdit* m_resultEdit = nullptr;           // mm
    QLabel* m_resultUnitLabel = nullptr;         // cmlabel
    QLineEdit* m_secondResultEdit = nullptr;     // Inch
    QLabel* m_secondResultLabel = nullptr;       // Inchlabel
    QLineEdit* m_loadPercentEdit = nullptr;      // percentage
    QLabel* m_loadPercentLabel = nullptr;        // PercentLabel
    QLabel* m_breakingLoadLabel = nullptr;       // breekpuntlabel
    QLineEdit* m_breakingLoadEdit = nullptr;     // breekpuntbox
    QLabel* m_breakingLoadUnitLabel = nullptr;   // brpkglabel
    QPushButton* m_fretsButton = nullptr;        // Button1
    QPushButton* m_calculateButton = nullptr;    // Berekenen
    QPushButton* m_printButton = nullptr;        // PrintButton
    QPushButton* m_stopButton = nullptr;         // Stop
};

}  // namespace mensurio
