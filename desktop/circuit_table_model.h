// The circuit's sections as a Qt table: one row a section, the columns of
// the behaviour's circuit table with their captions, each figure as the
// behaviour writes it, the gradient on its band's colour and the section
// that contributes most in bold. An edited cell goes to the window, which
// applies it (or shows why not).
#pragma once

#include <QAbstractTableModel>
#include <functional>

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

  // The rows changed (added, taken away, moved, another circuit).
  void RowsChanged();

 private:
  const CircuitDocument& document_;
  EditCell edit_;
};
