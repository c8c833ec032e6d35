#include "application_setup.h"

#include <QApplication>

#include "shared_icon_style.h"

void SetUpApplication() { QApplication::setStyle(new SharedIconStyle(QApplication::style()->name())); }
