// A pick-only drop-down list as the window uses it. Where the closed list
// cannot show its item whole, the item ends in "…" and the whole text is the
// list's tooltip. The mouse wheel changes the selection only while the list
// has the keyboard focus, so a stray turn over a list changes nothing.
#pragma once

#include <QComboBox>
#include <functional>

class PickList : public QComboBox {
  Q_OBJECT

 public:
  PickList(const QString& name, QWidget* parent);

  // Called each time, just before the list opens (mouse, Alt+Down, F4).
  void SetBeforeOpening(std::function<void()> prepare) { beforeOpening_ = std::move(prepare); }
  // The opened list is as wide as its longest item, even where the closed
  // list cuts it.
  void ShowWholeItemsWhenOpen() { wholeItemsWhenOpen_ = true; }

  void showPopup() override;

  // The item's text as the closed list shows it: whole, or cut with "…".
  [[nodiscard]] QString ShownText() const;

 protected:
  void initStyleOption(QStyleOptionComboBox* option) const override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  [[nodiscard]] int TextRoom() const;
  void FitPopupToRows();
  void UpdateToolTip();

  std::function<void()> beforeOpening_;
  bool wholeItemsWhenOpen_ = false;
};
