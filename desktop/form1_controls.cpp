// Form1's controls: their places, texts, fonts and colours, and the tab order.
// Places are given in twips (15 to a pixel at 96 dpi), relative to the client
// area of their container.
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTreeView>
#include <limits>

#include "artwork.h"
#include "form1.h"
#include "form1_style.h"
#include "number_text.h"
#include "pick_list.h"
#include "picture_box.h"
#include "qt_text.h"
#include "rating_words.h"
#include "shape.h"
#include "size_list_delegate.h"
#include "value_label.h"

namespace {

constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

QRect Twips(int left, int top, int width, int height) { return {Px(left), Px(top), Px(width), Px(height)}; }

// Places a control in its container's client area.
void Place(QWidget* widget, const QRect& twipsRect) {
  QPoint origin;
  if (auto* box = qobject_cast<PictureBox*>(widget->parentWidget())) {
    origin = box->ClientOrigin();
  }
  widget->setGeometry(twipsRect.translated(origin));
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, color);
  widget->setPalette(p);
}

void MakeTransparent(QLabel* label) { label->setAutoFillBackground(false); }

// Labels stand on the light yellow of their panel unless made transparent.
void FillLightYellow(QLabel* label) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, kLightYellow);
  label->setPalette(p);
  label->setAutoFillBackground(true);
}

QTextEdit* MultiLineField(const QString& name, QWidget* parent) {
  auto* field = new QTextEdit(parent);
  field->setObjectName(name);
  field->setAcceptRichText(false);
  field->setTabChangesFocus(true);
  field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  field->document()->setDocumentMargin(1);
  field->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  return field;
}

}  // namespace

QLabel* Form1::AddLabel(const QString& name, const QString& text, QWidget* parent, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  FillLightYellow(label);
  label->adjustSize();
  Place(label, QRect(QPoint(Px(left), Px(top)), label->size()));
  return label;
}

// A result row's value label, right-aligned bold, named after its caption for
// screen readers. A long value may take the room up to its caption's text.
ValueLabel* Form1::AddValueLabel(const QString& name, const QString& caption, const QLabel* captionLabel,
                                 const QRect& twipsRect) {
  auto* label = new ValueLabel(name, caption, captionLabel->parentWidget());
  FillLightYellow(label);
  label->SetValueFont(UiFont(FontRole::Sans, 13, true));
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Place(label, twipsRect);
  const int captionEnd = captionLabel->x() + captionLabel->contentsRect().left() +
                         QFontMetrics(captionLabel->font()).horizontalAdvance(captionLabel->text()) + 6;
  label->SetPlace(label->geometry(), captionEnd);
  label->SetValue(QStringLiteral("0"));
  return label;
}

void Form1::BuildControls() {
  setFont(UiFont(FontRole::Sans, 11));
  // The window's own colours, whatever the system's scheme: the amber
  // background, and the light palette that every control inherits.
  setPalette(LightPalette(kAmber));
  setAutoFillBackground(true);

  Picture1 = new PictureBox(QStringLiteral("Picture1"), PictureBox::Border::None, this);
  Place(Picture1, Twips(45, 90, 4920, 1140));
  Picture1->AddArtwork(kBannerArt, QRect(0, 0, 330, 78));
  Picture1->AddArtwork(kEmblemArt, QRect(8, 7, 64, 64));
  Picture1->setAccessibleName(QStringLiteral("Vavizir-Irod"));
  QLabel* label32 = AddLabel(QStringLiteral("Label32"), QString(), Picture1, 1440, 900);
  MakeTransparent(label32);
  Place(label32, Twips(1440, 900, 1860, 210));

  Picture2 = new PictureBox(QStringLiteral("Picture2"), PictureBox::Border::Sunken, this);
  Picture2->SetBackground(kLightYellow);
  Place(Picture2, Twips(270, 1395, 5430, 3210));
  BuildInputPanel();

  Picture3 = new PictureBox(QStringLiteral("Picture3"), PictureBox::Border::Sunken, this);
  Picture3->SetBackground(kLightYellow);
  Place(Picture3, Twips(5940, 180, 5055, 5565));
  BuildResultsPanel();

  Command1 = new QPushButton(QStringLiteral("&Számítás"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Place(Command1, Twips(3600, 4920, 2100, 855));
  Command2 = new QPushButton(QStringLiteral("&Kilépés"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Place(Command2, Twips(9180, 5880, 1845, 525));
  for (QPushButton* button : {Command1, Command2}) {
    // Enter presses a button only while it has the focus; neither is a
    // default button.
    button->setAutoDefault(true);
    button->setDefault(false);
  }

  QLabel* label30 =
      AddLabel(QStringLiteral("Label30"), QStringLiteral("Információ: Vavizir-Irod"), this, 300, 4980);
  label30->setFont(UiFont(FontRole::Arial, 13, true, true));
  SetTextColor(label30, kDarkRed);
  MakeTransparent(label30);
  label30->adjustSize();

  QLabel* label33 =
      AddLabel(QStringLiteral("Label33"), QStringLiteral("www.vavizir-irod.example"), this, 360, 5220);
  SetTextColor(label33, kDarkRed);
  MakeTransparent(label33);
  // The address at its 21 px, or smaller where a font of other widths would
  // run it under the Calculate button.
  for (int pixels = 21; pixels >= 12; --pixels) {
    label33->setFont(UiFont(FontRole::ArialBlack, pixels, true, true));
    label33->adjustSize();
    if (label33->geometry().right() < Command1->geometry().left() - 4) {
      break;
    }
  }

  QLabel* label29 =
      AddLabel(QStringLiteral("Label29"),
               QStringLiteral(
                   "Figyelem!   A program csak az egyenes csővezeték szakaszok nyomásveszteségét számolja."),
               this, 420, 5880);
  MakeTransparent(label29);
  label29->setWordWrap(true);
  Place(label29, QRect(Px(420), Px(5880), Px(9645), std::max(Px(195), label29->heightForWidth(Px(9645)))));

  QLabel* label31 = AddLabel(QStringLiteral("Label31"), QString(), this, 420, 6180);
  label31->setFont(UiFont(FontRole::Sans, 13, true));
  SetTextColor(label31, kDarkGrey);
  MakeTransparent(label31);
  Place(label31, Twips(420, 6180, 6555, 240));

  SetTabOrder();
}

void Form1::BuildInputPanel() {
  QLabel* title = AddLabel(QStringLiteral("Label3"), QStringLiteral("Bemenő adatok"), Picture2, 120, 135);
  title->setFont(UiFont(FontRole::Sans, 13, true));
  Place(title, Twips(120, 135, 1905, 375));

  // The three pick-only lists, each with its caption.
  const auto addList = [this](const QString& name, const QString& captionName, const QString& caption,
                              int captionTop, const QRect& place) {
    AddLabel(captionName, caption, Picture2, 240, captionTop);
    auto* combo = new PickList(name, Picture2);
    combo->setPalette(LightPalette());  // its opened list is a window of its own, on grey, not amber
    Place(combo, place);
    return combo;
  };
  const QString fluidCaption = QStringLiteral("Az áramló közeg:");
  Combo2 = addList(QStringLiteral("Combo2"), QStringLiteral("Label15"), fluidCaption, 540,
                   Twips(2200, 465, 3075, 315));
  const QString typeCaption = QStringLiteral("Csővezeték típusa:");
  Combo3 = addList(QStringLiteral("Combo3"), QStringLiteral("Label1(0)"), typeCaption, 1020,
                   Twips(2200, 960, 3075, 315));
  const QString sizeCaption = QStringLiteral("Csővezeték mérete:");
  Combo1 = addList(QStringLiteral("Combo1"), QStringLiteral("Label1(1)"), sizeCaption, 1440,
                   Twips(2200, 1440, 1635, 315));
  BuildSizeListColumns();

  const QString lengthCaption = QStringLiteral("Csővezeték hossza [m]:");
  QLabel* label5 = AddLabel(QStringLiteral("Label5"), lengthCaption, Picture2, 240, 1980);
  Place(label5, Twips(240, 1980, 2175, 285));
  Text3 = new QLineEdit(QStringLiteral("0"), Picture2);
  Text3->setObjectName(QStringLiteral("Text3"));
  Text3->setAlignment(Qt::AlignCenter);
  Text3->setMaxLength(std::numeric_limits<int>::max());
  Place(Text3, Twips(2400, 1920, 825, 285));

  const QString flowCaption = QStringLiteral("Térfogatáram [m3/óra]:");
  AddLabel(QStringLiteral("Label2"), flowCaption, Picture2, 240, 2400);
  Text1 = MultiLineField(QStringLiteral("Text1"), Picture2);
  Text1->setPlainText(ToQString(FormatNumber(kStartupFlow, separator_)) + QStringLiteral("\r\n"));
  Place(Text1, Twips(2400, 2340, 825, 285));

  const QString temperatureCaption = QStringLiteral("Áramló közeg hőmérséklete:");
  AddLabel(QStringLiteral("Label7"), temperatureCaption, Picture2, 240, 2805);
  Text6 = MultiLineField(QStringLiteral("Text6"), Picture2);
  Text6->setPlainText(QString::number(kStartupTemperature) + QStringLiteral("\r\n"));
  Place(Text6, Twips(2400, 2760, 825, 285));

  // Screen readers name each entry after its caption, without the colon.
  const auto name = [](QWidget* w, QString caption) {
    caption.chop(1);
    w->setAccessibleName(caption);
  };
  name(Combo2, fluidCaption);
  name(Combo3, typeCaption);
  name(Combo1, sizeCaption);
  name(Text3, lengthCaption);
  name(Text1, flowCaption);
  name(Text6, temperatureCaption);

  Picture5 = new PictureBox(QStringLiteral("Picture5"), PictureBox::Border::Sunken, Picture2);
  Picture5->AddArtwork(kCopperArt, QRect(0, 0, 80, 80));
  Picture5->setAccessibleName(QStringLiteral("Vörösrézcső"));
  Picture6 = new PictureBox(QStringLiteral("Picture6"), PictureBox::Border::Sunken, Picture2);
  Picture6->AddArtwork(kCorrugatedArt, QRect(0, 0, 80, 80));
  Picture6->setAccessibleName(QStringLiteral("Sorvane rozsdamentes acél hullámcső"));
  Picture4 = new PictureBox(QStringLiteral("Picture4"), PictureBox::Border::Sunken, Picture2);
  Picture4->AddArtwork(kSteelArt, QRect(0, 0, 80, 80));
  Picture4->setAccessibleName(QStringLiteral("Kívül horganyzott simafalú acélcső"));
  for (PictureBox* picture : {Picture5, Picture6, Picture4}) {
    Place(picture, Twips(4020, 1440, 1200, 1200));
    picture->hide();
  }
}

void Form1::BuildResultsPanel() {
  QLabel* title = AddLabel(QStringLiteral("Label10"), QStringLiteral("Számított adatok"), Picture3, 180, 135);
  title->setFont(UiFont(FontRole::Sans, 13, true));
  title->adjustSize();

  struct Row {
    const char* captionName;
    const char* caption;
    ValueLabel** value;
    const char* valueName;
    int captionTop;
    int valueTop;
  };
  const Row rows[] = {
      {"Label4", "Tömegáram [kg/s]:", &Label18, "Label18", 585, 585},
      {"Label6", "Áramlási sebesség [m/s]:", &Label19, "Label19", 1065, 1080},
      {"Label8", "Sűrűség [kg/m3]:", &Label20, "Label20", 1575, 1575},
      {"Label9", "Dinamikai viszkozitás [mPa.s]:", &Label21, "Label21", 2040, 2025},
      {"Label11", "Kinematikai viszkozitás [mm2/s]:", &Label22, "Label22", 2505, 2475},
      {"Label12", "Reynolds szám:", &Label23, "Label23", 2970, 2970},
      {"Label13", "Csősurlódási tényező:", &Label24, "Label24", 3420, 3420},
  };
  for (const Row& row : rows) {
    const QString caption = QString::fromUtf8(row.caption);
    const QLabel* captionLabel =
        AddLabel(QString::fromUtf8(row.captionName), caption, Picture3, 225, row.captionTop);
    *row.value = AddValueLabel(QString::fromUtf8(row.valueName), caption.chopped(1), captionLabel,
                               Twips(3525, row.valueTop, 945, 255));
  }

  // The rating bar behind the gradient row, and its legend.
  Shape1 = new Shape(QStringLiteral("Shape1"), BandColor(RatingBand::Adequate), Picture3);
  Place(Shape1, Twips(120, 3870, 4760, 390));
  const QString gradientCaption = QStringLiteral("Surlódási nyomásveszteség [Pa/m]:");
  QLabel* label14 = AddLabel(QStringLiteral("Label14"), gradientCaption, Picture3, 180, 3960);
  label14->setFont(UiFont(FontRole::Sans, 11, true));
  MakeTransparent(label14);
  label14->adjustSize();
  Label25 = AddValueLabel(QStringLiteral("Label25"), gradientCaption.chopped(1), label14,
                          Twips(3525, 3900, 945, 255));
  Label25->SetValueFont(UiFont(FontRole::Sans, 16, true));
  MakeTransparent(Label25);

  const int legendLeft[] = {120, 1320, 2520, 3720};
  const int captionLeft[] = {180, 1320, 2535, 3780};
  const RatingBand bands[] = {RatingBand::Low, RatingBand::Adequate, RatingBand::SlightlyHigh,
                              RatingBand::High};
  for (int i = 0; i < 4; ++i) {
    auto* swatch = new Shape(QStringLiteral("Shape3(%1)").arg(i), BandColor(bands[i]), Picture3);
    Place(swatch, Twips(legendLeft[i], 4300, 1155, 315));
    const std::string_view words = RatingWords(bands[i]);
    QLabel* caption =
        AddLabel(QStringLiteral("Label28(%1)").arg(i), ToQString(words), Picture3, captionLeft[i], 4350);
    caption->setAlignment(Qt::AlignCenter);
    MakeTransparent(caption);
    Place(caption, Twips(captionLeft[i], 4350, 1095, 255));
  }

  const QString lossCaption = QStringLiteral("Csővezeték nyomásvesztesége [Pa]:");
  QLabel* label16 = AddLabel(QStringLiteral("Label16"), lossCaption, Picture3, 120, 4800);
  label16->setFont(UiFont(FontRole::Sans, 11, true));
  Place(label16, Twips(120, 4800, 3795, 285));
  Label26 =
      AddValueLabel(QStringLiteral("Label26"), lossCaption.chopped(1), label16, Twips(3480, 4800, 945, 255));

  QLabel* label17 = AddLabel(QStringLiteral("Label17"), QStringLiteral("[vo.m]:"), Picture3, 2640, 5100);
  label17->setFont(UiFont(FontRole::Sans, 11, true));
  Place(label17, Twips(2640, 5100, 630, 285));
  Label27 = AddValueLabel(QStringLiteral("Label27"), QStringLiteral("Nyomásveszteség [vo.m]"), label17,
                          Twips(3480, 5100, 945, 255));

  // The value labels lie over their captions where they meet, and the
  // gradient row over its bar.
  for (QLabel* value : {Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label26, Label27}) {
    value->raise();
  }
  label14->raise();
  Label25->raise();
}

// The long fluid and pipe-type names are cut in their closed lists; the
// opened lists are wide enough to show them whole.
void Form1::FitListPopups() {
  for (PickList* combo : {Combo2, Combo3}) {
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 2 * combo->view()->frameWidth() + 4);
  }
}

// The opened size list has three columns: the size, and the velocity and
// gradient it would give; the closed list shows the size alone.
void Form1::BuildSizeListColumns() {
  auto* view = new QTreeView(Combo1);
  view->setObjectName(QStringLiteral("Combo1 list"));
  view->setRootIsDecorated(false);
  view->setItemsExpandable(false);
  view->setUniformRowHeights(true);
  view->setAllColumnsShowFocus(false);  // the delegate frames the current row itself
  view->setIndentation(0);
  view->header()->setSectionsClickable(false);
  view->header()->setSectionsMovable(false);
  view->header()->setStretchLastSection(false);
  view->header()->setDefaultAlignment(Qt::AlignCenter);
  view->setItemDelegate(new SizeListDelegate(view));
  Combo1->setView(view);
  auto* model = static_cast<QStandardItemModel*>(Combo1->model());
  model->setColumnCount(3);
  model->setHorizontalHeaderLabels(
      {QStringLiteral("Méret"), QStringLiteral("v [m/s]"), QStringLiteral("R [Pa/m]")});
}

void Form1::SetTabOrder() {
  QWidget* const order[] = {Command1, Picture2, Text6,    Combo1, Text1,    Combo2,   Picture3,
                            Text3,    Picture1, Command2, Combo3, Picture5, Picture6, Picture4};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    setTabOrder(order[i], order[i + 1]);
  }
}
