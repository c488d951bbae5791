// A QTableWidget that shows a table model: the model's cells are copied into
// the widget's items, and a text put into an editable item (by its editor or
// by the program) goes to the model's setData, which decides. The items stay
// the widget's own, so whatever reads a QTableWidget reads the model's cells.
#pragma once
#include <QObject>

class QAbstractItemModel;
class QTableWidget;
class QTableWidgetItem;

namespace mensurio {

class TableMirror : public QObject {
    Q_OBJECT
public:
    // Sets the table's columns and header captions from the model; a child
    // of `table`.
    TableMirror(QTableWidget* table, QAbstractItemModel* model);

private:
    void showRows();
    void showCell(int row, int column);
    void take(QTableWidgetItem* item);

    QTableWidget* m_table;
    QAbstractItemModel* m_model;
    bool m_filling = false;  // items written from the model, not edited
};

}  // namespace mensurio
