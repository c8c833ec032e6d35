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
#include "pick_list.h"
#include "picture_box.h"
#include "qt_text.h"
#include "result_rows.h"
#include "shape.h"
#include "size_list_columns.h"
#include "size_list_delegate.h"
#include "spoken_texts.h"
#include "value_label.h"
#include "window_lists.h"
#include "window_texts.h"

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
  p.setColor(QPalette::Window, Colour(WindowColour::LightYellow));
  label->setPalette(p);
  label->setAutoFillBackground(true);
}

// Where each result row stands in the results panel, in twips: its caption
// label (sized to its text where no width is given; the lower rows' captions
// are bold) and its value label of 945 x 255.
struct ResultPlace {
  std::string ResultTexts::*text;
  const char* captionName;
  int captionLeft;
  int captionTop;
  int captionWidth;  // 0: sized to its text
  int captionHeight;
  bool boldCaption;
  const char* valueName;
  int valueLeft;
  int valueTop;
};

constexpr ResultPlace kResultPlaces[] = {
    {&ResultTexts::MassFlow, "Label4", 225, 585, 0, 0, false, "Label18", 3525, 585},
    {&ResultTexts::Velocity, "Label6", 225, 1065, 0, 0, false, "Label19", 3525, 1080},
    {&ResultTexts::Density, "Label8", 225, 1575, 0, 0, false, "Label20", 3525, 1575},
    {&ResultTexts::DynViscosity, "Label9", 225, 2040, 0, 0, false, "Label21", 3525, 2025},
    {&ResultTexts::KinViscosity, "Label11", 225, 2505, 0, 0, false, "Label22", 3525, 2475},
    {&ResultTexts::Reynolds, "Label12", 225, 2970, 0, 0, false, "Label23", 3525, 2970},
    {&ResultTexts::Lambda, "Label13", 225, 3420, 0, 0, false, "Label24", 3525, 3420},
    {&ResultTexts::Gradient, "Label14", 180, 3960, 0, 0, true, "Label25", 3525, 3900},
    {&ResultTexts::PressureLoss, "Label16", 120, 4800, 3795, 285, true, "Label26", 3480, 4800},
    {&ResultTexts::Head, "Label17", 2640, 5100, 630, 285, true, "Label27", 3480, 5100},
};

const ResultPlace& PlaceOf(const ResultRow& row) {
  for (const ResultPlace& place : kResultPlaces) {
    if (place.text == row.text) {
      return place;
    }
  }
  qFatal("A result row has no place in the window");
}

// Where a caption's text ends, in its parent: a value beside it may grow up
// to there.
int CaptionEnd(const QLabel* caption) {
  return caption->x() + caption->contentsRect().left() +
         QFontMetrics(caption->font()).horizontalAdvance(caption->text()) + 6;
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

QLabel* Form1::AddLabel(const QString& name, Wording text, QWidget* parent, int left, int top) {
  return AddLabel(name, ToQString(text), parent, left, top);
}

void Form1::SpeakLabel(QLabel* label, Wording text) {
  const int designed = label->width();
  texts_->Draw(label, [label, text, designed] {
    label->setText(ToQString(text));
    if (label->wordWrap()) {
      label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
    } else {
      label->resize(std::max(designed, label->sizeHint().width()), label->height());
    }
  });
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
  label->SetPlace(label->geometry(), CaptionEnd(captionLabel));
  label->SetValue(QStringLiteral("0"));
  return label;
}

void Form1::BuildControls() {
  setFont(UiFont(FontRole::Sans, 11));
  // The window's own colours, whatever the system's scheme: the amber
  // background, and the light palette that every control inherits.
  setPalette(LightPalette(WindowColour::Amber));
  setAutoFillBackground(true);

  bannerPicture_ = new PictureBox(QStringLiteral("Picture1"), PictureBox::Border::None, this);
  Place(bannerPicture_, Twips(45, 90, 4920, 1140));
  bannerPicture_->AddArtwork(kBannerArt, QRect(0, 0, 330, 78));
  bannerPicture_->AddArtwork(kEmblemArt, QRect(8, 7, 64, 64));
  bannerPicture_->setAccessibleName(ToQString(kBannerName));

  inputPanel_ = new PictureBox(QStringLiteral("Picture2"), PictureBox::Border::Sunken, this);
  inputPanel_->SetBackground(Colour(WindowColour::LightYellow));
  Place(inputPanel_, Twips(270, 1395, 5430, 3210));
  BuildInputPanel();

  resultsPanel_ = new PictureBox(QStringLiteral("Picture3"), PictureBox::Border::Sunken, this);
  resultsPanel_->SetBackground(Colour(WindowColour::LightYellow));
  Place(resultsPanel_, Twips(5940, 180, 5055, 5565));
  BuildResultsPanel();

  calculateButton_ = new QPushButton(this);
  texts_->Say(calculateButton_, "text", kCalculateButton);
  calculateButton_->setObjectName(QStringLiteral("Command1"));
  Place(calculateButton_, Twips(3600, 4920, 2100, 855));
  exitButton_ = new QPushButton(this);
  texts_->Say(exitButton_, "text", kExitButton);
  exitButton_->setObjectName(QStringLiteral("Command2"));
  Place(exitButton_, Twips(9180, 5880, 1845, 525));
  for (QPushButton* button : {calculateButton_, exitButton_}) {
    // Enter presses a button only while it has the focus; neither is a
    // default button.
    button->setAutoDefault(true);
    button->setDefault(false);
  }

  QLabel* distributorLine = AddLabel(QStringLiteral("Label30"), kDistributorLine, this, 300, 4980);
  distributorLine->setFont(UiFont(FontRole::Arial, 13, true, true));
  SetTextColor(distributorLine, Colour(WindowColour::DarkRed));
  MakeTransparent(distributorLine);
  distributorLine->adjustSize();
  SpeakLabel(distributorLine, kDistributorLine);

  QLabel* address = AddLabel(QStringLiteral("Label33"), ToQString(kDistributorAddress), this, 360, 5220);
  SetTextColor(address, Colour(WindowColour::DarkRed));
  MakeTransparent(address);
  // The address at its 21 px, or smaller where a font of other widths would
  // run it under the Calculate button.
  for (int pixels = 21; pixels >= 12; --pixels) {
    address->setFont(UiFont(FontRole::ArialBlack, pixels, true, true));
    address->adjustSize();
    if (address->geometry().right() < calculateButton_->geometry().left() - 4) {
      break;
    }
  }

  QLabel* note = AddLabel(QStringLiteral("Label29"), kStraightSectionsNote, this, 420, 5880);
  MakeTransparent(note);
  note->setWordWrap(true);
  Place(note, QRect(Px(420), Px(5880), Px(9645), std::max(Px(195), note->heightForWidth(Px(9645)))));
  SpeakLabel(note, kStraightSectionsNote);

  SetTabOrder();
}

void Form1::BuildInputPanel() {
  QLabel* title = AddLabel(QStringLiteral("Label3"), kInputPanelTitle, inputPanel_, 120, 135);
  title->setFont(UiFont(FontRole::Sans, 13, true));
  Place(title, Twips(120, 135, 1905, 375));
  SpeakLabel(title, kInputPanelTitle);

  // The three pick-only lists, each with its caption.
  const auto addList = [this](const QString& name, const QString& captionName, Wording caption,
                              int captionTop, const QRect& place) {
    SpeakLabel(AddLabel(captionName, caption, inputPanel_, 240, captionTop), caption);
    auto* combo = new PickList(name, inputPanel_);
    combo->setPalette(LightPalette());  // its opened list is a window of its own, on grey, not amber
    Place(combo, place);
    return combo;
  };
  fluidList_ = addList(QStringLiteral("Combo2"), QStringLiteral("Label15"), kFluidCaption, 540,
                       Twips(2200, 465, 3075, 315));
  pipeTypeList_ = addList(QStringLiteral("Combo3"), QStringLiteral("Label1(0)"), kPipeTypeCaption, 1020,
                          Twips(2200, 960, 3075, 315));
  sizeList_ = addList(QStringLiteral("Combo1"), QStringLiteral("Label1(1)"), kPipeSizeCaption, 1440,
                      Twips(2200, 1440, 1635, 315));
  // The long fluid and pipe-type names are cut in their closed lists; the
  // opened lists show them whole.
  fluidList_->ShowWholeItemsWhenOpen();
  pipeTypeList_->ShowWholeItemsWhenOpen();

  QLabel* label5 = AddLabel(QStringLiteral("Label5"), kLengthCaption, inputPanel_, 240, 1980);
  Place(label5, Twips(240, 1980, 2175, 285));
  SpeakLabel(label5, kLengthCaption);
  lengthField_ = new QLineEdit(ToQString(behaviour_.StartupText(InputField::Length)), inputPanel_);
  lengthField_->setObjectName(QStringLiteral("Text3"));
  lengthField_->setAlignment(Qt::AlignCenter);
  lengthField_->setMaxLength(std::numeric_limits<int>::max());
  Place(lengthField_, Twips(2400, 1920, 825, 285));

  SpeakLabel(AddLabel(QStringLiteral("Label2"), kFlowCaption, inputPanel_, 240, 2400), kFlowCaption);
  flowField_ = MultiLineField(QStringLiteral("Text1"), inputPanel_);
  flowField_->setPlainText(ToQString(behaviour_.StartupText(InputField::Flow)));
  Place(flowField_, Twips(2400, 2340, 825, 285));

  SpeakLabel(AddLabel(QStringLiteral("Label7"), kTemperatureCaption, inputPanel_, 240, 2805),
             kTemperatureCaption);
  temperatureField_ = MultiLineField(QStringLiteral("Text6"), inputPanel_);
  temperatureField_->setPlainText(ToQString(behaviour_.StartupText(InputField::Temperature)));
  Place(temperatureField_, Twips(2400, 2760, 825, 285));

  // Screen readers name each entry after its caption, without the colon.
  const auto name = [this](QWidget* w, Wording caption) {
    texts_->Draw(w, [w, caption] {
      std::string_view text = caption;
      text.remove_suffix(1);
      w->setAccessibleName(ToQString(text));
    });
  };
  name(fluidList_, kFluidCaption);
  name(pipeTypeList_, kPipeTypeCaption);
  name(sizeList_, kPipeSizeCaption);
  name(lengthField_, kLengthCaption);
  name(flowField_, kFlowCaption);
  name(temperatureField_, kTemperatureCaption);

  // The pipe types' pictures, named after their types.
  const auto addPicture = [this](const QString& name, const QString& art, PipePicture picture) {
    auto* box = new PictureBox(name, PictureBox::Border::Sunken, inputPanel_);
    box->AddArtwork(art, QRect(0, 0, 80, 80));
    texts_->Draw(box, [box, picture] {
      const std::vector<std::string_view> types = PipeTypeItems();
      for (std::size_t type = 0; type < types.size(); ++type) {
        if (PictureOf(static_cast<int>(type)) == picture) {
          box->setAccessibleName(ToQString(types[type]));
        }
      }
    });
    Place(box, Twips(4020, 1440, 1200, 1200));
    box->hide();
    return box;
  };
  copperPicture_ = addPicture(QStringLiteral("Picture5"), kCopperArt, PipePicture::Copper);
  corrugatedPicture_ = addPicture(QStringLiteral("Picture6"), kCorrugatedArt, PipePicture::Corrugated);
  galvanisedPicture_ = addPicture(QStringLiteral("Picture4"), kSteelArt, PipePicture::Galvanised);
}

void Form1::BuildResultsPanel() {
  QLabel* title = AddLabel(QStringLiteral("Label10"), kResultsPanelTitle, resultsPanel_, 180, 135);
  title->setFont(UiFont(FontRole::Sans, 13, true));
  title->adjustSize();
  SpeakLabel(title, kResultsPanelTitle);

  // The rating bar behind the gradient row.
  ratingBar_ = new Shape(QStringLiteral("Shape1"), BandColour(RatingBand::Adequate), resultsPanel_);
  Place(ratingBar_, Twips(120, 3870, 4760, 390));

  // The result rows: each caption, and its value label beside it.
  QLabel* gradientCaption = nullptr;
  for (const ResultRow& row : ResultRows()) {
    const ResultPlace& place = PlaceOf(row);
    QLabel* caption = AddLabel(QString::fromLatin1(place.captionName), row.caption, resultsPanel_,
                               place.captionLeft, place.captionTop);
    const bool gradient = row.text == &ResultTexts::Gradient;
    if (place.boldCaption) {
      caption->setFont(UiFont(FontRole::Sans, 11, true));
      if (gradient) {
        MakeTransparent(caption);  // it stands on the rating bar
      }
      if (place.captionWidth == 0) {
        caption->adjustSize();
      } else {
        Place(caption, Twips(place.captionLeft, place.captionTop, place.captionWidth, place.captionHeight));
      }
    }
    ValueLabel* value = AddValueLabel(QString::fromLatin1(place.valueName), ToQString(row.name), caption,
                                      Twips(place.valueLeft, place.valueTop, 945, 255));
    if (gradient) {
      value->SetValueFont(UiFont(FontRole::Sans, 16, true));
      MakeTransparent(value);
      gradientCaption = caption;
    }
    resultValues_.push_back(value);
    SpeakLabel(caption, row.caption);
    texts_->Draw(value, [value, caption, row] {
      value->setAccessibleName(ToQString(row.name));
      value->SetLeftmost(CaptionEnd(caption));
    });
  }

  // The legend under the rating bar.
  const int legendLeft[] = {120, 1320, 2520, 3720};
  const int captionLeft[] = {180, 1320, 2535, 3780};
  for (int i = 0; i < 4; ++i) {
    const RatingBand band = kLegendBands[i];
    auto* swatch = new Shape(QStringLiteral("Shape3(%1)").arg(i), BandColour(band), resultsPanel_);
    Place(swatch, Twips(legendLeft[i], 4300, 1155, 315));
    QLabel* caption = AddLabel(QStringLiteral("Label28(%1)").arg(i), RatingWords(band), resultsPanel_,
                               captionLeft[i], 4350);
    caption->setAlignment(Qt::AlignCenter);
    MakeTransparent(caption);
    Place(caption, Twips(captionLeft[i], 4350, 1095, 255));
    texts_->Say(caption, "text", RatingWords(band));
  }

  // The value labels lie over their captions where they meet, and the
  // gradient row over its bar.
  for (ValueLabel* value : resultValues_) {
    value->raise();
  }
  gradientCaption->raise();
  resultValues_[RowIndexOf(&ResultTexts::Gradient)]->raise();
}

// The opened size list has three columns: the size, and the velocity and
// gradient it would give; the closed list shows the size alone. Made when
// the list first opens: the first frame does not need it.
void Form1::BuildSizeListColumns() { MakeSizeListColumns(sizeList_, QStringLiteral("Combo1 list")); }

void Form1::SetTabOrder() {
  QWidget* const order[] = {calculateButton_,   inputPanel_,       temperatureField_, sizeList_,
                            flowField_,         fluidList_,        resultsPanel_,     lengthField_,
                            bannerPicture_,     exitButton_,       pipeTypeList_,     copperPicture_,
                            corrugatedPicture_, galvanisedPicture_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    setTabOrder(order[i], order[i + 1]);
  }
}
