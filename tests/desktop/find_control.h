// A window's control found by its object name; a name the window does not
// have ends the test program, naming it.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

template <typename T>
T* FindControl(const QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QString::fromUtf8(name));
  if (control == nullptr) {
    qFatal("no control %s", name);
  }
  return control;
}
