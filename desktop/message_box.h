// The program's modal message boxes: an icon, the title and text, one OK
// button; wide enough for their whole title. A box is as wide as its text
// needs, and a window manager cuts a longer title short ("Hibás be…enő
// adat"). Qt cannot ask the manager for its title font, so the box leaves
// room for a usual one: the title in a bold cut of the application's font a
// fifth larger, and the frame's three buttons and margins.
#pragma once

class QMessageBox;
class QString;
class QWidget;
struct Message;

// Shows the message over the parent until it is closed.
void ShowMessageBox(QWidget* parent, const Message& message);

// The least width, in pixels, of a box with this title.
int TitleRoom(const QString& title);

// Makes the box at least that wide; its texts stay as they are.
void KeepTitleWhole(QMessageBox& box);
