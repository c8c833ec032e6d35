#include "size_list_delegate.h"

#include <QPainter>

namespace {

// Room on either side of a cell's text.
constexpr int kPadding = 6;

}  // namespace

void SizeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
  cell.rect.adjust(kPadding, 0, -kPadding, 0);
  painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
  QStyledItemDelegate::paint(painter, cell, index);
  if (!selected) {
    return;
  }
  // A frame round the whole row: top and bottom in every cell, the sides in
  // the first and the last.
  painter->save();
  const QRect r = option.rect;
  const QColor frame = option.palette.color(QPalette::Highlight);
  painter->fillRect(QRect(r.left(), r.top(), r.width(), 2), frame);
  painter->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), frame);
  if (index.column() == 0) {
    painter->fillRect(QRect(r.left(), r.top(), 2, r.height()), frame);
  }
  if (index.column() == index.model()->columnCount(index.parent()) - 1) {
    painter->fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), frame);
  }
  painter->restore();
}

QSize SizeListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.rwidth() += 2 * kPadding;
  if (rowHeight_ > 0) {
    size.setHeight(rowHeight_);
  }
  return size;
}
