// The screen tests' view of a window: what the X server shows, once it has
// drawn all Qt sent.
#pragma once

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <utility>

// Grabs until two grabs in a row agree (for up to about 2 s on a busy
// machine).
inline QImage SettledGrab(const QWidget& window) {
  QTest::qWait(50);
  QImage shot = window.screen()->grabWindow(window.winId()).toImage();
  for (int i = 0; i < 40; ++i) {
    QTest::qWait(50);
    QImage next = window.screen()->grabWindow(window.winId()).toImage();
    if (next == shot) {
      break;
    }
    shot = std::move(next);
  }
  return shot;
}
