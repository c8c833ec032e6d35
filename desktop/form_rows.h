// A dialog's rows of two texts (a valve table's positions and Kv, a pump's
// flows and heads): a table edited in place, with buttons to add a row and
// to take the chosen one away, and the rows as the behaviour reads them.
#pragma once

#include <QWidget>
#include <vector>

#include "presetting_inputs.h"

class QTableWidget;

class FormRows : public QWidget {
  Q_OBJECT

 public:
  FormRows(const QString& name, const QString& caption, const QStringList& columns, QWidget* parent);

  void SetRows(const std::vector<FormRow>& rows);
  [[nodiscard]] std::vector<FormRow> Rows() const;
  // Ends an open cell editor, its text taken.
  void TakeTyping();
  // Puts the cursor in a cell, to mend what was refused.
  void Point(int row, int column);
  [[nodiscard]] QTableWidget* Table() const { return table_; }

 signals:
  void Changed();

 private:
  QTableWidget* table_ = nullptr;
};
