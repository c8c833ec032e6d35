// What a designer types for a presetting valve's table and for the pump's
// curve, as the dialogs' fields and rows of texts, read with the window's
// separator and checked by the circuit's rules (a refusal names the field
// or the row); and the tables a terminal may take: the circuit's own, then
// those of the user's library the circuit does not hold.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "circuit.h"
#include "messages.h"

// A row of two texts: a table's position and Kv, or a pump's flow and head.
struct FormRow {
  std::string first;
  std::string second;
  friend bool operator==(const FormRow&, const FormRow&) = default;
};

// Where a form's refusal points: the name, the source, or a row's column
// (0 or 1); the window's message.
enum class FormField { Name, Source, Rows };
struct FormRefusal {
  FormField field = FormField::Rows;
  std::optional<std::size_t> row;
  int column = 0;
  Message message;
};

struct ValveTableTexts {
  std::string name;
  std::string source;
  ValveKind kind = ValveKind::Stepped;
  std::vector<FormRow> rows;  // position, Kv [m3/h]
};
ValveTableTexts TextsOf(const ValveTable& table, std::string_view decimalSeparator);
// The table the texts give; rows left wholly empty are left out.
std::variant<ValveTable, FormRefusal> ValveTableOf(const ValveTableTexts& texts,
                                                   std::string_view decimalSeparator);

struct PumpTexts {
  std::string name;
  std::string source;
  std::vector<FormRow> rows;  // flow [m3/h], head [m]
};
PumpTexts TextsOf(const Pump& pump, std::string_view decimalSeparator);
std::variant<Pump, FormRefusal> PumpOf(const PumpTexts& texts, std::string_view decimalSeparator);

// The kinds of table as the dialog lists them, in ValveKind's order.
std::vector<std::string_view> ValveKindItems();

// A table a terminal may take, as the list names it ("Termosztatikus
// szelep (a körben)").
struct ValveTableChoice {
  ValveTable table;
  bool inCircuit = false;
  std::string text;
};
std::vector<ValveTableChoice> ValveTableChoices(const Circuit& circuit,
                                                const std::vector<ValveTable>& library);

// The library with the table put in: in place of the one named `replaced`
// (or of one of its own name), else at the end.
void PutInLibrary(std::vector<ValveTable>& library, const ValveTable& table, std::string_view replaced = {});
