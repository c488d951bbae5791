// The table of the "Snarenset" window as a model over the core's set: one
// row per string, its input cells as typed and its results as computed.
// What a cell accepts is the core's to decide (editStringField, and
// changeStringBuild for the build); a refused text stays in its cell and its
// message takes the row's results. A wound string's core and layers and a
// given weight come whole from the construction editor (editConstruction).
#pragma once
#include "core/stringset.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

namespace mensurio {

// The table's columns: inputs first, then the results.
struct StringSetColumns {
    enum Column {
        ColPitch,
        ColBuild,
        ColMaterial,
        ColDensity,
        ColDiameter,
        ColUnit,
        ColLength,
        ColCount,
        ColFrequency,
        ColTensionKg,
        ColTensionN,
        ColTensionLb,
        ColBreaking,
        ColLoad,
        ColUnitWeight,
        ColOuterDiameter,
        ColGutEquivalent,
        ColumnCount
    };
    static constexpr int FirstResultColumn = ColFrequency;
    // The cells a wound string or one given by weight takes from the
    // construction editor, not typed in the table.
    static bool isConstructionColumn(int column)
    {
        return column == ColMaterial || column == ColDensity || column == ColDiameter || column == ColUnit;
    }
};

// A value as a cell or field shows it: the shortest text in fixed notation
// that reads back as the same double, with the locale's separator.
QString setNumberText(double value);

// A string material (index into StringMaterials) and a build as the table
// and the construction editor show them; the set file keeps the keys.
QString stringMaterialDisplayName(int material);
QString stringBuildDisplayName(StringBuild build);
// A typed material shown by its display name back to its key; any other
// text as it is, for the core to judge.
QString stringMaterialKeyOf(const QString& typed);
// A build by its display name, or by the core's name in any case.
bool stringBuildFromText(const QString& text, StringBuild& build);

class StringSetModel : public QAbstractTableModel, public StringSetColumns {
    Q_OBJECT
public:
    explicit StringSetModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A text typed into an input cell: kept as typed, and taken into the
    // set when the core accepts it (true); else the cell's refusal names
    // the row (false). Either way the results follow and edited() says so.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const StringSet& stringSet() const { return m_set; }
    // The results, with a string whose cell was refused failing with the
    // refusal.
    const SetResult& result() const { return m_result; }
    // The refusal of the row's first refused cell, "" when every cell reads.
    QString rowError(int row) const;
    FieldError cellError(int row, int column) const;

    // A new set: every cell from it, no refusals.
    void setStringSet(const StringSet& set);
    void setName(const std::string& name);
    void setReferencePitch(double hz);
    void setScaleLength(double cm);
    // Appends a copy of string `copyOf` (or of the last, or a nylon E4 in
    // an empty set) and returns its row.
    int addString(int copyOf);
    void removeString(int row);
    // Every string its new diameter, the cells rewritten from the set.
    void setDiameters(const std::vector<double>& diameters);
    // The strings replaced (as many as there are), the cells rewritten.
    void setStrings(const std::vector<SetString>& strings);
    // A whole construction from the editor for string `row`: taken when
    // the core accepts it, else the refusal and the string as it was.
    FieldError setConstruction(int row, const ConstructionTexts& texts);
    // A wound string's layers or a given weight, as its tool tip says.
    QString constructionText(int row) const;

signals:
    // A cell's text was put in, accepted or not.
    void edited();
    // The results and totals were computed anew.
    void resultChanged();
    // A build the string could not take, and why; the string stays as it was.
    void refused(const QString& message);

private:
    struct Cell {
        QString text;  // as typed, or as the set reads
        FieldError error;
    };
    using Row = std::array<Cell, FirstResultColumn>;

    Row rowCells(int row) const;
    QVariant resultData(int row, int column, int role) const;
    void recompute();
    // Recomputed, and every cell shown anew.
    void update();
    // The cells of the construction shown anew, their refusals gone.
    void showConstruction(int row);

    StringSet m_set;
    SetResult m_result;
    std::vector<Row> m_cells;
};

}  // namespace mensurio
