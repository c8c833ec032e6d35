#include "circuit_cell_delegate.h"

#include <QComboBox>

#include "circuit_document.h"
#include "qt_text.h"

namespace {

CircuitColumn ColumnAt(const QModelIndex& index) {
  return CircuitColumns()[static_cast<std::size_t>(index.column())].column;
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
  const Section& section = document_.Get().sections[static_cast<std::size_t>(index.row())];
  for (const std::string_view item :
       column == CircuitColumn::PipeType ? PipeTypeItems() : SizeItems(section.pipeType)) {
    list->addItem(ToQString(item));
  }
  return list;
}

void CircuitCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    const Section& section = document_.Get().sections[static_cast<std::size_t>(index.row())];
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
