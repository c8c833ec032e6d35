// The circuit's window and its files: new, open, save and save as, the
// question about unsaved changes, the recent files, the recovery copy, and
// a .kor file dropped on the window.
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "circuit_file.h"
#include "circuit_files.h"
#include "circuit_texts.h"
#include "circuit_window.h"
#include "message_box.h"
#include "qt_text.h"
#include "window_texts.h"

bool CircuitWindow::MayDiscard() {
  if (!TakeTyping()) {
    return false;  // the cell's message is shown; the typing stays to be mended
  }
  if (!Modified()) {
    return true;
  }
  QMessageBox box(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")),
                  ToQString(kUnsavedQuestion), QMessageBox::NoButton, this);
  QPushButton* save = box.addButton(ToQString(kSave), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(ToQString(kDiscard), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(ToQString(kCancel), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  KeepTitleWhole(box);
  messageOpen_ = true;
  box.exec();
  messageOpen_ = false;
  if (box.clickedButton() == save) {
    return Save();
  }
  if (box.clickedButton() != discard) {
    return false;
  }
  // Discarded: what was last saved comes back, and nothing of the changes
  // is kept.
  editor_.Discard();
  recoveryTimer_->stop();
  RemoveRecovery();
  ShowCircuit();
  return true;
}

void CircuitWindow::NewCircuit() {
  if (!MayDiscard()) {
    return;
  }
  editor_.New();
  RemoveRecovery();
  ShowCircuit();
}

void CircuitWindow::Open() {
  if (!MayDiscard()) {
    return;
  }
  const QString path =
      QFileDialog::getOpenFileName(this, ToQString(kOpenCircuit).remove(QStringLiteral("…")),
                                   QFileInfo(FilePath()).absolutePath(), ToQString(kCircuitFileFilter));
  if (!path.isEmpty()) {
    (void)Load(path);
  }
}

bool CircuitWindow::OpenFile(const QString& path) { return MayDiscard() && Load(path); }

bool CircuitWindow::Load(const QString& path) {
  OpenedCircuit opened = ReadCircuitFile(path, editor_.Separator());
  if (!opened.circuit) {
    ShowMessage({MessageIcon::Information, kInputErrorTitle, opened.message.toStdString()});
    return false;
  }
  editor_.Open(std::move(*opened.circuit), QFileInfo(path).absoluteFilePath().toStdString());
  RemoveRecovery();
  NoteRecentCircuit(FilePath());
  ShowCircuit();
  if (!editor_.Get().sections.empty()) {
    SelectSection(0);
  }
  table_->setFocus();  // the sections, to be edited from the keyboard at once
  return true;
}

void CircuitWindow::Restore(Circuit circuit, const QString& path) {
  // The file as it was saved, where there is one, under the changes: undone,
  // they give it back, and saved, they are the file.
  if (path.isEmpty() || !Load(path)) {
    editor_.Open(Circuit{}, path.toStdString());
  }
  editor_.Restore(std::move(circuit));
  ShowCircuit();
  KeepRecoveryCopy();  // this program's own copy, before the one it came from goes
  if (!editor_.Get().sections.empty()) {
    SelectSection(0);
  }
}

bool CircuitWindow::SaveTo(const QString& path) {
  const QString error = WriteCircuitFile(path, editor_.Get());
  if (!error.isEmpty()) {
    KeepRecoveryCopy();  // the changes are kept, in the recovery copy too
    ShowMessage({MessageIcon::Warning, kProgramName, error.toStdString()});
    return false;
  }
  editor_.MarkSaved(QFileInfo(path).absoluteFilePath().toStdString());
  recoveryTimer_->stop();
  RemoveRecovery();
  NoteRecentCircuit(FilePath());
  ShowCircuit();
  return true;
}

bool CircuitWindow::Save() {
  if (!TakeTyping()) {
    return false;
  }
  return editor_.FileName().empty() ? SaveAs() : SaveTo(FilePath());
}

bool CircuitWindow::SaveAs() {
  if (!TakeTyping()) {
    return false;
  }
  QString suggested = ToQString(editor_.SuggestedFileName());
  if (QFileInfo(suggested).isRelative()) {
    suggested = QDir::home().filePath(suggested);
  }
  QString path = QFileDialog::getSaveFileName(this, ToQString(kSaveCircuitAs).remove(QStringLiteral("…")),
                                              suggested, ToQString(kCircuitFileFilter));
  if (path.isEmpty()) {
    return false;
  }
  if (!IsCircuitFileName(path.toStdString())) {
    path += ToQString(kCircuitExtension);
  }
  return SaveTo(path);
}

// Each file with its folder, so that two of one name are told apart; files
// that are gone are not offered.
void CircuitWindow::FillRecentMenu() {
  recentMenu_->clear();
  for (const QString& path : RecentCircuits()) {
    const QFileInfo file(path);
    QAction* open = recentMenu_->addAction(
        QStringLiteral("%1  —  %2").arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())));
    open->setToolTip(path);
    connect(open, &QAction::triggered, this, [this, path] { (void)OpenFile(path); });
  }
  recentMenu_->setEnabled(!recentMenu_->isEmpty());
}

void CircuitWindow::KeepRecoveryCopy() {
  if (Modified()) {
    WriteRecovery(editor_.Get(), FilePath());
  } else {
    RemoveRecovery();
  }
}

void CircuitWindow::closeEvent(QCloseEvent* event) {
  if (messageOpen_ || !MayDiscard()) {
    event->ignore();
    return;
  }
  recoveryTimer_->stop();
  RemoveRecovery();
  event->accept();
}

void CircuitWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.first().isLocalFile() &&
      IsCircuitFileName(urls.first().toLocalFile().toStdString())) {
    event->acceptProposedAction();
  }
}

void CircuitWindow::dropEvent(QDropEvent* event) {
  const QString path = event->mimeData()->urls().first().toLocalFile();
  event->acceptProposedAction();
  QTimer::singleShot(0, this, [this, path] { (void)OpenFile(path); });
}
