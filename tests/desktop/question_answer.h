// Answers the next question box with the button of this text, and keeps
// what the box asked; for window tests whose commands ask first.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

class Answer : public QObject {
 public:
  explicit Answer(QString button) : button_(std::move(button)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->icon() != QMessageBox::Question) {
        return;
      }
      asked_ = box->text();
      QAbstractButton* answer = nullptr;
      for (QAbstractButton* b : box->buttons()) {
        buttons_ << b->text();
        answer = b->text() == button_ ? b : answer;
      }
      buttons_.sort();
      if (answer != nullptr) {
        timer_.stop();
        answer->click();
      }
    });
    timer_.start(5);
  }
  [[nodiscard]] const QString& Asked() const { return asked_; }
  [[nodiscard]] const QStringList& Buttons() const { return buttons_; }

 private:
  QString button_;
  QString asked_;
  QStringList buttons_;
  QTimer timer_;
};
