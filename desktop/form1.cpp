// Form1's behaviour: start-up, the pipe-type switch, Calculate, Exit and the
// checks of the typed fields.
#include "form1.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "artwork.h"
#include "catalogue.h"
#include "form1_style.h"
#include "number_text.h"
#include "pick_list.h"
#include "picture_box.h"
#include "pressure_loss.h"
#include "program_version.h"
#include "qt_text.h"
#include "shape.h"
#include "size_list_delegate.h"
#include "size_preview.h"
#include "value_label.h"

namespace {

const QString kCaption = QString::fromUtf8(kProgramName);  // the window's caption
const QString kInputErrorTitle = QStringLiteral("Hibás bemenő adat");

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
      separator_(QLocale::system().decimalPoint().toStdString()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kCaption);
  LoadArtwork();
  setFixedSize(742, 433);
  move(169, 163);
  BuildControls();

  connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  DescribeTypedFields();
  Combo1->SetBeforeOpening([this] { ShowSizePreview(); });
  BuildRecordActions();
  for (QPushButton* button : {Command1, Command2}) {
    button->installEventFilter(this);
  }

  Form_Load();
  Command1->setFocus(Qt::OtherFocusReason);
}

void Form1::Form_Load() {
  for (const FluidCoefficients& fluid : Fluids()) {
    Combo2->addItem(ToQString(fluid.name));
  }
  Combo2->setCurrentIndex(kStartupFluid);

  {
    // Filling the list selects its first item; only the start-up selection
    // below is a pipe-type change.
    const QSignalBlocker block(Combo3);
    for (const PipeType& type : PipeTypes()) {
      Combo3->addItem(ToQString(type.name));
    }
    Combo3->setCurrentIndex(-1);
  }
  Combo3->setCurrentIndex(kStartupPipeType);  // runs Combo3_Click

  Temperature = Fixed4::FromWhole(kStartupTemperature);
  // The start-up flow is remembered as the temperature is, so that a refused
  // flow is never put back as 0 where no focus gain of the user's came first.
  FlowRate = kStartupFlow;
  FitListPopups();
}

// The three typed fields, each described once.
void Form1::DescribeTypedFields() {
  fields_ = {{
      {InputField::Temperature, Text6, &Form1::Text6_GotFocus,
       [this] { return FormatNumber(Temperature, separator_); },
       FormatNumber(Fixed4::FromWhole(kStartupTemperature), separator_)},
      {InputField::Flow, Text1, &Form1::Text1_GotFocus, [this] { return FormatNumber(FlowRate, separator_); },
       FormatNumber(kStartupFlow, separator_)},
      {InputField::Length, Text3, nullptr, [this] { return FormatNumber(PipeLength, separator_); },
       FormatNumber(Fixed4{}, separator_)},
  }};
  for (TypedField& field : fields_) {
    // A change by the user waits for its check; a value put back does not.
    const auto changed = [this, &field] { field.checked = restoring_; };
    if (auto* multiLine = qobject_cast<QTextEdit*>(field.widget)) {
      connect(multiLine, &QTextEdit::textChanged, this, changed);
    } else {
      connect(static_cast<QLineEdit*>(field.widget), &QLineEdit::textChanged, this, changed);
    }
    field.widget->installEventFilter(this);
  }
}

Form1::TypedField& Form1::Field(InputField rule) {
  return *std::find_if(fields_.begin(), fields_.end(),
                       [rule](const TypedField& f) { return f.rule == rule; });
}

Form1::TypedField* Form1::FieldOf(const QObject* widget) {
  for (TypedField& field : fields_) {
    if (field.widget == widget) {
      return &field;
    }
  }
  return nullptr;
}

const PipeType* Form1::SelectedPipeType() const {
  const int type = Combo3->currentIndex();
  if (type < 0 || type >= static_cast<int>(PipeTypes().size())) {
    return nullptr;
  }
  return &PipeTypes()[static_cast<std::size_t>(type)];
}

void Form1::ShowPipePicture(const PipeType& type) {
  Picture5->setVisible(type.picture == PipePicture::Copper);
  Picture6->setVisible(type.picture == PipePicture::Corrugated);
  Picture4->setVisible(type.picture == PipePicture::Galvanised);
}

void Form1::Combo3_Click() {
  Combo1->clear();
  const PipeType* pipe = SelectedPipeType();
  if (pipe == nullptr) {
    return;
  }
  ShowPipePicture(*pipe);
  for (const PipeSize& size : pipe->sizes) {
    Combo1->addItem(ToQString(size.text));
  }
  Combo1->setCurrentIndex(pipe->defaultSize);
}

void Form1::ShowSizePreview() {
  const PipeType* type = SelectedPipeType();
  const int fluid = Combo2->currentIndex();
  if (type == nullptr || fluid < 0 || fluid >= static_cast<int>(Fluids().size())) {
    return;
  }
  // Each field's text where the field would accept it, else the value it
  // last accepted; no check runs and no message opens.
  const std::string flowText = FieldText(Field(InputField::Flow)).toStdString();
  const std::string temperatureText = FieldText(Field(InputField::Temperature)).toStdString();
  const double flow =
      RefusalOf(InputField::Flow, flowText, separator_) ? FlowRate : *ReadNumber(flowText, separator_);
  const Fixed4 temperature = RefusalOf(InputField::Temperature, temperatureText, separator_)
                                 ? Temperature
                                 : *ReadFixed4(temperatureText, separator_);
  const std::vector<SizePreview> rows =
      PreviewSizes(Fluids()[static_cast<std::size_t>(fluid)], *type, temperature, flow, separator_);

  auto* model = static_cast<QStandardItemModel*>(Combo1->model());
  for (int row = 0; row < model->rowCount() && row < static_cast<int>(rows.size()); ++row) {
    const SizePreview& preview = rows[static_cast<std::size_t>(row)];
    const QBrush background(BandColor(preview.band));
    QStandardItem* size = model->item(row, 0);
    size->setBackground(background);
    size->setData(ToQString(preview.description), Qt::AccessibleDescriptionRole);
    int column = 1;
    for (const std::string* figure : {&preview.velocity, &preview.gradient}) {
      auto* item = new QStandardItem(ToQString(*figure));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setBackground(background);
      item->setFlags(size->flags());
      model->setItem(row, column++, item);
    }
  }
  auto* view = static_cast<QTreeView*>(Combo1->view());
  // Rows as tall as those of the other lists.
  static_cast<SizeListDelegate*>(view->itemDelegate())->SetRowHeight(Combo2->view()->sizeHintForRow(0));
  view->header()->resizeSections(QHeaderView::ResizeToContents);
  view->setMinimumWidth(view->header()->length() + 2 * view->frameWidth());
}

void Form1::Command1_Click() {
  if (messageOpen_) {
    return;
  }
  CheckPendingFields();

  const PipeType* pipe = SelectedPipeType();
  if (pipe == nullptr) {
    ShowMessage(QMessageBox::Warning, kCaption, QStringLiteral("Válasszon csőtípust"));
    return;
  }
  ShowPipePicture(*pipe);
  const int size = Combo1->currentIndex();
  if (size >= 0 && size < static_cast<int>(pipe->sizes.size())) {
    InnerDiameter = pipe->sizes[static_cast<std::size_t>(size)].InnerDiameter;
    SmoothnessRatio = pipe->sizes[static_cast<std::size_t>(size)].SmoothnessRatio;
  }
  const int fluid = Combo2->currentIndex();
  if (InnerDiameter.Count() <= 0 || fluid < 0 || fluid >= static_cast<int>(Fluids().size())) {
    return;  // no size or fluid chosen yet: nothing to calculate
  }

  // The fields passed their checks, so each reads as a number in range.
  const std::string sep = separator_;
  Temperature =
      ReadFixed4(FieldText(Field(InputField::Temperature)).toStdString(), sep).value_or(Temperature);
  FlowRate = ReadNumber(FieldText(Field(InputField::Flow)).toStdString(), sep).value_or(FlowRate);
  PipeLength = ReadFixed4(FieldText(Field(InputField::Length)).toStdString(), sep).value_or(PipeLength);

  const CalcResults r = Calculate(CalcInputs{Fluids()[static_cast<std::size_t>(fluid)], InnerDiameter,
                                             SmoothnessRatio, Temperature, FlowRate, PipeLength},
                                  sep);
  Density = r.Density;
  MassFlow = r.MassFlow;
  Velocity = r.Velocity;
  DynViscosity = r.DynViscosity;
  KinViscosity = r.KinViscosity;
  Reynolds = r.Reynolds;
  Lambda = r.Lambda;
  Gradient = r.Gradient;
  PressureLoss = r.PressureLoss;

  ShowResult(Label24, r.texts.Lambda);
  ShowResult(Label20, r.texts.Density);
  ShowResult(Label18, r.texts.MassFlow);
  ShowResult(Label19, r.texts.Velocity);
  ShowResult(Label21, r.texts.DynViscosity);
  ShowResult(Label22, r.texts.KinViscosity);
  ShowResult(Label23, r.texts.Reynolds);
  ShowResult(Label25, r.texts.Gradient);
  if (r.TooHigh) {
    ShowMessage(QMessageBox::Information, kInputErrorTitle,
                QStringLiteral("Túl magas a surlódási nyomásveszteség! Válasszon nagyobb csőméretet, vagy "
                               "alacsonyabb térfogatáramot!"));
  }
  Shape1->SetFillColor(BandColor(r.band));
  ShowResult(Label26, r.texts.PressureLoss);
  ShowResult(Label27, r.texts.Head);
  RecordCalculation(r.band);
  if (r.LossOverflow) {
    ShowMessage(QMessageBox::Information, kInputErrorTitle,
                QStringLiteral("Túl nagy a csővezeték nyomásvesztesége! Adjon meg rövidebb csőhosszt!"));
  }
}

void Form1::ShowResult(ValueLabel* label, const std::string& text) { label->SetValue(ToQString(text)); }

void Form1::Command2_Click() {
  if (messageOpen_) {
    return;
  }
  CheckPendingFields();
  close();
  QApplication::quit();
}

void Form1::Text1_GotFocus() {
  const TypedField& field = Field(InputField::Flow);
  if (field.checked) {
    FlowRate = ReadNumber(FieldText(field).toStdString(), separator_).value_or(FlowRate);
  }
}

void Form1::Text6_GotFocus() {
  const TypedField& field = Field(InputField::Temperature);
  if (field.checked) {
    Temperature = ReadFixed4(FieldText(field).toStdString(), separator_).value_or(Temperature);
  }
}

void Form1::Text1_LostFocus() { CheckField(Field(InputField::Flow)); }
void Form1::Text6_LostFocus() { CheckField(Field(InputField::Temperature)); }
void Form1::Text3_LostFocus() { CheckField(Field(InputField::Length)); }

QString Form1::FieldText(const TypedField& field) {
  if (const auto* multiLine = qobject_cast<const QTextEdit*>(field.widget)) {
    return multiLine->toPlainText();
  }
  return static_cast<const QLineEdit*>(field.widget)->text();
}

void Form1::SetFieldText(TypedField& field, const QString& text) {
  restoring_ = true;
  if (auto* multiLine = qobject_cast<QTextEdit*>(field.widget)) {
    multiLine->setPlainText(text);
  } else {
    static_cast<QLineEdit*>(field.widget)->setText(text);
  }
  restoring_ = false;
}

bool Form1::CheckField(TypedField& field) {
  const std::optional<std::string_view> refusal =
      RefusalOf(field.rule, FieldText(field).toStdString(), separator_);
  field.checked = true;
  if (!refusal) {
    return true;
  }
  ShowMessage(QMessageBox::Information, kInputErrorTitle, ToQString(*refusal));
  SetFieldText(field,
               ToQString(RestoredText(field.rule, field.rememberedText(), field.startupText, separator_)));
  field.checked = true;
  return false;
}

// Runs the check of any field whose text changed since it was last checked.
void Form1::CheckPendingFields() {
  for (TypedField& field : fields_) {
    if (!field.checked) {
      CheckField(field);
    }
  }
}

// Runs once the focus change that left the field has been delivered, so that
// no message box opens in the middle of it.
void Form1::CheckAfterFocusLeft(InputField rule, const QPointer<QWidget>& target) {
  TypedField& field = Field(rule);
  if (messageOpen_ || field.checked) {
    return;  // already checked, by Calculate or Exit
  }
  // A press on a button moved the focus and is still held. A message box
  // opening now takes the release, so the button's click is lost: it is not
  // left pressed, and the command runs once the field is set right.
  QPushButton* pressed = nullptr;
  for (QPushButton* button : {Command1, Command2}) {
    if (target == button && button->isDown()) {
      pressed = button;
    }
  }
  if (pressed != nullptr && RefusalOf(field.rule, FieldText(field).toStdString(), separator_)) {
    pressed->setDown(false);
  }
  const bool accepted = CheckField(field);
  if (!accepted && pressed == Command1) {
    Command1_Click();
  } else if (!accepted && pressed == Command2) {
    Command2_Click();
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

void Form1::ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
  }
  QMessageBox box(icon, title, text, QMessageBox::Ok, this);
  messageOpen_ = true;
  box.exec();
  messageOpen_ = false;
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
  if (event->type() == QEvent::Shortcut && (watched == Command1 || watched == Command2)) {
    PressByAccessKey(static_cast<QPushButton*>(watched));
    return true;
  }
  if (event->type() == QEvent::ShortcutOverride && record_ && FieldOf(watched) != nullptr &&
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
    if (field->gotFocus != nullptr) {
      (this->*field->gotFocus)();
    }
  } else {
    const QPointer<QWidget> target = QApplication::focusWidget();
    QMetaObject::invokeMethod(
        this, [this, rule = field->rule, target] { CheckAfterFocusLeft(rule, target); },
        Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}
