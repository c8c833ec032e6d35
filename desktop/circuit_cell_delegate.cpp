#include "circuit_cell_delegate.h"

#include <QComboBox>

#include "circuit_document.h"
#include "circuit_table_model.h"
#include "qt_text.h"
#include "size_list_columns.h"

namespace {

CircuitColumn ColumnAt(const QModelIndex& index) {
  return CircuitViewColumns()[static_cast<std::size_t>(index.column())].column;
}

std::size_t SectionAt(const QModelIndex& index) {
  return static_cast<const CircuitTableModel*>(index.model())->SectionAt(index.row());
}

}  // namespace

CircuitCellDelegate::CircuitCellDelegate(const CircuitDocument& document, QObject* parent)
    : QStyledItemDelegate(parent), document_(document) {}

QWidget* CircuitCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
  const CircuitColumn column = ColumnAt(index);
  if (column != CircuitColumn::PipeType && column != CircuitColumn::Size) {
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
  auto* list = new QComboBox(parent);
  const std::size_t section = SectionAt(index);
  const Section& s = document_.Get().sections[section];
  if (column == CircuitColumn::Size) {
    MakeSizeListColumns(list, QStringLiteral("sizes"));
  }
  for (const std::string_view item :
       column == CircuitColumn::PipeType ? PipeTypeItems() : SizeItems(s.pipeType)) {
    list->addItem(ToQString(item));
  }
  if (column == CircuitColumn::Size) {
    ShowSizePreviews(list, document_.SizePreviews(section), list->fontMetrics().height() + 8);
  }
  return list;
}

void CircuitCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    const Section& section = document_.Get().sections[SectionAt(index)];
    list->setCurrentIndex(ColumnAt(index) == CircuitColumn::PipeType ? section.pipeType : section.size);
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void CircuitCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    model->setData(index, list->currentIndex(), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}
