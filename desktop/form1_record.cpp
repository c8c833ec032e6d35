// Form1's last calculation: copied to the clipboard (Ctrl+C, or the
// window's context menu) and printed as a calculation sheet through the
// print preview (Ctrl+P).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextEdit>

#include "calculation_sheet.h"
#include "form1.h"
#include "heat_flow_dialog.h"
#include "pick_list.h"
#include "qt_text.h"
#include "window_texts.h"

void Form1::BuildRecordActions() {
  copyAction_ = new QAction(ToQString(kCopyResults), this);
  copyAction_->setShortcut(QKeySequence::Copy);
  copyAction_->setShortcutContext(Qt::WindowShortcut);
  connect(copyAction_, &QAction::triggered, this, &Form1::CopyCalculation);
  printAction_ = new QAction(ToQString(kPrintSheet), this);
  printAction_->setShortcut(QKeySequence::Print);
  printAction_->setShortcutContext(Qt::WindowShortcut);
  connect(printAction_, &QAction::triggered, this, &Form1::PrintCalculation);
  for (QAction* action : {copyAction_, printAction_}) {
    action->setEnabled(false);  // nothing to copy or print before the first calculation
    addAction(action);
  }
  heatFlowAction_ = new QAction(ToQString(kHeatFlowCommand), this);
  heatFlowAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  heatFlowAction_->setShortcutContext(Qt::WindowShortcut);
  connect(heatFlowAction_, &QAction::triggered, this, &Form1::OpenHeatFlow);
  addAction(heatFlowAction_);
}

void Form1::CopyCalculation() const {
  if (!LastCalculation() || messageOpen_) {
    return;
  }
  auto* data = new QMimeData;
  data->setText(ToQString(RecordText(*LastCalculation())));
  data->setHtml(ToQString(RecordHtml(*LastCalculation())));
  QGuiApplication::clipboard()->setMimeData(data);
}

void Form1::PrintCalculation() {
  if (!LastCalculation() || messageOpen_) {
    return;
  }
  QPrintPreviewDialog preview(this);
  preview.setWindowTitle(ToQString(kPrintPreviewTitle) + windowTitle());
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* printer) { PaintCalculationSheet(*printer, *LastCalculation()); });
  preview.exec();
}

void Form1::OpenHeatFlow() {
  if (messageOpen_ || findChild<HeatFlowDialog*>() != nullptr) {
    return;
  }
  auto* dialog = new HeatFlowDialog(behaviour_, fluidList_->currentIndex(),
                                    FieldText(Field(InputField::Temperature)), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    // Put in as a value is put back: not a change by hand, so the record
    // keeps naming the heat output.
    SetFieldText(Field(InputField::Flow), dialog->TakenFlowText());
  });
  dialog->open();
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  if (messageOpen_) {
    return;
  }
  if (contextMenu_ == nullptr) {  // made when first asked for
    contextMenu_ = new QMenu(this);
    contextMenu_->addAction(copyAction_);
    contextMenu_->addAction(printAction_);
  }
  contextMenu_->popup(event->globalPos());
  event->accept();
}

// Ctrl+C in a field that holds a text selection copies the selection, as a
// field does; without one it copies the calculation.
bool Form1::FieldCopiesItself(const QWidget* field) {
  if (const auto* multiLine = qobject_cast<const QTextEdit*>(field)) {
    return multiLine->textCursor().hasSelection();
  }
  return static_cast<const QLineEdit*>(field)->hasSelectedText();
}
