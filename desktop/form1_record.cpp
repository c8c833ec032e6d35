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
#include "language_switch.h"
#include "qt_text.h"
#include "spoken_texts.h"
#include "window_texts.h"

void Form1::BuildRecordActions() {
  copyAction_ = new QAction(this);
  texts_->Say(copyAction_, "text", kCopyResults);
  copyAction_->setShortcut(QKeySequence::Copy);
  copyAction_->setShortcutContext(Qt::WindowShortcut);
  connect(copyAction_, &QAction::triggered, this, &Form1::CopyCalculation);
  printAction_ = new QAction(this);
  texts_->Say(printAction_, "text", kPrintSheet);
  printAction_->setShortcut(QKeySequence::Print);
  printAction_->setShortcutContext(Qt::WindowShortcut);
  connect(printAction_, &QAction::triggered, this, &Form1::PrintCalculation);
  for (QAction* action : {copyAction_, printAction_}) {
    action->setEnabled(false);  // nothing to copy or print before the first calculation
    addAction(action);
  }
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

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  if (messageOpen_) {
    return;
  }
  if (contextMenu_ == nullptr) {  // made when first asked for
    contextMenu_ = new QMenu(this);
    contextMenu_->addAction(copyAction_);
    contextMenu_->addAction(printAction_);
    contextMenu_->addAction(circuitAction_);
    contextMenu_->addAction(seriesAction_);
    contextMenu_->addSeparator();
    contextMenu_->addMenu(MakeLanguageMenu(contextMenu_));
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
