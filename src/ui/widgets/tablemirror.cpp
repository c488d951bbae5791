#include "ui/widgets/tablemirror.h"

#include "ui/shell/seams.h"

#include <QAbstractItemModel>
#include <QTableWidget>

namespace mensurio {

namespace {

// The roles a cell shows besides its text.
constexpr Qt::ItemDataRole ShownRoles[] = {Qt::ForegroundRole, Qt::ToolTipRole, Qt::TextAlignmentRole};

}  // namespace

TableMirror::TableMirror(QTableWidget* table, QAbstractItemModel* model)
    : QObject(table), m_table(table), m_model(model)
{
    QStringList captions;
    for (int column = 0; column < model->columnCount(); ++column)
        captions << model->headerData(column, Qt::Horizontal).toString();
    table->setColumnCount(model->columnCount());
    table->setHorizontalHeaderLabels(captions);
    connect(model, &QAbstractItemModel::modelReset, this, [this] { showRows(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row)
            m_table->insertRow(row);
        showRows();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        for (int row = last; row >= first; --row)
            m_table->removeRow(row);
    });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
                        showCell(row, column);
            });
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling)
            guarded([&] { take(item); });
    });
    showRows();
}

void TableMirror::showRows()
{
    m_table->setRowCount(m_model->rowCount());
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = 0; column < m_table->columnCount(); ++column)
            showCell(row, column);
}

void TableMirror::showCell(int row, int column)
{
    const bool filling = m_filling;
    m_filling = true;
    const QModelIndex index = m_model->index(row, column);
    QTableWidgetItem* item = m_table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        if (!(m_model->flags(index) & Qt::ItemIsEditable))
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, column, item);
    }
    item->setText(m_model->data(index, Qt::DisplayRole).toString());
    for (const Qt::ItemDataRole role : ShownRoles) {
        const QVariant value = m_model->data(index, role);
        // A role the model leaves out stays out of the item too.
        if (value.isValid() || item->data(role).isValid())
            item->setData(role, value);
    }
    m_filling = filling;
}

void TableMirror::take(QTableWidgetItem* item)
{
    if (!item || item->tableWidget() != m_table)
        return;
    const QModelIndex index = m_model->index(item->row(), item->column());
    if (index.isValid() && (m_model->flags(index) & Qt::ItemIsEditable))
        m_model->setData(index, item->text(), Qt::EditRole);
}

}  // namespace mensurio
