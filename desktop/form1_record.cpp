// Form1's record of its last calculation: made when Calculate has shown its
// results, copied to the clipboard (Ctrl+C, or the window's context menu)
// and printed as a calculation sheet through the print preview (Ctrl+P).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextEdit>

#include "calculation_sheet.h"
#include "form1.h"
#include "number_text.h"
#include "pick_list.h"
#include "qt_text.h"
#include "rating_words.h"
#include "value_label.h"

namespace {

RecordLine CaptionOf(const QWidget* form, const char* captionLabel) {
  return SplitCaption(form->findChild<QLabel*>(QString::fromLatin1(captionLabel))->text().toStdString());
}

}  // namespace

void Form1::BuildRecordActions() {
  copyAction_ = new QAction(QStringLiteral("Eredmények másolása"), this);
  copyAction_->setShortcut(QKeySequence::Copy);
  copyAction_->setShortcutContext(Qt::WindowShortcut);
  connect(copyAction_, &QAction::triggered, this, &Form1::CopyCalculation);
  printAction_ = new QAction(QStringLiteral("Nyomtatás…"), this);
  printAction_->setShortcut(QKeySequence::Print);
  printAction_->setShortcutContext(Qt::WindowShortcut);
  connect(printAction_, &QAction::triggered, this, &Form1::PrintCalculation);
  for (QAction* action : {copyAction_, printAction_}) {
    action->setEnabled(false);  // nothing to copy or print before the first calculation
    addAction(action);
  }
  contextMenu_ = new QMenu(this);
  contextMenu_->addAction(copyAction_);
  contextMenu_->addAction(printAction_);
}

// The inputs as Calculate read them and the results as the window shows them.
void Form1::RecordCalculation(RatingBand band) {
  CalculationRecord record;
  const auto input = [this](const char* captionLabel, const std::string& value, const char* unit = nullptr) {
    RecordLine line = CaptionOf(this, captionLabel);
    line.value = value;
    if (unit != nullptr) {
      line.unit = unit;
    }
    return line;
  };
  record.inputs = {
      input("Label15", Combo2->currentText().toStdString()),
      input("Label1(0)", Combo3->currentText().toStdString()),
      input("Label1(1)", Combo1->currentText().toStdString()),
      input("Label5", FormatNumber(PipeLength, separator_)),
      input("Label2", FormatNumber(FlowRate, separator_)),
      input("Label7", FormatNumber(Temperature, separator_), "°C"),
  };
  const std::pair<const char*, const ValueLabel*> rows[] = {
      {"Label4", Label18},  {"Label6", Label19},  {"Label8", Label20},  {"Label9", Label21},
      {"Label11", Label22}, {"Label12", Label23}, {"Label13", Label24}, {"Label14", Label25},
      {"Label16", Label26}, {"Label17", Label27},
  };
  for (const auto& [captionLabel, value] : rows) {
    RecordLine line = CaptionOf(this, captionLabel);
    line.value = value->text().toStdString();
    if (line.caption.empty()) {  // the head, "[vo.m]:", is the loss in another unit
      line.caption = record.results.back().caption;
    }
    record.results.push_back(line);
    if (value == Label25) {
      record.results.push_back({"Minősítés", std::string(RatingWords(band)), {}});
    }
  }
  record.band = band;
  record.gradient = Label25->text().toStdString();
  record.calculatedAt =
      QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
  record_ = std::move(record);
  copyAction_->setEnabled(true);
  printAction_->setEnabled(true);
}

void Form1::CopyCalculation() {
  if (!record_ || messageOpen_) {
    return;
  }
  auto* data = new QMimeData;
  data->setText(ToQString(RecordText(*record_)));
  data->setHtml(ToQString(RecordHtml(*record_)));
  QGuiApplication::clipboard()->setMimeData(data);
}

void Form1::PrintCalculation() {
  if (!record_ || messageOpen_) {
    return;
  }
  QPrintPreviewDialog preview(this);
  preview.setWindowTitle(QStringLiteral("Nyomtatási kép – ") + windowTitle());
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* printer) { PaintCalculationSheet(*printer, *record_); });
  preview.exec();
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  if (messageOpen_) {
    return;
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
