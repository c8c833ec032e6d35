// Draws the opened size list's cells: each row on its rating band's colour,
// also the row under the cursor or selected, which gets a frame instead of
// the selection's fill so that its colour still shows; rows as tall as the
// other lists' rows.
#pragma once

#include <QStyledItemDelegate>

class SizeListDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void SetRowHeight(int height) { rowHeight_ = height; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int rowHeight_ = 0;
};
