// Form1 and the circuit: its window (Ctrl+K, a .kor file dropped on the
// window or given on the command line), the window's inputs as a section,
// and closing: a circuit with unsaved changes is asked about first.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include "circuit_file.h"
#include "circuit_files.h"
#include "circuit_texts.h"
#include "circuit_window.h"
#include "form1.h"
#include "message_box.h"
#include "pick_list.h"
#include "pipe_series_texts.h"
#include "qt_text.h"
#include "spoken_texts.h"
#include "window_texts.h"

namespace {

// The one .kor file a drag brings, if it brings one.
QString DroppedCircuit(const QMimeData* data) {
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) {
    return {};
  }
  const QString path = urls.first().toLocalFile();
  return IsCircuitFileName(path.toStdString()) ? path : QString();
}

}  // namespace

void Form1::BuildCircuitAction() {
  circuitAction_ = new QAction(this);
  texts_->Say(circuitAction_, "text", kCircuitCommand);
  circuitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  circuitAction_->setShortcutContext(Qt::WindowShortcut);
  circuitAction_->setShortcutVisibleInContextMenu(true);
  connect(circuitAction_, &QAction::triggered, this, [this] { (void)ShowCircuitWindow(); });
  addAction(circuitAction_);
  seriesAction_ = new QAction(this);
  texts_->Say(seriesAction_, "text", kSeriesCommand);
  connect(seriesAction_, &QAction::triggered, this, &Form1::EditPipeSeries);
  setAcceptDrops(true);
}

CircuitWindow* Form1::ShowCircuitWindow() {
  if (circuitWindow_ == nullptr) {
    circuitWindow_ = new CircuitWindow(this, [this] { return SectionInputs(); });
  }
  circuitWindow_->show();
  circuitWindow_->raise();
  circuitWindow_->activateWindow();
  return circuitWindow_;
}

bool Form1::OpenCircuitFile(const QString& path) { return ShowCircuitWindow()->OpenFile(path); }

// A copy that no running program holds is one a crash left: offered, and
// taken over or given up.
void Form1::OfferCircuitRecovery() {
  std::optional<Recovery> recovery = ClaimRecovery();
  if (!recovery) {
    return;
  }
  QMessageBox box(QMessageBox::Question, ToQString(kProgramName), ToQString(kRecoveryQuestion),
                  QMessageBox::NoButton, this);
  QPushButton* restore = box.addButton(ToQString(kRestore), QMessageBox::AcceptRole);
  box.addButton(ToQString(kDiscard), QMessageBox::DestructiveRole);
  box.setDefaultButton(restore);
  KeepTitleWhole(box);
  box.exec();
  if (box.clickedButton() == restore) {
    ShowCircuitWindow()->Restore(recovery->circuit, recovery->path);
  }
  ReleaseRecovery(*recovery);
}

SectionOffer Form1::SectionInputs() const {
  const int fluid = fluidList_->currentIndex();
  return {fluid,
          behaviour_.SectionFromInputs(fluid, pipeTypeList_->currentIndex(), sizeList_->currentIndex(),
                                       FieldText(Field(InputField::Temperature)).toStdString(),
                                       FieldText(Field(InputField::Flow)).toStdString(),
                                       FieldText(Field(InputField::Length)).toStdString()),
          behaviour_.SeriesOf(pipeTypeList_->currentIndex())};
}

// Closing the window ends the program; a circuit with unsaved changes is
// asked about first, and the program stays where the user cancels.
bool Form1::CircuitMayClose() {
  return circuitWindow_ == nullptr || !circuitWindow_->isVisible() || circuitWindow_->close();
}

void Form1::closeEvent(QCloseEvent* event) {
  if (!CircuitMayClose()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedCircuit(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void Form1::dropEvent(QDropEvent* event) {
  const QString path = DroppedCircuit(event->mimeData());
  event->acceptProposedAction();
  QTimer::singleShot(0, this, [this, path] { (void)OpenCircuitFile(path); });
}
