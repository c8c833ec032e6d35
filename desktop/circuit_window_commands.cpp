// The circuit's window's menus and their keys, the commands on sections,
// copy and print. Each command's first key is one that reaches the window
// in its fields as in its table, under common window managers (Ctrl++,
// Ctrl+-, Ctrl+M, Ctrl+Shift+Up and Down); the keys of earlier versions
// still work where nothing else takes them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>

#include "circuit_printing.h"
#include "circuit_sheet.h"
#include "circuit_texts.h"
#include "circuit_window.h"
#include "language_switch.h"
#include "pipe_series_dialog.h"
#include "pipe_series_texts.h"
#include "qt_text.h"
#include "spoken_texts.h"
#include "window_texts.h"

// Builds the File and Edit menus and the language menu; every text is set through texts_ so a
// language change rewrites it. table_ must already exist, because the fold and copy actions are
// attached to it. Ends with ShowUndo so undo and redo reflect the editor from the start.
void CircuitWindow::BuildMenus() {
  // Creates an action with empty text and lets texts_ fill its "text" property; the first key in
  // the list is the one the menu displays. Returns the action so callers can keep or adjust it.
  const auto action = [this](QMenu* menu, Wording text, const QList<QKeySequence>& keys, auto slot) {
    auto* a = menu->addAction(QString());
    texts_->Say(a, "text", text);
    a->setShortcuts(keys);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* file = menuBar()->addMenu(QString());
  texts_->Say(file, "title", kFileMenu);
  action(file, kNewCircuit, QKeySequence::keyBindings(QKeySequence::New), [this] { NewCircuit(); });
  action(file, kOpenCircuit, QKeySequence::keyBindings(QKeySequence::Open), [this] { Open(); });
  // Filled on aboutToShow, so it lists the recent files as they are each time it opens.
  recentMenu_ = file->addMenu(QString());
  texts_->Say(recentMenu_, "title", kRecentCircuits);
  connect(recentMenu_, &QMenu::aboutToShow, this, &CircuitWindow::FillRecentMenu);
  // The result is dropped here because a failed save already shows its own message.
  action(file, kSaveCircuit, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { (void)Save(); });
  action(file, kSaveCircuitAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this] { (void)SaveAs(); });
  file->addSeparator();
  action(file, kPrintCircuit, {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { PrintCircuit(); });
  action(file, kPrintPresettingList, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
         [this] { PrintPresettingList(); });
  file->addSeparator();
  action(file, kCloseCircuit, {QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });

  QMenu* edit = menuBar()->addMenu(QString());
  texts_->Say(edit, "title", kEditMenu);
  // Undo runs only once the typing has been taken; if a cell's check refuses it, nothing is
  // undone. The circuit is redrawn only when the editor reports that a step was undone.
  undoAction_ = action(edit, kUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] {
    if (TakeTyping() && editor_.Undo()) {
      ShowCircuit();
    }
  });
  // Same as undo, with both Ctrl+Shift+Z and Ctrl+Y.
  redoAction_ =
      action(edit, kRedo,
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, [this] {
               if (TakeTyping() && editor_.Redo()) {
                 ShowCircuit();
               }
             });
  edit->addSeparator();
  action(edit, kAddSection, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
         [this] { AddSection(); });
  action(edit, kAddBranch, {QKeySequence(Qt::CTRL | Qt::Key_L)}, [this] { AddBranch(); });
  action(edit, kSectionFromWindow,
         {QKeySequence(Qt::CTRL | Qt::Key_M), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert)},
         [this] { AddSectionFromMainWindow(); });
  action(edit, kRemoveSection,
         {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Delete)},
         [this] { RemoveSection(); });
  action(edit, kMoveSectionUp,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Up)},
         [this] { MoveSection(-1); });
  action(
      edit, kMoveSectionDown,
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down)},
      [this] { MoveSection(1); });
  action(edit, kMoveUnder, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}, [this] { MoveUnder(); });
  // Folding acts on the table's chosen row; in a field the keys move by words.
  foldAction_ = action(edit, kCollapseBranches, {QKeySequence(Qt::CTRL | Qt::Key_Left)}, [this] {
    if (const std::optional<std::size_t> section = CurrentSection()) {
      Fold(*section, true);
    }
  });
  unfoldAction_ = action(edit, kExpandBranches, {QKeySequence(Qt::CTRL | Qt::Key_Right)}, [this] {
    if (const std::optional<std::size_t> section = CurrentSection()) {
      Fold(*section, false);
    }
  });
  // With WidgetShortcut these keys fire only while table_ has focus, so each action must also be
  // added to the table or its key would never trigger.
  for (QAction* fold : {foldAction_, unfoldAction_}) {
    fold->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(fold);
  }
  edit->addSeparator();
  action(edit, kPumpCommand, {}, [this] { EditPump(); });
  action(edit, kNewValveTable, {}, [this] { EditValveTable(std::nullopt); });
  // The dialog gets the editor's separator and opens only after the typing has been taken.
  action(edit, kSeriesCommand, {}, [this] {
    if (TakeTyping()) {
      PipeSeriesDialog dialog(editor_.Separator(), this);
      dialog.exec();
    }
  });
  edit->addSeparator();
  QAction* copy =
      action(edit, kCopyCircuit, QKeySequence::keyBindings(QKeySequence::Copy), [this] { CopyTable(); });
  copy->setShortcutContext(Qt::WidgetShortcut);  // the table's Ctrl+C; a field copies its own selection
  table_->addAction(copy);
  action(edit, kCopyPresettingList, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         [this] { CopyPresettingList(); });
  editMenu_ = edit;
  menuBar()->addMenu(MakeLanguageMenu(this));
  ShowUndo();
}

// The new section is placed relative to the current row, which is empty when there is none. at is
// filled inside the command; when the editor gives no position, nothing is selected and focus
// stays where it was.
void CircuitWindow::AddSection() {
  if (!TakeTyping()) {
    return;
  }
  std::optional<std::size_t> at;
  Command([this, &at](CircuitEditor& e) {
    CircuitEditor::Placed placed = e.AddSection(CurrentSection());
    at = placed.position;
    return placed.refusal;
  });
  if (at) {
    SelectSection(*at);
    table_->setFocus();
  }
}

// Does nothing without a calculation source. The main window is asked for its offer only after the
// typing is taken, so the offer reflects its inputs at that moment.
void CircuitWindow::AddSectionFromMainWindow() {
  if (!calculation_ || !TakeTyping()) {
    return;
  }
  const SectionOffer offer = calculation_();
  std::optional<std::size_t> at;
  Command([this, &offer, &at](CircuitEditor& e) {
    CircuitEditor::Placed inserted = e.InsertFromCalculation(CurrentSection(), offer, kSectionFromWindow);
    at = inserted.position;
    return inserted.refusal;
  });
  if (at) {
    SelectSection(*at);
    table_->setFocus();
  }
}

// The current row is read before the typing is taken. If the editor gives no position, to keeps
// the old one: moving section 3 with by = -1 selects the position returned, or 3 again.
void CircuitWindow::MoveSection(int by) {
  const std::optional<std::size_t> section = CurrentSection();
  if (!section || !TakeTyping()) {
    return;
  }
  std::size_t to = *section;
  Command([section, by, &to](CircuitEditor& e) {
    CircuitEditor::Placed placed = e.MoveSection(*section, by);
    to = placed.position.value_or(*section);
    return placed.refusal;
  });
  SelectSection(to);
}

// Puts the same table on the clipboard as plain text and as HTML, so the receiving program picks
// the form it reads. The clipboard takes ownership of data.
void CircuitWindow::CopyTable() {
  if (!TakeTyping()) {
    return;
  }
  const CircuitDocument& document = editor_.Document();
  auto* data = new QMimeData;
  data->setText(ToQString(CircuitTableText(document.Get(), document.Figures(), document.Separator())));
  data->setHtml(ToQString(CircuitTableHtml(document.Get(), document.Figures(), document.Separator())));
  QGuiApplication::clipboard()->setMimeData(data);
}

// The sheet is built once, with the current date in the system's short format and the file's base
// name. It is captured by reference, which holds because exec blocks until the preview closes.
// paintRequested may be emitted again whenever the preview repaints.
void CircuitWindow::PrintCircuit() {
  if (!TakeTyping()) {
    return;
  }
  const CircuitDocument& document = editor_.Document();
  const CircuitSheet sheet = MakeCircuitSheet(
      document.Get(), document.Figures(), document.Separator(),
      QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString(),
      QFileInfo(FilePath()).completeBaseName().toStdString());
  QPrintPreviewDialog preview(this);
  // "[*]" is Qt's placeholder for the unsaved mark, removed so it does not appear in the preview's
  // title.
  preview.setWindowTitle(ToQString(kPrintPreviewTitle) + windowTitle().remove(QStringLiteral("[*]")));
  preview.printer()->setPageOrientation(QPageLayout::Landscape);
  preview.printer()->setDocName(ToQString(sheet.documentTitle));  // the PDF's name, when saved as one
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&sheet](QPrinter* printer) { PaintCircuitSheet(*printer, sheet); });
  preview.exec();
}
