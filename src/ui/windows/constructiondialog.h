// "Constructie": how one string of a set is made, edited whole: a plain
// string's material and diameter, a wound string's core and its one to three
// layers of wrap wire, or the weight a maker publishes. The core decides what
// it takes; a refusal is shown in the dialog and the string stays as it was.
#pragma once
#include "core/stringset.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTableView;

namespace mensurio {
class StringSetModel;

class ConstructionDialog : public QDialog {
    Q_OBJECT
public:
    // Edits string `row` of `model`; the model changes only on OK.
    ConstructionDialog(StringSetModel* model, int row, QWidget* parent);

    int row() const { return m_row; }
    // The construction as typed now.
    ConstructionTexts texts() const;

    void accept() override;

private:
    void buildControls();
    void showString(const SetString& s);
    void showBuild();
    void addLayer();
    void removeLayer();
    void refuse(const QString& message);

    StringSetModel* m_model;
    int m_row;

    QComboBox* m_build = nullptr;         // bouw
    QComboBox* m_unit = nullptr;          // eenheid
    QStackedWidget* m_pages = nullptr;    // the core page, the weight page
    QComboBox* m_coreMaterial = nullptr;  // kernmateriaal
    QLineEdit* m_coreDensity = nullptr;   // kerndichtheid
    QLineEdit* m_coreDiameter = nullptr;  // kerndiameter
    QLineEdit* m_fill = nullptr;          // vulling
    QLabel* m_fillLabel = nullptr;
    QLabel* m_layersLabel = nullptr;
    QTableView* m_layers = nullptr;  // lagen
    QStandardItemModel* m_layerModel = nullptr;
    QPushButton* m_addLayer = nullptr;     // laagToevoegen
    QPushButton* m_removeLayer = nullptr;  // laagVerwijderen
    QLineEdit* m_weight = nullptr;         // gewicht
    QComboBox* m_weightUnit = nullptr;     // gewichtseenheid
    QLineEdit* m_outer = nullptr;          // buitendiameter
    QLineEdit* m_breaking = nullptr;       // breekpunt
    QLabel* m_message = nullptr;           // constructieMelding
};

}  // namespace mensurio
