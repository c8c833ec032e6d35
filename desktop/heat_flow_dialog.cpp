#include "heat_flow_dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "caption_text.h"
#include "form1_style.h"
#include "form_behaviour.h"
#include "message_box.h"
#include "qt_text.h"
#include "window_texts.h"

namespace {

QLabel* Caption(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

HeatFlowDialog::HeatFlowDialog(FormBehaviour& behaviour, int fluid, QString temperatureText, QWidget* parent)
    : QDialog(parent), behaviour_(behaviour), fluid_(fluid), temperatureText_(std::move(temperatureText)) {
  setObjectName(QStringLiteral("HeatFlowDialog"));
  setWindowTitle(ToQString(kHeatFlowTitle));
  behaviour_.HeatDialogOpened();
  setPalette(LightPalette(WindowColour::Amber));
  setAutoFillBackground(true);
  setFont(UiFont(FontRole::Sans, 11));

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  QPalette light = panel->palette();
  light.setColor(QPalette::Window, Colour(WindowColour::LightYellow));
  panel->setPalette(light);
  panel->setAutoFillBackground(true);

  auto* grid = new QGridLayout(panel);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(8);
  grid->addWidget(Caption(kHeatOutputCaption, panel), 0, 0);
  outputField_ = AddField(QStringLiteral("heatOutput"), HeatField::Output);
  grid->addWidget(outputField_, 0, 1);
  grid->addWidget(Caption(kTemperatureDifferenceCaption, panel), 1, 0);
  differenceField_ = AddField(QStringLiteral("temperatureDifference"), HeatField::Difference);
  grid->addWidget(differenceField_, 1, 1);

  // The flow, and what it was taken with.
  const auto addFigure = [&](std::string_view caption, const QString& name, int row, bool bold) {
    grid->addWidget(Caption(caption, panel), row, 0);
    auto* value = new QLabel(panel);
    value->setObjectName(name);
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setAccessibleName(ToQString(WithoutColon(caption)));
    value->setFont(UiFont(FontRole::Sans, bold ? 13 : 11, bold));
    grid->addWidget(value, row, 1);
    return value;
  };
  flowValue_ = addFigure(kFlowCaption, QStringLiteral("heatFlow"), 2, true);
  heatCapacityValue_ = addFigure(kHeatCapacityCaption, QStringLiteral("heatCapacity"), 3, false);
  densityValue_ = addFigure(kDensityCaption, QStringLiteral("heatDensity"), 4, false);
  grid->setRowMinimumHeight(2, 28);
  fluidLine_ = new QLabel(panel);
  fluidLine_->setObjectName(QStringLiteral("heatFluid"));
  fluidLine_->setWordWrap(true);
  grid->addWidget(fluidLine_, 5, 0, 1, 2);
  QLabel* source = Caption(kHeatSourceNote, panel);
  source->setWordWrap(true);
  source->setFont(UiFont(FontRole::Sans, 10));
  grid->addWidget(source, 6, 0, 1, 2);

  takeButton_ = new QPushButton(ToQString(kTakeFlow), this);
  takeButton_->setObjectName(QStringLiteral("takeFlow"));
  takeButton_->setDefault(true);
  auto* cancel = new QPushButton(ToQString(kCancel), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  connect(takeButton_, &QPushButton::clicked, this, &HeatFlowDialog::Take);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(takeButton_);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 12);
  layout->addWidget(panel);
  layout->addLayout(buttons);
  ShowFlow();
  // As tall as the wrapped notes need at its width.
  constexpr int kWidth = 360;
  setFixedSize(kWidth, layout->totalHeightForWidth(kWidth));
}

QLineEdit* HeatFlowDialog::AddField(const QString& name, HeatField field) {
  auto* edit = new QLineEdit(ToQString(behaviour_.HeatFieldText(field)), this);
  edit->setObjectName(name);
  edit->setAlignment(Qt::AlignCenter);
  edit->setFixedWidth(80);
  edit->setAccessibleName(ToQString(
      WithoutColon(field == HeatField::Output ? kHeatOutputCaption : kTemperatureDifferenceCaption)));
  connect(edit, &QLineEdit::textEdited, this, [this, field] {
    behaviour_.HeatFieldEdited(field);
    ShowFlow();
  });
  edit->installEventFilter(this);
  return edit;
}

QLineEdit* HeatFlowDialog::FieldOf(HeatField field) const {
  return field == HeatField::Output ? outputField_ : differenceField_;
}

void HeatFlowDialog::ShowFlow() {
  const HeatFlowView view =
      behaviour_.ViewHeatFlow(fluid_, temperatureText_.toStdString(), outputField_->text().toStdString(),
                              differenceField_->text().toStdString());
  flowValue_->setText(ToQString(view.flow));
  heatCapacityValue_->setText(ToQString(view.heatCapacity));
  densityValue_->setText(ToQString(view.density));
  fluidLine_->setText(ToQString(view.fluid));
  for (QLabel* value : {flowValue_, heatCapacityValue_, densityValue_}) {
    value->setAccessibleDescription(value->text());
  }
}

bool HeatFlowDialog::CheckField(HeatField field) {
  QLineEdit* edit = FieldOf(field);
  const std::optional<Refusal> refusal = behaviour_.CheckHeatField(field, edit->text().toStdString());
  if (!refusal) {
    return true;
  }
  messageOpen_ = true;
  ShowMessageBox(this, refusal->message);
  messageOpen_ = false;
  edit->setText(ToQString(refusal->restoredText));
  ShowFlow();
  return false;
}

// Átvesz: the fields' checks first, as the window's Calculate does; then the
// flow, or the flow field's own message.
void HeatFlowDialog::Take() {
  if (messageOpen_) {
    return;
  }
  for (const HeatField field : behaviour_.HeatFieldsToCheck()) {
    if (!CheckField(field)) {
      return;
    }
  }
  const TakenFlow taken = behaviour_.TakeHeatFlow(fluid_, temperatureText_.toStdString());
  if (taken.refusal) {
    messageOpen_ = true;
    ShowMessageBox(this, *taken.refusal);
    messageOpen_ = false;
    return;
  }
  taken_ = ToQString(taken.flowText);
  accept();
}

// A field is checked once the focus has left it, as the window's are: not
// when only the dialog's activation changed, and not while a message is
// open. A press on Átvesz that took the focus and is still held loses its
// click to a message: Átvesz then runs once the field is set right.
bool HeatFlowDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusOut || messageOpen_ ||
      (watched != outputField_ && watched != differenceField_)) {
    return QDialog::eventFilter(watched, event);
  }
  const auto* focus = static_cast<QFocusEvent*>(event);
  if (focus->reason() == Qt::ActiveWindowFocusReason || focus->reason() == Qt::PopupFocusReason ||
      QApplication::activePopupWidget() != nullptr) {
    return QDialog::eventFilter(watched, event);
  }
  const HeatField field = watched == outputField_ ? HeatField::Output : HeatField::Difference;
  const QPointer<QWidget> target = QApplication::focusWidget();
  QMetaObject::invokeMethod(
      this,
      [this, field, target] {
        if (messageOpen_ || behaviour_.HeatFieldChecked(field)) {
          return;
        }
        const bool pressed = target == takeButton_ && takeButton_->isDown();
        const bool refused =
            HeatRefusalOf(field, FieldOf(field)->text().toStdString(), behaviour_.Separator()).has_value();
        if (refused && pressed) {
          takeButton_->setDown(false);
        }
        if (!CheckField(field) && pressed) {
          Take();
        }
      },
      Qt::QueuedConnection);
  return QDialog::eventFilter(watched, event);
}
