// How a section's cell is drawn and edited in place: the label indented by
// the section's depth in the tree, after a triangle that folds its branches
// away and shows them again (a click on it); the pipe type and the size
// from their lists, as the main window's (the sizes with the velocity and
// gradient each would give the section); every other input as a text,
// checked by the window's rules once it is committed.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

class CircuitDocument;

class CircuitCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // Folds or unfolds the branches of the section a row shows.
  using Fold = std::function<void(std::size_t section)>;
  CircuitCellDelegate(const CircuitDocument& document, Fold fold, QObject* parent);

  // How far the label of a row is indented: its depth's steps and the
  // triangle's room.
  static int Indent(const QModelIndex& index, const QFontMetrics& metrics);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 private:
  const CircuitDocument& document_;
  Fold fold_;
};
