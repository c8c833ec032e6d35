// A presetting valve's table, new or edited: its name, its source (the
// maker's data sheet or a measurement), stepped or continuous, and its rows
// of position and Kv. OK takes it only as the behaviour's checks accept it
// (a refusal shows the message and points at the field or the cell);
// a table of the user's library may also be taken out of it.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "presetting_inputs.h"

class QComboBox;
class QLineEdit;
class FormRows;

class ValveTableDialog : public QDialog {
  Q_OBJECT

 public:
  // `inLibrary`: the table is one of the library's, which it may leave.
  ValveTableDialog(const ValveTable& table, std::string decimalSeparator, bool inLibrary, QWidget* parent);

  // The table as taken by OK.
  [[nodiscard]] const ValveTable& Table() const { return table_; }
  // Whether the library is to give the table up.
  [[nodiscard]] bool RemoveFromLibrary() const { return remove_; }

  void accept() override;

 private:
  std::string separator_;
  ValveTable table_;
  bool remove_ = false;
  QLineEdit* name_ = nullptr;
  QLineEdit* source_ = nullptr;
  QComboBox* kind_ = nullptr;
  FormRows* rows_ = nullptr;
};
