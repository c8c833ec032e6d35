// The circuit's window: its name, fluid, fitting data (named with its
// source) and margin; the sections' table, edited in place with the main
// window's lists and checks; the selected section's fittings and own lists;
// the total loss and pump head with the section that contributes most.
// Every edit recalculates at once and can be undone (QUndoStack); the file
// is opened, saved and printed from the menus, unsaved changes are asked
// about and kept in a recovery copy until saved or given up. What the
// window shows and checks is the behaviour's (CircuitDocument).
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>

#include "circuit_document.h"

class Form1;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTimer;
class QUndoStack;
class CircuitTableModel;
class SectionDetails;

class CircuitWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The main window gives "Szakasz a főablakból" its inputs.
  explicit CircuitWindow(Form1* mainWindow);
  ~CircuitWindow() override;
  CircuitWindow(const CircuitWindow&) = delete;
  CircuitWindow& operator=(const CircuitWindow&) = delete;

  [[nodiscard]] const CircuitDocument& Document() const { return document_; }
  [[nodiscard]] const QString& FilePath() const { return path_; }
  [[nodiscard]] bool Modified() const;

  // Opens the file, after asking about unsaved changes; a refused file shows
  // the reader's message and changes nothing. Returns whether it opened.
  bool OpenFile(const QString& path);
  // Takes a recovered circuit as unsaved changes to the file it belongs to.
  void Restore(Circuit circuit, const QString& path);
  // Saves to the circuit's file, or asks for one; returns whether it saved.
  bool Save();
  bool SaveAs();
  // Asks about unsaved changes: false where the user cancels.
  bool MayDiscard();

  // A change through the behaviour: applied with its undo, or its refusal
  // shown; what names it in the undo list.
  void Edit(const QString& what, const std::function<std::optional<Refusal>(CircuitDocument&)>& change);
  // The circuit as a snapshot (undo, redo).
  void Apply(const Circuit& circuit);

  void CopyTable() const;
  void PrintCircuit();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildInputs();
  QWidget* BuildTotals();
  void ShowCircuit();
  void FitColumns();
  void ShowFigures();
  void ShowTitle();
  [[nodiscard]] std::optional<std::size_t> CurrentSection() const;
  void SelectSection(std::size_t section);
  void ShowMessage(const Message& message);
  void FillRecentMenu();
  bool SaveTo(const QString& path);
  // Opens the file without asking (the question is answered).
  bool Load(const QString& path);
  void NewCircuit();
  void Open();
  void AddSection();
  void AddSectionFromMainWindow();
  void RemoveSection();
  void MoveSection(int by);
  void KeepRecoveryCopy();
  // As large as it is made but no larger than the screen's available area,
  // and wholly on it, frame and all.
  void KeepOnScreen();

  Form1* mainWindow_;
  CircuitDocument document_;
  QString path_;
  QUndoStack* undo_ = nullptr;
  CircuitTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  SectionDetails* details_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* fluid_ = nullptr;
  QComboBox* fittingData_ = nullptr;
  QLineEdit* margin_ = nullptr;
  QLabel* totalLoss_ = nullptr;
  QLabel* pumpHead_ = nullptr;
  QLabel* largest_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QTimer* recoveryTimer_ = nullptr;
  bool showing_ = false;
  bool messageOpen_ = false;
  bool placed_ = false;
  bool activated_ = false;
};
