// The circuit's window: its name, fluid, fitting data (named with its
// source), margin, tolerance and pump; the sections' table as a tree,
// edited in place with the main window's lists and checks, with each
// terminal's presetting; the warnings; the selected section's fittings, own
// lists and presetting valve; the index circuit's loss and pump head, the
// index circuit, the operating point and the section that contributes most.
// What it shows, checks, undoes and names is the behaviour's
// (CircuitEditor); the window draws it and turns Qt's events into its calls.
//
// Its parts by concern: circuit_window.cpp builds and shows it,
// circuit_window_files.cpp opens, saves, asks about and recovers files,
// circuit_window_commands.cpp its menus, the commands on sections, copy and
// print, circuit_window_tree.cpp the commands on the tree and the context
// menu, circuit_window_presetting.cpp the valve tables, the pump and the
// presetting list.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>

#include "circuit_editor.h"
#include "presetting_inputs.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTimer;
class CircuitTableModel;
class SectionDetails;
class SpokenTexts;

class CircuitWindow : public QMainWindow {
  Q_OBJECT

 public:
  // What "Szakasz a főablakból" takes: the main window's inputs, asked for
  // when the command is given.
  using CalculationSource = std::function<SectionOffer()>;
  CircuitWindow(QWidget* parent, CalculationSource calculation);
  ~CircuitWindow() override;
  CircuitWindow(const CircuitWindow&) = delete;
  CircuitWindow& operator=(const CircuitWindow&) = delete;

  [[nodiscard]] const CircuitEditor& Editor() const { return editor_; }
  [[nodiscard]] const CircuitDocument& Document() const { return editor_.Document(); }
  [[nodiscard]] QString FilePath() const;
  [[nodiscard]] bool Modified() const { return editor_.Modified(); }

  // Opens the file, after asking about unsaved changes; a refused file shows
  // the reader's message and changes nothing. Returns whether it opened.
  bool OpenFile(const QString& path);
  // Takes a recovered circuit as unsaved changes to the file it belongs to.
  void Restore(Circuit circuit, const QString& path);
  // Saves to the circuit's file, or asks for one; returns whether it saved.
  // A save that fails says why and leaves the file, the unsaved mark and the
  // recovery copy as they were.
  bool Save();
  bool SaveAs();
  // Asks about unsaved changes: false where the user cancels. Discarding
  // brings back what was last saved.
  bool MayDiscard();
  // Takes what is being typed in a cell or field, as leaving it would;
  // false where its check refuses it (the message is shown). Save, close,
  // print, copy and quit come after it.
  bool TakeTyping();

  // A change through the behaviour, named for the undo list: applied, or its
  // refusal shown once the edit that brought it has ended.
  void Edit(const QString& name, const CircuitEditor::Edit& change);
  // A change by one of the editor's named commands.
  void Command(const std::function<std::optional<Refusal>(CircuitEditor&)>& command);

  void CopyTable();
  void PrintCircuit();
  void CopyPresettingList();
  void PrintPresettingList();
  // The pump's points and chart; a valve table, new or one of the choices.
  void EditPump();
  void EditValveTable(std::optional<std::size_t> choice);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The user chose another language: the table, the lists and the figures
  // are written in it.
  void LanguageChanged();
  // circuit_window.cpp
  QWidget* BuildInputs();
  QWidget* BuildTable();
  QWidget* BuildEmptyHint();
  QWidget* BuildTotals();
  QWidget* BuildWarnings();
  void ShowCircuit();
  void ShowTitle();
  void ShowUndo();
  void ShowTotals();
  void ShowWarnings();
  void ShowChosen();
  void FitColumns();
  [[nodiscard]] std::optional<std::size_t> CurrentSection() const;
  void SelectSection(std::size_t section);
  void ShowMessage(const Message& message);
  // As large as it is made but no larger than the screen's available area,
  // and wholly on it, frame and all.
  void KeepOnScreen();

  // circuit_window_files.cpp
  void NewCircuit();
  void Open();
  // Opens the file without asking (the question is answered).
  bool Load(const QString& path);
  bool SaveTo(const QString& path);
  void FillRecentMenu();
  void KeepRecoveryCopy();

  // circuit_window_commands.cpp
  void BuildMenus();
  void AddSection();
  void AddSectionFromMainWindow();
  void MoveSection(int by);

  // circuit_window_tree.cpp
  void AddBranch();
  void MoveUnder();
  // Asks first where the section has branches: with them, or it alone.
  void RemoveSection();
  void Fold(std::size_t section, bool folded);
  void ShowContextMenu(const QPoint& at);

  // circuit_window_presetting.cpp
  [[nodiscard]] std::vector<ValveTableChoice> TableChoices() const;
  void ChoosePresetting(std::optional<std::size_t> choice);
  void ReadLibrary();
  CalculationSource calculation_;
  CircuitEditor editor_;
  CircuitTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QStackedWidget* tableOrHint_ = nullptr;
  SectionDetails* details_ = nullptr;
  SpokenTexts* texts_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* fluid_ = nullptr;
  QComboBox* fittingData_ = nullptr;
  QLineEdit* margin_ = nullptr;
  QLineEdit* tolerance_ = nullptr;
  QPushButton* pump_ = nullptr;
  QLabel* totalLoss_ = nullptr;
  QLabel* pumpHead_ = nullptr;
  QLabel* indexCircuit_ = nullptr;
  QLabel* operatingPoint_ = nullptr;
  QLabel* largest_ = nullptr;
  QWidget* warningsPanel_ = nullptr;
  QListWidget* warnings_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* foldAction_ = nullptr;
  QAction* unfoldAction_ = nullptr;
  // The user's valve tables, and why their file could not be read (it is
  // then not written over).
  std::vector<ValveTable> library_;
  QString libraryProblem_;
  // The section the table's current row shows, by its identity: it stays
  // chosen while edits move it.
  std::optional<std::uint64_t> currentId_;
  QTimer* recoveryTimer_ = nullptr;
  std::uint64_t keptRevision_ = 0;
  bool showing_ = false;
  bool messageOpen_ = false;
  bool placed_ = false;
  bool activated_ = false;
  // While typing is taken: a refusal is kept to be shown at once.
  bool taking_ = false;
  std::optional<Message> takenRefusal_;
};
