// "Csősorozatok…": the user's pipe series, listed, each shown with its
// name, source, roughness and sizes to edit and save, a new one begun, one
// taken out, and a ready one added in one step. Every change goes through
// the behaviour's checks and into the library file at once; a refusal
// shows the message and changes nothing.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class FormRows;
struct SeriesLibraryChange;

class PipeSeriesDialog : public QDialog {
  Q_OBJECT

 public:
  PipeSeriesDialog(std::string decimalSeparator, QWidget* parent);

 private:
  // The library's names in the list, and the series at `shown` in the form
  // (none: an empty form for a new one).
  void Show(std::optional<std::size_t> shown);
  void Save();
  void Remove();
  void AddReady();
  void Kept(const SeriesLibraryChange& change);

  std::string separator_;
  std::optional<std::size_t> shown_;
  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* source_ = nullptr;
  QLineEdit* roughness_ = nullptr;
  FormRows* sizes_ = nullptr;
  QComboBox* ready_ = nullptr;
  QLabel* said_ = nullptr;
};
