// How a section's cell is edited in place: the pipe type and the size from
// their lists, as the main window's (the sizes with the velocity and
// gradient each would give the section); every other input as a text,
// checked by the window's rules once it is committed.
#pragma once

#include <QStyledItemDelegate>

class CircuitDocument;

class CircuitCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  CircuitCellDelegate(const CircuitDocument& document, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  const CircuitDocument& document_;
};
