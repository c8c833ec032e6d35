// The selected section's own inputs beneath the circuit's table: a count for
// each kind of fitting of the data set with its K at this section, and the
// section's own loss coefficients, valves (Kv) and components (kPa), each
// list with a button to add an entry and one to take the selected away; and
// a terminal's presetting valve, chosen from the valve tables (the
// circuit's and the user's), with buttons for a new table and for editing
// the chosen one. Edits go to the window, which has the editor apply them
// (or shows why not).
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "circuit_editor.h"
#include "presetting_inputs.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class SpokenTexts;

class SectionDetails : public QWidget {
  Q_OBJECT

 public:
  // A command of the editor on the section's own inputs; the window applies
  // it and says why where it is refused.
  using Command = std::function<void(const std::function<std::optional<Refusal>(CircuitEditor&)>&)>;

  SectionDetails(const CircuitDocument& document, Command command, QWidget* parent);

  // Shows the section (none: nothing to edit).
  void Show(std::optional<std::size_t> section);
  // The valve tables a terminal may take, the section's among them; none
  // chosen where it is not a terminal.
  void ShowPresetting(const std::vector<ValveTableChoice>& choices, bool terminal);
  // Ends an open cell editor as leaving it would, its text committed.
  void TakeTyping();

 signals:
  // A table chosen for the terminal (none: no presetting valve).
  void PresettingChosen(std::optional<std::size_t> choice);
  // A new table asked for (none), or the chosen one to edit.
  void ValveTableAsked(std::optional<std::size_t> choice);

 private:
  QTableWidget* AddTable(const QString& name, Wording caption, const std::vector<Wording>& columns);
  QWidget* BuildPresetting(QWidget* parent);
  void FittingEdited(int row);
  void EntryEdited(EntryList list, int row, int column);

  const CircuitDocument& document_;
  Command command_;
  std::optional<std::size_t> section_;
  bool filling_ = false;
  QTableWidget* fittings_ = nullptr;
  std::array<QTableWidget*, 3> entries_{};  // by EntryList
  std::array<QPushButton*, 3> addButtons_{};
  std::array<QPushButton*, 3> removeButtons_{};
  QWidget* presetting_ = nullptr;
  SpokenTexts* texts_ = nullptr;
  QComboBox* valveTable_ = nullptr;
  QPushButton* newTable_ = nullptr;
  QPushButton* editTable_ = nullptr;
  QLabel* presettingNote_ = nullptr;
};
