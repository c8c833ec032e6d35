#include "circuit_cell_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "circuit_document.h"
#include "circuit_table_model.h"
#include "qt_text.h"
#include "size_list_columns.h"
#include "window_lists.h"

namespace {

CircuitColumn ColumnAt(const QModelIndex& index) {
  return CircuitViewColumns()[static_cast<std::size_t>(index.column())].column;
}

std::size_t SectionAt(const QModelIndex& index) {
  return static_cast<const CircuitTableModel*>(index.model())->SectionAt(index.row());
}

// The triangle's square at the start of the label's room.
QRect TriangleBox(const QRect& cell, const QModelIndex& index, const QFontMetrics& metrics) {
  const int side = metrics.height();
  const int depth = index.data(CircuitTableModel::IndentRole).toInt();
  return {cell.left() + 2 + depth * side, cell.center().y() - side / 2, side, side};
}

}  // namespace

CircuitCellDelegate::CircuitCellDelegate(const CircuitDocument& document, Fold fold, QObject* parent)
    : QStyledItemDelegate(parent), document_(document), fold_(std::move(fold)) {}

int CircuitCellDelegate::Indent(const QModelIndex& index, const QFontMetrics& metrics) {
  if (ColumnAt(index) != CircuitColumn::Label) {
    return 0;
  }
  return 2 + (index.data(CircuitTableModel::IndentRole).toInt() + 1) * metrics.height();
}

void CircuitCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  if (ColumnAt(index) != CircuitColumn::Label) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString text = opt.text;
  opt.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);  // the ground, the selection, the focus
  const bool selected = (opt.state & QStyle::State_Selected) != 0;
  const QColor ink = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  if (index.data(CircuitTableModel::BranchesRole).toBool()) {
    // Pointing right while folded, down while open.
    const QRectF box = TriangleBox(opt.rect, index, opt.fontMetrics).adjusted(3, 3, -3, -3);
    QPainterPath triangle;
    if (index.data(CircuitTableModel::CollapsedRole).toBool()) {
      triangle.moveTo(box.left() + box.width() * 0.2, box.top());
      triangle.lineTo(box.right() - box.width() * 0.1, box.center().y());
      triangle.lineTo(box.left() + box.width() * 0.2, box.bottom());
    } else {
      triangle.moveTo(box.left(), box.top() + box.height() * 0.2);
      triangle.lineTo(box.right(), box.top() + box.height() * 0.2);
      triangle.lineTo(box.center().x(), box.bottom() - box.height() * 0.1);
    }
    triangle.closeSubpath();
    painter->fillPath(triangle, ink);
  }
  const int indent = Indent(index, opt.fontMetrics);
  const QRect room = opt.rect.adjusted(indent + 2, 0, -3, 0);
  painter->setFont(opt.font);
  painter->setPen(ink);
  painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                    opt.fontMetrics.elidedText(text, Qt::ElideRight, room.width()));
  painter->restore();
}

bool CircuitCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() == QEvent::MouseButtonPress && ColumnAt(index) == CircuitColumn::Label &&
      index.data(CircuitTableModel::BranchesRole).toBool()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton &&
        TriangleBox(option.rect, index, option.fontMetrics).contains(mouse->position().toPoint())) {
      fold_(SectionAt(index));
      return true;
    }
  }
  return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* CircuitCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
  const CellInput input = InputOf(ColumnAt(index));
  if (input != CellInput::PipeTypeList && input != CellInput::SizeList) {
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
  auto* list = new QComboBox(parent);
  const std::size_t section = SectionAt(index);
  if (input == CellInput::SizeList) {
    MakeSizeListColumns(list, QStringLiteral("sizes"));
  }
  for (const std::string_view item :
       input == CellInput::PipeTypeList ? document_.PipeTypeItems() : document_.SizeItems(section)) {
    list->addItem(ToQString(item));
  }
  if (input == CellInput::SizeList) {
    ShowSizePreviews(list, document_.SizePreviews(section), list->fontMetrics().height() + 8);
  }
  return list;
}

void CircuitCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const {
  QStyledItemDelegate::updateEditorGeometry(editor, option, index);
  if (const int indent = Indent(index, option.fontMetrics); indent > 0) {
    editor->setGeometry(editor->geometry().adjusted(indent, 0, 0, 0));  // the label's text where it is drawn
  }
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
