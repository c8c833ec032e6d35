// Watches for the window's modal message boxes, records what each says and
// what the window shows while it is open, and closes it with OK, as a person
// would.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

struct SeenBox {
  QString text;
  QString title;
  QMessageBox::Icon icon;
  QStringList whileOpen;  // what the snapshot function saw
};

class MessageBoxCatcher : public QObject {
 public:
  // snapshot: called while each box is open, before it is closed
  MessageBoxCatcher() {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::Poll);
    timer_.start(5);
  }

  // Forgets the boxes seen so far; snapshot is called while each later box
  // is open, before it is closed.
  void Reset(std::function<QStringList()> snapshot = {}) {
    seen_.clear();
    snapshot_ = std::move(snapshot);
  }

  [[nodiscard]] const std::vector<SeenBox>& Seen() const { return seen_; }
  [[nodiscard]] int Count() const { return static_cast<int>(seen_.size()); }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A question (its own buttons, no OK) is the test's to answer.
    if (box == nullptr || box == last_ || box->button(QMessageBox::Ok) == nullptr) {
      return;
    }
    last_ = box;
    seen_.push_back({box->text(), box->windowTitle(), box->icon(), snapshot_ ? snapshot_() : QStringList{}});
    box->button(QMessageBox::Ok)->click();
  }

  QTimer timer_;
  QPointer<QMessageBox> last_;
  std::vector<SeenBox> seen_;
  std::function<QStringList()> snapshot_;
};
