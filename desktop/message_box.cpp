#include "message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <cmath>

#include "form_behaviour.h"
#include "qt_text.h"

namespace {

// A title bar's three buttons (minimise, maximise, close), its icon and the
// margins at both ends.
constexpr int kTitleButtonsRoom = 3 * 28;
constexpr int kTitleMarginsRoom = 2 * 24;

}  // namespace

int TitleRoom(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  if (font.pixelSize() > 0) {
    font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * 1.2)));
  } else {
    font.setPointSizeF(font.pointSizeF() * 1.2);
  }
  return QFontMetrics(font).horizontalAdvance(title) + kTitleButtonsRoom + kTitleMarginsRoom;
}

void KeepTitleWhole(QMessageBox& box) {
  // The box sizes itself from its layout's minimum when it is shown: a row
  // of the layout's whole width holds the room.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) {
    return;
  }
  grid->addItem(new QSpacerItem(TitleRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowMessageBox(QWidget* parent, const Message& message) {
  const QMessageBox::Icon icon =
      message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information;
  QMessageBox box(icon, ToQString(message.title), ToQString(message.text), QMessageBox::Ok, parent);
  KeepTitleWhole(box);
  box.exec();
}
