// The program's one window, in Qt Widgets: the inputs on the left, the
// results on the right, Calculate and Exit. What the window does lives in
// FormBehaviour; this class turns Qt's events into its calls and shows what
// comes back. Each control's object name is its name in the window's design
// (Combo2, Text1, Label18, ...), which tests find it by; in the code the
// controls and handlers are named for their roles.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "calculation_record.h"
#include "circuit_editor.h"
#include "form_behaviour.h"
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
class CircuitWindow;
class SpokenTexts;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // The value a failed check of each field puts back.
  [[nodiscard]] double FlowRateValue() const { return behaviour_.RememberedFlow(); }
  [[nodiscard]] Fixed4 TemperatureValue() const { return behaviour_.RememberedTemperature(); }
  [[nodiscard]] Fixed4 PipeLengthValue() const { return behaviour_.RememberedLength(); }

  // What the user did.
  void PipeTypeChosen();
  void CalculateClicked();
  void ExitClicked();
  void FlowEntered();
  void TemperatureEntered();
  void LengthLeft();

  // The last calculation's record, once there is one.
  [[nodiscard]] const std::optional<CalculationRecord>& LastCalculation() const {
    return behaviour_.LastCalculation();
  }
  // Copies the last calculation to the clipboard, as text and as an HTML table.
  void CopyCalculation() const;
  // Opens the print preview of the last calculation's sheet.
  void PrintCalculation();
  // Opens the dialog that takes the flow from a heat output (the flow
  // field's context menu, Ctrl+H).
  void OpenHeatFlow();

  // Shows the circuit's window (Ctrl+K), made when first asked for; with a
  // file, opens it there.
  CircuitWindow* ShowCircuitWindow();
  bool OpenCircuitFile(const QString& path);
  // Where the last run ended with a circuit's changes unsaved: asks whether
  // to restore them, and shows them in the circuit's window or gives them up.
  void OfferCircuitRecovery();
  [[nodiscard]] CircuitWindow* CircuitWindowIfMade() const { return circuitWindow_; }
  // The inputs on the window, for the circuit's "Szakasz a főablakból".
  [[nodiscard]] SectionOffer SectionInputs() const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Fills the lists and makes the start-up choices.
  void StartUp();
  void BuildControls();
  void BuildInputPanel();
  void BuildResultsPanel();
  void SetTabOrder();
  void BuildSizeListColumns();
  void BuildRecordActions();
  void BuildCircuitAction();
  // Closes the circuit's window, asking about unsaved changes; false where
  // the user cancels.
  bool CircuitMayClose();
  [[nodiscard]] static bool FieldCopiesItself(const QWidget* field);
  // Fills the opened size list's figures and colours for the inputs on the
  // window; changes nothing else.
  void ShowSizePreview();
  QLabel* AddLabel(const QString& name, const QString& text, QWidget* parent, int left, int top);
  // A label of the window's own text, in the language chosen: as wide as
  // the window's design made it, or as its text where that is longer.
  QLabel* AddLabel(const QString& name, Wording text, QWidget* parent, int left, int top);
  // Keeps the label's text in the language chosen, from now on (after its
  // size and place are set).
  void SpeakLabel(QLabel* label, Wording text);
  ValueLabel* AddValueLabel(const QString& name, const QString& caption, const QLabel* captionLabel,
                            const QRect& twipsRect);

  // A typed field: the rule its text must pass, and its widget.
  struct TypedField {
    InputField rule = InputField::Flow;
    QWidget* widget = nullptr;
  };
  void DescribeTypedFields();
  [[nodiscard]] const TypedField& Field(InputField rule) const;
  [[nodiscard]] const TypedField* FieldOf(const QObject* widget) const;
  [[nodiscard]] static QString FieldText(const TypedField& field);
  void SetFieldText(const TypedField& field, const QString& text);
  // A field's check: accepts the text as it is, or shows the message and
  // puts back the remembered value. Returns whether it was accepted.
  bool CheckField(const TypedField& field);
  void CheckPendingFields();
  void CheckAfterFocusLeft(InputField rule, const QPointer<QWidget>& target);
  void PressByAccessKey(QPushButton* button);
  void KeepWholeOnScreen();
  void ShowMessage(const Message& message);
  void ShowPipePicture(int pipeType);
  void ShowOutcome(const CalculateOutcome& outcome);
  // The user chose another language: the lists' items, the fields' numbers
  // and the last calculation's values are written again in it.
  void LanguageChanged();
  void PipeSeriesChanged();
  void EditPipeSeries();

  FormBehaviour behaviour_;
  SpokenTexts* texts_ = nullptr;
  // In the order Calculate reads them: temperature, flow, length.
  std::array<TypedField, 3> fields_;
  bool restoring_ = false;
  QAction* copyAction_ = nullptr;
  QAction* printAction_ = nullptr;
  QAction* heatFlowAction_ = nullptr;
  QAction* circuitAction_ = nullptr;
  QAction* seriesAction_ = nullptr;
  CircuitWindow* circuitWindow_ = nullptr;
  QMenu* contextMenu_ = nullptr;
  bool messageOpen_ = false;
  bool iconQueued_ = false;
  bool placeChecked_ = false;

  PictureBox* bannerPicture_ = nullptr;      // Picture1
  PictureBox* inputPanel_ = nullptr;         // Picture2
  PictureBox* resultsPanel_ = nullptr;       // Picture3
  PictureBox* galvanisedPicture_ = nullptr;  // Picture4
  PictureBox* copperPicture_ = nullptr;      // Picture5
  PictureBox* corrugatedPicture_ = nullptr;  // Picture6
  PickList* sizeList_ = nullptr;             // Combo1
  PickList* fluidList_ = nullptr;            // Combo2
  PickList* pipeTypeList_ = nullptr;         // Combo3
  QTextEdit* flowField_ = nullptr;           // Text1
  QLineEdit* lengthField_ = nullptr;         // Text3
  QTextEdit* temperatureField_ = nullptr;    // Text6
  QPushButton* calculateButton_ = nullptr;   // Command1
  QPushButton* exitButton_ = nullptr;        // Command2
  Shape* ratingBar_ = nullptr;               // Shape1
  // One for each of ResultRows(), in its order (Label18 ... Label27).
  std::vector<ValueLabel*> resultValues_;
};
