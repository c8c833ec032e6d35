// The program's one window: the inputs on the left, the results on the
// right, Calculate and Exit, and the checks of the three typed fields.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "calculation_record.h"
#include "fixed4.h"
#include "input_checks.h"

class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class QTextEdit;
class PickList;
class PictureBox;
class Shape;
class ValueLabel;
struct PipeType;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // The value a failed check of each field puts back.
  [[nodiscard]] double FlowRateValue() const { return FlowRate; }
  [[nodiscard]] Fixed4 TemperatureValue() const { return Temperature; }
  [[nodiscard]] Fixed4 PipeLengthValue() const { return PipeLength; }

  void Form_Load();
  void Combo3_Click();
  void Command1_Click();
  void Command2_Click();
  void Text1_GotFocus();
  void Text6_GotFocus();
  void Text1_LostFocus();
  void Text6_LostFocus();
  void Text3_LostFocus();

  // The last calculation's record, once there is one.
  [[nodiscard]] const std::optional<CalculationRecord>& LastCalculation() const { return record_; }
  // Copies the last calculation to the clipboard, as text and as an HTML table.
  void CopyCalculation();
  // Opens the print preview of the last calculation's sheet.
  void PrintCalculation();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The start-up values of the flow [m3/h] and the temperature [degrees C].
  static constexpr double kStartupFlow = 0.6;
  static constexpr int kStartupTemperature = 40;

  void BuildControls();
  void BuildInputPanel();
  void BuildResultsPanel();
  void SetTabOrder();
  void FitListPopups();
  void BuildSizeListColumns();
  void BuildRecordActions();
  void RecordCalculation(RatingBand band);
  [[nodiscard]] static bool FieldCopiesItself(const QWidget* field);
  // Fills the opened size list's figures and colours for the inputs on the
  // window; changes nothing else.
  void ShowSizePreview();
  QLabel* AddLabel(const QString& name, const QString& text, QWidget* parent, int left, int top);
  ValueLabel* AddValueLabel(const QString& name, const QString& caption, const QLabel* captionLabel,
                            const QRect& twipsRect);

  // A typed field: its widget, the rule its text must pass, the handler that
  // remembers its value when it gains the focus (none for the length), and
  // the text of the remembered value that a refused text gives way to.
  struct TypedField {
    InputField rule = InputField::Flow;
    QWidget* widget = nullptr;
    void (Form1::*gotFocus)() = nullptr;
    std::function<std::string()> rememberedText;
    std::string startupText;
    // Whether the text has passed its check (or was put back) since it last
    // changed; Calculate never reads a field that has not.
    bool checked = true;
  };
  void DescribeTypedFields();
  TypedField& Field(InputField rule);
  TypedField* FieldOf(const QObject* widget);
  [[nodiscard]] static QString FieldText(const TypedField& field);
  void SetFieldText(TypedField& field, const QString& text);
  // A field's check: accepts the text as it is, or shows the message and
  // puts back the remembered value. Returns whether it was accepted.
  bool CheckField(TypedField& field);
  void CheckPendingFields();
  void CheckAfterFocusLeft(InputField rule, const QPointer<QWidget>& target);
  void PressByAccessKey(QPushButton* button);
  void KeepWholeOnScreen();
  void ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text);
  // The pipe type selected in Combo3, or nullptr when none is.
  [[nodiscard]] const PipeType* SelectedPipeType() const;
  void ShowPipePicture(const PipeType& type);
  static void ShowResult(ValueLabel* label, const std::string& text);

  // Form variables: the last inputs and results.
  double FlowRate = 0;
  Fixed4 Temperature;
  Fixed4 PipeLength;
  Fixed4 InnerDiameter;
  Fixed4 SmoothnessRatio;
  Fixed4 Density;
  Fixed4 MassFlow;
  Fixed4 Velocity;
  Fixed4 DynViscosity;
  Fixed4 KinViscosity;
  Fixed4 Reynolds;
  Fixed4 PressureLoss;
  float Lambda = 0;
  float Gradient = 0;

  std::string separator_;
  // In the order Calculate reads them: temperature, flow, length.
  std::array<TypedField, 3> fields_;
  bool restoring_ = false;
  std::optional<CalculationRecord> record_;
  QAction* copyAction_ = nullptr;
  QAction* printAction_ = nullptr;
  QMenu* contextMenu_ = nullptr;
  bool messageOpen_ = false;
  bool iconQueued_ = false;
  bool placeChecked_ = false;

  PictureBox* Picture1 = nullptr;
  PictureBox* Picture2 = nullptr;
  PictureBox* Picture3 = nullptr;
  PictureBox* Picture4 = nullptr;
  PictureBox* Picture5 = nullptr;
  PictureBox* Picture6 = nullptr;
  PickList* Combo1 = nullptr;
  PickList* Combo2 = nullptr;
  PickList* Combo3 = nullptr;
  QTextEdit* Text1 = nullptr;
  QLineEdit* Text3 = nullptr;
  QTextEdit* Text6 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  Shape* Shape1 = nullptr;
  ValueLabel* Label18 = nullptr;
  ValueLabel* Label19 = nullptr;
  ValueLabel* Label20 = nullptr;
  ValueLabel* Label21 = nullptr;
  ValueLabel* Label22 = nullptr;
  ValueLabel* Label23 = nullptr;
  ValueLabel* Label24 = nullptr;
  ValueLabel* Label25 = nullptr;
  ValueLabel* Label26 = nullptr;
  ValueLabel* Label27 = nullptr;
};
