// The circuit's sections as a Qt table: the tree in the order a designer
// reads it (each section under its upstream one; a folded section's
// branches left out), the columns of the behaviour's table as the windows
// show them, each figure as the behaviour writes it, the gradient on its
// band's colour, a flow carried for the branches greyed, a re-solved flow
// outside the tolerance coloured, the section that contributes most in
// bold and the index circuit's path marked by its number. Sorted by the
// sections' shares of the loss, every section in one flat list. An edited
// cell goes to the window, which applies it (or shows why not).
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "circuit_editor.h"

class CircuitTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // What the label's cell tells its delegate: how deep the section lies,
  // whether it has branches and whether they are folded away.
  enum Role { IndentRole = Qt::UserRole + 1, BranchesRole, CollapsedRole };

  // A cell's new text, or a list position for the pipe type and size; true
  // when the window took it.
  using EditCell = std::function<bool(std::size_t section, CircuitColumn column, const QVariant& value)>;

  CircuitTableModel(const CircuitEditor& editor, EditCell edit, QObject* parent);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  void sort(int column, Qt::SortOrder order) override;

  // Follows the circuit as it now stands: true where its rows changed (the
  // view is then reset), false where only their figures did.
  bool Follow();
  // The section a row shows, and the row that shows a section (-1: none,
  // its branch folded away).
  [[nodiscard]] std::size_t SectionAt(int row) const;
  [[nodiscard]] int RowOf(std::size_t section) const;
  // Whether the rows follow the shares (and in which order).
  [[nodiscard]] bool SortedByShare() const { return sorted_; }

 private:
  [[nodiscard]] std::vector<OutlineRow> Rows() const;
  [[nodiscard]] QString Description(std::size_t section, CircuitColumn column) const;

  const CircuitEditor& editor_;
  EditCell edit_;
  bool sorted_ = false;
  Qt::SortOrder order_ = Qt::DescendingOrder;
  std::vector<OutlineRow> rows_;  // a row's section, as the outline gives it
  std::vector<int> rowOf_;        // a section's row
};
