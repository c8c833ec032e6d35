// Does what a person would in the next modal dialog of a type, once it is
// up; for window tests whose commands open a dialog.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>

template <typename Dialog>
class InDialog : public QObject {
 public:
  explicit InDialog(std::function<void(Dialog*)> act) : act_(std::move(act)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
        timer_.stop();
        act_(dialog);
        done_ = true;
      }
    });
    timer_.start(5);
  }
  [[nodiscard]] bool Done() const { return done_; }

 private:
  std::function<void(Dialog*)> act_;
  QTimer timer_;
  bool done_ = false;
};
