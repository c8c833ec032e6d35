// The circuit's sections as a Qt table: one row a section, the columns of
// the behaviour's table as the windows show it, each figure as the
// behaviour writes it, the gradient on its band's colour and the section
// that contributes most in bold. The rows follow the circuit, or its
// sections' shares of the loss where the share's header was clicked. An
// edited cell goes to the window, which applies it (or shows why not).
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "circuit_document.h"

class CircuitTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // A cell's new text, or a list position for the pipe type and size; true
  // when the window took it.
  using EditCell = std::function<bool(std::size_t section, CircuitColumn column, const QVariant& value)>;

  CircuitTableModel(const CircuitDocument& document, EditCell edit, QObject* parent);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  void sort(int column, Qt::SortOrder order) override;

  // The rows changed (added, taken away, moved, another circuit).
  void RowsChanged();
  // The figures changed: where the rows follow the shares, they follow them
  // again.
  void FiguresChanged();
  // The section a row shows, and the row that shows a section.
  [[nodiscard]] std::size_t SectionAt(int row) const;
  [[nodiscard]] int RowOf(std::size_t section) const;
  // Whether the rows follow the shares (and in which order).
  [[nodiscard]] bool SortedByShare() const { return sorted_; }

 private:
  void Order();

  const CircuitDocument& document_;
  EditCell edit_;
  bool sorted_ = false;
  Qt::SortOrder order_ = Qt::DescendingOrder;
  std::vector<std::size_t> sections_;  // a row's section
  std::vector<int> rows_;              // a section's row
};
