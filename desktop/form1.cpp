// Form1's events: start-up, the pipe-type switch, Calculate, Exit and the
// checks of the typed fields, each handed to FormBehaviour and its outcome
// shown.
#include "form1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <optional>

#include "artwork.h"
#include "form1_style.h"
#include "heat_flow_dialog.h"
#include "language_switch.h"
#include "message_box.h"
#include "number_language.h"
#include "pick_list.h"
#include "picture_box.h"
#include "pipe_series_dialog.h"
#include "pipe_series_store.h"
#include "qt_text.h"
#include "shape.h"
#include "size_list_columns.h"
#include "size_list_delegate.h"
#include "spoken_texts.h"
#include "value_label.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

// Focus changes that only follow the window's activation or a popup are not
// the user leaving or entering a field; nor is what Qt sends while a list's
// popup takes the keyboard.
bool IsUserFocusChange(const QFocusEvent* event) {
  return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
         QApplication::activePopupWidget() == nullptr;
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      behaviour_(WindowSeparator().toStdString(), MessageSeparator().toStdString()),
      texts_(new SpokenTexts(this)) {
  setObjectName(QStringLiteral("Form1"));
  texts_->Say(this, "windowTitle", kProgramName);
  LoadArtwork();
  setFixedSize(742, 433);
  move(169, 163);
  BuildControls();

  connect(pipeTypeList_, &QComboBox::currentIndexChanged, this, [this] { PipeTypeChosen(); });
  connect(calculateButton_, &QPushButton::clicked, this, [this] { CalculateClicked(); });
  connect(exitButton_, &QPushButton::clicked, this, [this] { ExitClicked(); });
  DescribeTypedFields();
  sizeList_->SetBeforeOpening([this] {
    BuildSizeListColumns();
    ShowSizePreview();
  });
  BuildRecordActions();
  BuildCircuitAction();
  heatFlowAction_ = new QAction(this);
  texts_->Say(heatFlowAction_, "text", kHeatFlowCommand);
  heatFlowAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  heatFlowAction_->setShortcutContext(Qt::WindowShortcut);
  connect(heatFlowAction_, &QAction::triggered, this, &Form1::OpenHeatFlow);
  addAction(heatFlowAction_);
  for (QPushButton* button : {calculateButton_, exitButton_}) {
    button->installEventFilter(this);
  }

  behaviour_.SetPipeSeries(PipeSeriesStore::Instance().Series());
  StartUp();
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Changed, this, &Form1::LanguageChanged);
  connect(&PipeSeriesStore::Instance(), &PipeSeriesStore::Changed, this, &Form1::PipeSeriesChanged);
  calculateButton_->setFocus(Qt::OtherFocusReason);
}

void Form1::LanguageChanged() {
  const std::string before = behaviour_.Separator();
  const std::string after = WindowSeparator().toStdString();
  for (const TypedField& field : fields_) {
    SetFieldText(field, ToQString(WithSeparator(FieldText(field).toStdString(), before, after)));
  }
  const std::vector<std::string> texts = behaviour_.ChangeSeparators(after, MessageSeparator().toStdString());
  for (std::size_t row = 0; row < texts.size(); ++row) {
    resultValues_[row]->SetValue(ToQString(texts[row]));
  }
  // The lists keep their choices; only their items' texts change.
  const auto rename = [](QComboBox* list, const std::vector<std::string_view>& items) {
    for (int i = 0; i < list->count() && i < static_cast<int>(items.size()); ++i) {
      list->setItemText(i, ToQString(items[static_cast<std::size_t>(i)]));
    }
  };
  rename(fluidList_, FluidItems());
  rename(pipeTypeList_, behaviour_.PipeTypeItems());
  rename(sizeList_, behaviour_.SizeItems(pipeTypeList_->currentIndex()));
}

// The library changed: the list offers its series after the catalogue's
// types. The choice stays where its type (by name) and size still are;
// where a series left, the start-up type is chosen again.
void Form1::PipeSeriesChanged() {
  const QString type = pipeTypeList_->currentText();
  const QString size = sizeList_->currentText();
  behaviour_.SetPipeSeries(PipeSeriesStore::Instance().Series());
  const std::vector<std::string_view> items = behaviour_.PipeTypeItems();
  int chosen = kStartupPipeType;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (ToQString(items[i]) == type) {
      chosen = static_cast<int>(i);
    }
  }
  {
    const QSignalBlocker block(pipeTypeList_);
    pipeTypeList_->clear();
    for (const std::string_view item : items) {
      pipeTypeList_->addItem(ToQString(item));
    }
    pipeTypeList_->setCurrentIndex(-1);
  }
  pipeTypeList_->setCurrentIndex(chosen);  // runs PipeTypeChosen
  if (const int kept = sizeList_->findText(size); kept >= 0 && ToQString(items[chosen]) == type) {
    sizeList_->setCurrentIndex(kept);
  }
}

void Form1::EditPipeSeries() {
  if (messageOpen_) {
    return;
  }
  PipeSeriesDialog dialog(behaviour_.Separator(), this);
  dialog.exec();
}

void Form1::StartUp() {
  for (const std::string_view fluid : FluidItems()) {
    fluidList_->addItem(ToQString(fluid));
  }
  fluidList_->setCurrentIndex(kStartupFluid);

  {
    // Filling the list selects its first item; only the start-up selection
    // below is a pipe-type change.
    const QSignalBlocker block(pipeTypeList_);
    for (const std::string_view type : behaviour_.PipeTypeItems()) {
      pipeTypeList_->addItem(ToQString(type));
    }
    pipeTypeList_->setCurrentIndex(-1);
  }
  pipeTypeList_->setCurrentIndex(kStartupPipeType);  // runs PipeTypeChosen
}

// The three typed fields, each described once.
void Form1::DescribeTypedFields() {
  fields_ = {{
      {InputField::Temperature, temperatureField_},
      {InputField::Flow, flowField_},
      {InputField::Length, lengthField_},
  }};
  for (const TypedField& field : fields_) {
    // A change by the user waits for its check; a value put back does not.
    const auto changed = [this, rule = field.rule] {
      if (!restoring_) {
        behaviour_.FieldEdited(rule);
      }
    };
    if (auto* multiLine = qobject_cast<QTextEdit*>(field.widget)) {
      connect(multiLine, &QTextEdit::textChanged, this, changed);
    } else {
      connect(static_cast<QLineEdit*>(field.widget), &QLineEdit::textChanged, this, changed);
    }
    field.widget->installEventFilter(this);
  }
  flowField_->viewport()->installEventFilter(this);
}

const Form1::TypedField& Form1::Field(InputField rule) const {
  return *std::find_if(fields_.begin(), fields_.end(),
                       [rule](const TypedField& f) { return f.rule == rule; });
}

const Form1::TypedField* Form1::FieldOf(const QObject* widget) const {
  for (const TypedField& field : fields_) {
    if (field.widget == widget) {
      return &field;
    }
  }
  return nullptr;
}

void Form1::ShowPipePicture(int pipeType) {
  const std::optional<PipePicture> picture = PictureOf(pipeType);
  copperPicture_->setVisible(picture == PipePicture::Copper);
  corrugatedPicture_->setVisible(picture == PipePicture::Corrugated);
  galvanisedPicture_->setVisible(picture == PipePicture::Galvanised);
}

void Form1::PipeTypeChosen() {
  sizeList_->clear();
  const int type = pipeTypeList_->currentIndex();
  if (!IsPipeType(type, behaviour_.PipeSeriesOffered())) {
    return;  // no pipe type chosen
  }
  ShowPipePicture(type);
  for (const std::string_view size : behaviour_.SizeItems(type)) {
    sizeList_->addItem(ToQString(size));
  }
  sizeList_->setCurrentIndex(DefaultSizeOf(type, behaviour_.PipeSeriesOffered()));
}

void Form1::ShowSizePreview() {
  ShowSizePreviews(sizeList_,
                   behaviour_.PreviewSizes(fluidList_->currentIndex(), pipeTypeList_->currentIndex(),
                                           FieldText(Field(InputField::Flow)).toStdString(),
                                           FieldText(Field(InputField::Temperature)).toStdString()),
                   fluidList_->view()->sizeHintForRow(0));
}

void Form1::CalculateClicked() {
  if (messageOpen_) {
    return;
  }
  CheckPendingFields();

  const QString temperature = FieldText(Field(InputField::Temperature));
  const QString flow = FieldText(Field(InputField::Flow));
  const QString length = FieldText(Field(InputField::Length));
  ShowOutcome(behaviour_.Calculate(
      {fluidList_->currentIndex(), pipeTypeList_->currentIndex(), sizeList_->currentIndex(),
       temperature.toStdString(), flow.toStdString(), length.toStdString(),
       QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString()}));
}

// Calculate's outcome, step by step in the order the behaviour gives.
void Form1::ShowOutcome(const CalculateOutcome& outcome) {
  for (const OutcomeStep& step : outcome.steps) {
    switch (step.what) {
      case ShowStep::Message:
        ShowMessage(step.message);
        break;
      case ShowStep::PipePicture:
        ShowPipePicture(outcome.pipeType);
        break;
      case ShowStep::Rows:
        for (const std::size_t row : step.rows) {
          resultValues_[row]->SetValue(ToQString(outcome.texts[row]));
        }
        break;
      case ShowStep::RatingBar:
        ratingBar_->SetFillColor(BandColour(outcome.band));
        break;
      case ShowStep::RecordCommands:
        copyAction_->setEnabled(true);
        printAction_->setEnabled(true);
        break;
    }
  }
}

void Form1::ExitClicked() {
  if (messageOpen_) {
    return;
  }
  CheckPendingFields();
  if (!CircuitMayClose()) {
    return;
  }
  close();
  QApplication::quit();
}

void Form1::FlowEntered() {
  behaviour_.FieldEntered(InputField::Flow, FieldText(Field(InputField::Flow)).toStdString());
}

void Form1::TemperatureEntered() {
  behaviour_.FieldEntered(InputField::Temperature, FieldText(Field(InputField::Temperature)).toStdString());
}

void Form1::LengthLeft() { CheckField(Field(InputField::Length)); }

QString Form1::FieldText(const TypedField& field) {
  if (const auto* multiLine = qobject_cast<const QTextEdit*>(field.widget)) {
    return multiLine->toPlainText();
  }
  return static_cast<const QLineEdit*>(field.widget)->text();
}

void Form1::SetFieldText(const TypedField& field, const QString& text) {
  restoring_ = true;
  if (auto* multiLine = qobject_cast<QTextEdit*>(field.widget)) {
    multiLine->setPlainText(text);
  } else {
    static_cast<QLineEdit*>(field.widget)->setText(text);
  }
  restoring_ = false;
}

bool Form1::CheckField(const TypedField& field) {
  const std::optional<Refusal> refusal = behaviour_.CheckField(field.rule, FieldText(field).toStdString());
  if (!refusal) {
    return true;
  }
  ShowMessage(refusal->message);
  SetFieldText(field, ToQString(refusal->restoredText));
  return false;
}

// Runs the check of any field whose text changed since it was last checked.
void Form1::CheckPendingFields() {
  for (const InputField rule : behaviour_.FieldsToCheck()) {
    CheckField(Field(rule));
  }
}

// Runs once the focus change that left the field has been delivered, so that
// no message box opens in the middle of it.
void Form1::CheckAfterFocusLeft(InputField rule, const QPointer<QWidget>& target) {
  const TypedField& field = Field(rule);
  if (messageOpen_ || behaviour_.FieldChecked(rule)) {
    return;  // already checked, by Calculate or Exit
  }
  // A press on a button moved the focus and is still held. A message box
  // opening now takes the release, so the button's click is lost: it is not
  // left pressed, and the command runs once the field is set right.
  QPushButton* pressed = nullptr;
  for (QPushButton* button : {calculateButton_, exitButton_}) {
    if (target == button && button->isDown()) {
      pressed = button;
    }
  }
  if (pressed != nullptr && RefusalOf(field.rule, FieldText(field).toStdString(), behaviour_.Separator())) {
    pressed->setDown(false);
  }
  const bool accepted = CheckField(field);
  if (!accepted && pressed == calculateButton_) {
    CalculateClicked();
  } else if (!accepted && pressed == exitButton_) {
    ExitClicked();
  }
}

// An access key presses its button as a click would: the focus moves to the
// button first, so the field it leaves is checked before the command runs.
void Form1::PressByAccessKey(QPushButton* button) {
  if (messageOpen_) {
    return;
  }
  button->setFocus(Qt::ShortcutFocusReason);
  CheckPendingFields();
  button->click();
}

void Form1::ShowMessage(const Message& message) {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
  }
  messageOpen_ = true;
  ShowMessageBox(this, message);
  messageOpen_ = false;
}

void Form1::OpenHeatFlow() {
  if (messageOpen_ || findChild<HeatFlowDialog*>() != nullptr) {
    return;
  }
  auto* dialog = new HeatFlowDialog(behaviour_, fluidList_->currentIndex(),
                                    FieldText(Field(InputField::Temperature)), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    // Put in as a value is put back: not a change by hand, so the record
    // keeps naming the heat output.
    SetFieldText(Field(InputField::Flow), dialog->TakenFlowText());
  });
  dialog->open();
}

bool Form1::event(QEvent* event) {
  // The icon is not part of the first frame: it is set once that is out.
  if (event->type() == QEvent::Paint && !iconQueued_) {
    iconQueued_ = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(EmblemIcon()); });
  }
  // The window's place is checked once it is shown, and again when it is
  // first activated: by then a window manager has put its frame round it.
  if (event->type() == QEvent::Show && !placeChecked_) {
    QTimer::singleShot(0, this, [this] { KeepWholeOnScreen(); });
  } else if (event->type() == QEvent::WindowActivate && !placeChecked_) {
    placeChecked_ = true;
    KeepWholeOnScreen();
  }
  return QWidget::event(event);
}

// The window keeps its place where it fits; where the screen's available
// area is too small for it there, it moves so that the whole window, frame
// included, lies inside that area (its top left first, where it is larger).
void Form1::KeepWholeOnScreen() {
  const QScreen* shownOn = screen();
  if (shownOn == nullptr) {
    return;
  }
  const QRect available = shownOn->availableGeometry();
  const QRect frame = frameGeometry();
  if (available.contains(frame)) {
    return;
  }
  const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
  const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
  move(x, y);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Shortcut && (watched == calculateButton_ || watched == exitButton_)) {
    PressByAccessKey(static_cast<QPushButton*>(watched));
    return true;
  }
  // The flow field's own context menu, with the flow from a heat output: a
  // right click lands on the field's viewport, the menu key on the field.
  if (event->type() == QEvent::ContextMenu && (watched == flowField_ || watched == flowField_->viewport())) {
    QMenu* menu = flowField_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(heatFlowAction_);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  if (event->type() == QEvent::ShortcutOverride && LastCalculation() && FieldOf(watched) != nullptr &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
      !FieldCopiesItself(static_cast<QWidget*>(watched))) {
    event->ignore();  // a field without a selection leaves Ctrl+C to the window's copy
    return true;
  }
  if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) {
    return QWidget::eventFilter(watched, event);
  }
  const TypedField* field = FieldOf(watched);
  const auto* focus = static_cast<QFocusEvent*>(event);
  if (field == nullptr || !IsUserFocusChange(focus) || messageOpen_) {
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusIn) {
    if (field->rule == InputField::Flow) {
      FlowEntered();
    } else if (field->rule == InputField::Temperature) {
      TemperatureEntered();
    }
  } else {
    const QPointer<QWidget> target = QApplication::focusWidget();
    QMetaObject::invokeMethod(
        this, [this, rule = field->rule, target] { CheckAfterFocusLeft(rule, target); },
        Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}
