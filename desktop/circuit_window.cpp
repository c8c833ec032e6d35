/*
 * Builds the circuit window around one CircuitEditor: the inputs panel, a stack holding the
 * sections' table or the empty hint, the warnings list, the chosen section's details and the
 * totals. Every change runs through Command, which applies an edit to the editor and then has
 * ShowCircuit show everything from the editor's state, or, on a refusal, shows the message later
 * (or at once through TakeTyping) and then shows the circuit. While ShowCircuit fills the fields,
 * showing_ stops the signals this raises from running commands or changing the chosen section, and
 * currentId_ keeps that section across rebuilt rows. Column widths, recovery copies, undo texts
 * and the window's place on the screen follow each showing.
 */
#include "circuit_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "circuit_cell_delegate.h"
#include "circuit_figures.h"
#include "circuit_report.h"
#include "circuit_table_model.h"
#include "circuit_texts.h"
#include "fitting_texts.h"
#include "form1_style.h"
#include "language_switch.h"
#include "message_box.h"
#include "pipe_series_store.h"
#include "qt_text.h"
#include "section_details.h"
#include "spoken_texts.h"
#include "window_lists.h"
#include "window_texts.h"

namespace {

QString Text(std::string_view text) { return ToQString(text); }
// A caption without its colon, as an accessible name.
QString NameOf(std::string_view caption) { return ToQString(WithoutColon(caption)); }

// A panel of the window's light yellow with a sunken edge.
QFrame* Panel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, Colour(WindowColour::LightYellow));
  panel->setPalette(p);
  panel->setAutoFillBackground(true);
  return panel;
}

// A line of text that never widens the window: cut with "…" where it does
// not fit, whole in its tip.
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // The tip and the accessible name carry the whole text, since the painted one may be cut.
  void SetWholeText(const QString& text) {
    setText(text);
    setToolTip(text);
    setAccessibleName(text);
  }
  // A value under its caption's accessible name: the text also as its
  // description, which a screen reader reads with the name.
  void SetValue(const QString& text) {
    setText(text);
    setToolTip(text);
    setAccessibleDescription(text);
  }
  // A width of zero lets the layout shrink the label rather than widen the window; the height
  // stays the text's.
  [[nodiscard]] QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
  [[nodiscard]] QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
  }
};

// The widest a column of words may be, in characters of the table's font:
// longer labels and pipe types are cut, whole in their tips.
constexpr int kWidestTextColumn = 22;

}  // namespace

// ShowCircuit comes last, after the inputs, table, details and menus are built, as it fills all of
// them.
CircuitWindow::CircuitWindow(QWidget* parent, CalculationSource calculation)
    : QMainWindow(parent, Qt::Window),
      calculation_(std::move(calculation)),
      editor_(WindowSeparator().toStdString()),
      texts_(new SpokenTexts(this)) {
  setObjectName(QStringLiteral("CircuitWindow"));
  // Closing hides the window; it is not deleted.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAcceptDrops(true);
  setPalette(LightPalette(WindowColour::Amber));
  setAutoFillBackground(true);
  setFont(UiFont(FontRole::Sans, 12));
  // Recovery copies wait 250 ms: each ShowCircuit with a new revision restarts the single shot, so
  // a run of quick edits keeps one copy.
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setSingleShot(true);
  recoveryTimer_->setInterval(250);
  connect(recoveryTimer_, &QTimer::timeout, this, &CircuitWindow::KeepRecoveryCopy);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->addWidget(BuildInputs());

  // The details send their edits through Command, as the table does.
  details_ = new SectionDetails(
      editor_.Document(), [this](const auto& command) { Command(command); }, central);
  connect(details_, &SectionDetails::PresettingChosen, this,
          [this](std::optional<std::size_t> choice) { ChoosePresetting(choice); });
  connect(details_, &SectionDetails::ValveTableAsked, this,
          [this](std::optional<std::size_t> choice) { EditValveTable(choice); });
  details_->setObjectName(QStringLiteral("sectionDetails"));
  auto* detailsPanel = Panel(central);
  auto* detailsLayout = new QVBoxLayout(detailsPanel);
  detailsLayout->setContentsMargins(8, 6, 8, 6);
  detailsLayout->addWidget(details_);

  // Index 0 is the table, 1 the empty hint; ShowCircuit chooses by whether the circuit has
  // sections.
  tableOrHint_ = new QStackedWidget(central);
  tableOrHint_->addWidget(BuildTable());
  tableOrHint_->addWidget(BuildEmptyHint());
  auto* split = new QSplitter(Qt::Vertical, central);
  split->addWidget(tableOrHint_);
  split->addWidget(BuildWarnings());
  split->addWidget(detailsPanel);
  // The table takes three parts of the spare height, the details two, the warnings none beyond
  // their own; no part may collapse to nothing.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 0);
  split->setStretchFactor(2, 2);
  split->setChildrenCollapsible(false);
  split->setSizes({330, 70, 200});
  layout->addWidget(split, 1);
  layout->addWidget(BuildTotals());
  setCentralWidget(central);
  BuildMenus();
  ReadLibrary();
  // Set before the first ShowCircuit, and again whenever the store changes.
  editor_.SetSeriesLibrary(PipeSeriesStore::Instance().Series());
  ShowCircuit();
  connect(&LanguageSwitch::Instance(), &LanguageSwitch::Changed, this, &CircuitWindow::LanguageChanged);
  // The pipe type lists offer the library's series as it becomes.
  connect(&PipeSeriesStore::Instance(), &PipeSeriesStore::Changed, this,
          [this] { editor_.SetSeriesLibrary(PipeSeriesStore::Instance().Series()); });
  // Focus given to the window goes to the table.
  setFocusProxy(table_);
  // Wide enough for every column of a circuit's table at 100 %; a smaller
  // screen takes it in as it is (KeepOnScreen).
  resize(1180, 640);
}

// The controls go while the window is whole: losing the focus as they are
// destroyed, they call back into it.
CircuitWindow::~CircuitWindow() { delete takeCentralWidget(); }

QString CircuitWindow::FilePath() const { return QString::fromStdString(editor_.FileName()); }

QWidget* CircuitWindow::BuildInputs() {
  QFrame* panel = Panel(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(10, 6, 10, 6);
  grid->setHorizontalSpacing(10);
  // The label's text and the buddy's accessible name both follow a language change through texts_.
  const auto caption = [this, panel](Wording text, QWidget* buddy) {
    auto* label = new QLabel(panel);
    texts_->Say(label, "text", text);
    label->setBuddy(buddy);
    texts_->Draw(buddy, [buddy, text] { buddy->setAccessibleName(NameOf(text)); });
    return label;
  };
  name_ = new QLineEdit(panel);
  name_->setObjectName(QStringLiteral("circuitName"));
  texts_->Say(name_, "placeholderText", kUntitledCircuit);
  // Only a text other than the circuit's name runs an edit, so leaving the field unchanged does
  // nothing.
  connect(name_, &QLineEdit::editingFinished, this, [this] {
    const std::string text = name_->text().toStdString();
    if (text != editor_.Get().name) {
      // Naming is never refused.
      Command([&text](CircuitEditor& e) {
        e.SetName(text);
        return std::optional<Refusal>();
      });
    }
  });
  // Lists as narrow as a few words: their long items are whole when open,
  // and the chosen one in the tip.
  const auto list = [panel](const QString& name, int characters) {
    auto* box = new QComboBox(panel);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(characters);
    return box;
  };
  fluid_ = list(QStringLiteral("circuitFluid"), 18);
  for (const std::string_view item : FluidItems()) {
    fluid_->addItem(ToQString(item));
  }
  // A language change replaces the items' texts in place, so their positions, and the chosen
  // fluid, stay.
  texts_->Draw(fluid_, [this] {
    const std::vector<std::string_view> items = FluidItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
      fluid_->setItemText(static_cast<int>(i), ToQString(items[i]));
    }
  });
  // activated fires only on the user's choice, so ShowCircuit setting the index runs no command.
  connect(fluid_, &QComboBox::activated, this,
          [this](int fluid) { Command([fluid](CircuitEditor& e) { return e.SetFluid(fluid); }); });
  fittingData_ = list(QStringLiteral("fittingData"), 24);
  for (const FittingDataInfo& data : FittingDataSets()) {
    fittingData_->addItem(ToQString(data.caption));
  }
  texts_->Draw(fittingData_, [this] {
    for (std::size_t i = 0; i < FittingDataSets().size(); ++i) {
      fittingData_->setItemText(static_cast<int>(i), ToQString(FittingDataSets()[i].caption));
    }
  });
  connect(fittingData_, &QComboBox::activated, this, [this](int data) {
    Command([data](CircuitEditor& e) {
      // The list's position indexes FittingDataSets, in the order the items were added.
      e.SetFittingData(FittingDataSets()[static_cast<std::size_t>(data)].data);
      return std::optional<Refusal>();
    });
  });
  margin_ = new QLineEdit(panel);
  margin_->setObjectName(QStringLiteral("margin"));
  margin_->setAlignment(Qt::AlignCenter);
  margin_->setMaximumWidth(70);
  // Compared with the document's own text, so a text that reads as the stored margin runs no edit;
  // the tolerance below works alike.
  connect(margin_, &QLineEdit::editingFinished, this, [this] {
    const std::string text = margin_->text().toStdString();
    if (text != editor_.Document().MarginText()) {
      Command([&text](CircuitEditor& e) { return e.SetMargin(text); });
    }
  });
  tolerance_ = new QLineEdit(panel);
  tolerance_->setObjectName(QStringLiteral("tolerance"));
  tolerance_->setAlignment(Qt::AlignCenter);
  tolerance_->setMaximumWidth(70);
  connect(tolerance_, &QLineEdit::editingFinished, this, [this] {
    const std::string text = tolerance_->text().toStdString();
    if (text != editor_.Document().ToleranceText()) {
      Command([&text](CircuitEditor& e) { return e.SetTolerance(text); });
    }
  });
  pump_ = new QPushButton(panel);
  texts_->Say(pump_, "text", kPumpCommand);
  pump_->setObjectName(QStringLiteral("pump"));
  connect(pump_, &QPushButton::clicked, this, [this] { EditPump(); });
  // Row 0: name, fluid and the pump's button; row 1: fitting data, margin and tolerance.
  grid->addWidget(caption(kCircuitNameCaption, name_), 0, 0);
  grid->addWidget(name_, 0, 1);
  grid->addWidget(caption(kFluidCaption, fluid_), 0, 2);
  grid->addWidget(fluid_, 0, 3, 1, 3);
  grid->addWidget(pump_, 0, 6, 1, 2);
  grid->addWidget(caption(kFittingDataCaption, fittingData_), 1, 0);
  grid->addWidget(fittingData_, 1, 1, 1, 3);
  grid->addWidget(caption(kMarginCaption, margin_), 1, 4);
  grid->addWidget(margin_, 1, 5);
  grid->addWidget(caption(kToleranceCaption, tolerance_), 1, 6);
  grid->addWidget(tolerance_, 1, 7);
  // Columns 1 and 3, the name and the lists, take the spare width.
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(3, 2);
  return panel;
}

QWidget* CircuitWindow::BuildTable() {
  model_ = new CircuitTableModel(
      editor_,
      [this](std::size_t section, CircuitColumn column, const QVariant& value) {
        // A pipe type or size list gives a list position, every other input its text; which one is
        // read depends on the column's input.
        const CellInput input = InputOf(column);
        const std::string text = value.toString().toStdString();
        const int position = value.toInt();
        // Stays false where Command skips the edit while showing_, or where the editor refuses it;
        // the view takes it as setData's result.
        bool taken = false;
        Command([&](CircuitEditor& e) {
          std::optional<Refusal> refusal = input == CellInput::PipeTypeList
                                               ? e.ChoosePipeType(section, position)
                                           : input == CellInput::SizeList ? e.ChooseSize(section, position)
                                                                          : e.SetCell(section, column, text);
          taken = !refusal;
          return refusal;
        });
        return taken;
      },
      this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("sections"));
  table_->setFont(UiFont(FontRole::Sans, 11));
  texts_->Say(table_, "accessibleName", kSectionsCaption);
  table_->setModel(model_);
  // The delegate's fold mark opens a folded section and folds an open one.
  table_->setItemDelegate(new CircuitCellDelegate(
      editor_.Document(), [this](std::size_t section) { Fold(section, !editor_.Collapsed(section)); },
      table_));
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table_, &QTableView::customContextMenuRequested, this, &CircuitWindow::ShowContextMenu);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Typing in a cell starts editing it, as do a double click and the edit key.
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  // Tab leaves the table rather than moving from cell to cell.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);  // a figure stays one number on one line
  table_->setTextElideMode(Qt::ElideRight);
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setDefaultAlignment(Qt::AlignCenter);
  // The indicator shows only while the rows are sorted by share.
  header->setSortIndicatorShown(false);
  header->setSectionsClickable(true);
  // The share's header sorts by it; again, the other way; any other header
  // gives the circuit's order back.
  connect(header, &QHeaderView::sectionClicked, this, [this, header](int column) {
    // The chosen section is found again at its new row once the order changes.
    const bool share = CircuitViewColumns()[static_cast<std::size_t>(column)].column == CircuitColumn::Share;
    const std::optional<std::size_t> current = CurrentSection();
    if (!share) {
      // -1 gives the tree's order back.
      model_->sort(-1, Qt::AscendingOrder);
      header->setSortIndicatorShown(false);
    } else {
      // The first click sorts descending, largest share first; a click while descending turns it
      // ascending, and a click while ascending descending again.
      const Qt::SortOrder order =
          model_->SortedByShare() && header->sortIndicatorOrder() == Qt::DescendingOrder
              ? Qt::AscendingOrder
              : Qt::DescendingOrder;
      model_->sort(column, order);
      header->setSortIndicator(column, order);
      header->setSortIndicatorShown(true);
    }
    if (current) {
      SelectSection(*current);
    }
  });
  // Rows as tall as a line of the table's text and its margins, whatever the
  // style or the scale.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // At a 14 px line, rows are 24 px tall and may not shrink below 20.
  table_->verticalHeader()->setMinimumSectionSize(table_->fontMetrics().height() + 6);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 10);
  // The chosen section's details and commands follow the current row.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (showing_) {
      return;  // the rows being drawn anew; the window chooses again
    }
    const std::optional<std::size_t> current = CurrentSection();
    // Remembered by its id, which ShowCircuit looks up again after the rows are rebuilt, wherever
    // the section has moved.
    currentId_ = current ? std::optional(editor_.Document().SectionIds()[*current]) : std::nullopt;
    ShowChosen();
  });
  // Columns fit the rows in sight, so scrolling measures them again.
  connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FitColumns(); });
  return table_;
}

// What an empty circuit shows in place of its table: how to begin.
QWidget* CircuitWindow::BuildEmptyHint() {
  auto* hint = new QFrame(this);
  hint->setObjectName(QStringLiteral("emptyCircuit"));
  hint->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  hint->setBackgroundRole(QPalette::Base);  // where the table's rows will be
  hint->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(hint);
  layout->addStretch();
  auto* text = new QLabel(hint);
  texts_->Say(text, "text", kEmptyCircuit);
  text->setAlignment(Qt::AlignCenter);
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Each button's caption follows the language through texts_.
  const auto button = [this, hint, buttons](const QString& name, Wording caption, auto slot) {
    auto* b = new QPushButton(hint);
    texts_->Say(b, "text", caption);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
    return b;
  };
  button(QStringLiteral("addFirstSection"), kAddSection, [this] { AddSection(); });
  button(QStringLiteral("firstSectionFromWindow"), kSectionFromWindow,
         [this] { AddSectionFromMainWindow(); });
  button(QStringLiteral("openInstead"), kOpenCircuit, [this] { Open(); });
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
  return hint;
}

QWidget* CircuitWindow::BuildTotals() {
  QFrame* panel = Panel(this);
  // The index circuit's figures on the first line; the operating point and
  // the largest contributor, lines that may be long, on the second.
  auto* lines = new QVBoxLayout(panel);
  lines->setContentsMargins(10, 4, 10, 4);
  lines->setSpacing(2);
  auto* row = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  lines->addLayout(row);
  lines->addLayout(second);
  // A caption with its colon, then the value, large, bold and selectable, read by its caption's
  // name.
  const auto figure = [this, panel, row](Wording caption, const QString& name) {
    auto* label = new QLabel(panel);
    texts_->Draw(label, [label, caption] { label->setText(ToQString(caption) + QLatin1Char(':')); });
    row->addWidget(label);
    auto* value = new QLabel(panel);
    value->setObjectName(name);
    texts_->Say(value, "accessibleName", caption);
    value->setFont(UiFont(FontRole::Sans, 15, true));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    row->addWidget(value);
    row->addSpacing(24);
    return value;
  };
  totalLoss_ = figure(kTotalLossCaption, QStringLiteral("totalLoss"));
  pumpHead_ = figure(kPumpHeadCaption, QStringLiteral("pumpHead"));
  // The index circuit's terminal, its path marked in the table as the
  // legend beside it shows.
  auto* indexCaption = new QLabel(panel);
  texts_->Draw(indexCaption,
               [indexCaption] { indexCaption->setText(Text(kIndexCircuitCaption) + QLatin1Char(':')); });
  row->addWidget(indexCaption);
  // Cut rather than widening the window for a long terminal's name, yet at least 120 px wide.
  indexCircuit_ = new ElidedLabel(panel);
  indexCircuit_->setObjectName(QStringLiteral("indexCircuit"));
  texts_->Say(indexCircuit_, "accessibleName", kIndexCircuitCaption);
  indexCircuit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  indexCircuit_->setFont(UiFont(FontRole::Sans, 12, true));
  indexCircuit_->setMinimumWidth(120);
  indexCaption->setBuddy(indexCircuit_);
  row->addWidget(indexCircuit_, 2);
  auto* legend = new QLabel(panel);
  texts_->Say(legend, "text", kIndexPathLegend);
  legend->setObjectName(QStringLiteral("indexPathLegend"));
  QPalette red = legend->palette();
  red.setColor(QPalette::WindowText, Colour(WindowColour::DarkRed));
  legend->setPalette(red);
  row->addWidget(legend);
  // The operating point and the largest contributor share the second line two parts to three.
  operatingPoint_ = new ElidedLabel(panel);
  operatingPoint_->setObjectName(QStringLiteral("operatingPoint"));
  texts_->Say(operatingPoint_, "accessibleName", kOperatingPointCaption);
  second->addWidget(operatingPoint_, 2);
  second->addSpacing(24);
  largest_ = new ElidedLabel(panel);
  largest_->setObjectName(QStringLiteral("largest"));
  second->addWidget(largest_, 3);
  return panel;
}

// Every warning of the circuit under the table, the re-solve's reason where
// it gave no figures before them; activating one chooses its section.
QWidget* CircuitWindow::BuildWarnings() {
  warningsPanel_ = new QWidget(this);
  auto* layout = new QVBoxLayout(warningsPanel_);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->setSpacing(2);
  auto* caption = new QLabel(warningsPanel_);
  texts_->Say(caption, "text", kWarningsCaption);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  warnings_ = new QListWidget(warningsPanel_);
  warnings_->setObjectName(QStringLiteral("warnings"));
  texts_->Say(warnings_, "accessibleName", kWarningsCaption);
  warnings_->setWordWrap(true);
  warnings_->setFont(UiFont(FontRole::Sans, 11));
  caption->setBuddy(warnings_);
  layout->addWidget(caption);
  layout->addWidget(warnings_, 1);
  connect(warnings_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // Only a warning tied to a section carries its index; activating any other does nothing.
    const QVariant section = item->data(Qt::UserRole);
    if (section.isValid()) {
      const auto s = section.value<qulonglong>();
      // The editor reveals the section and the rows are rebuilt first, so that SelectSection finds
      // a row for it rather than -1.
      editor_.Reveal(s);
      ShowCircuit();
      SelectSection(s);
      table_->setFocus();
    }
  });
  return warningsPanel_;
}

// The list is refilled only when a line's text differs, so an unchanged list keeps its selection
// and scroll; each section's index rides in Qt::UserRole.
void CircuitWindow::ShowWarnings() {
  QStringList lines;
  std::vector<std::optional<std::size_t>> sections;
  for (const WarningLine& line : WarningLinesOf(editor_.Document())) {
    lines << ToQString(line.text);
    sections.push_back(line.section);
  }
  bool same = warnings_->count() == lines.size();
  for (int i = 0; same && i < lines.size(); ++i) {
    same = warnings_->item(i)->text() == lines[i];
  }
  if (!same) {
    warnings_->clear();
    for (int i = 0; i < lines.size(); ++i) {
      auto* item = new QListWidgetItem(lines[i], warnings_);
      if (const std::optional<std::size_t>& s = sections[static_cast<std::size_t>(i)]) {
        item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(*s));
      }
    }
  }
  // With no warnings the whole panel, its caption too, is hidden.
  warningsPanel_->setVisible(!lines.isEmpty());
}

void CircuitWindow::ShowMessage(const Message& message) {
  // messageOpen_ is true only while the box is open.
  messageOpen_ = true;
  ShowMessageBox(this, message);
  messageOpen_ = false;
}

void CircuitWindow::Edit(const QString& name, const CircuitEditor::Edit& change) {
  // The edit goes to the editor with its name.
  Command([&name, &change](CircuitEditor& e) { return e.Change(name.toStdString(), change); });
}

// The editor applies the command or returns a refusal; an applied one has the window shown again
// at once.
void CircuitWindow::Command(const std::function<std::optional<Refusal>(CircuitEditor&)>& command) {
  if (showing_) {
    return;  // the window filling its own fields
  }
  const std::optional<Refusal> refusal = command(editor_);
  if (refusal) {
    // The refusal is only kept, the last one winning; TakeTyping shows it after every field has
    // been taken.
    if (taking_) {
      takenRefusal_ = refusal->message;  // shown by TakeTyping, at once
      return;
    }
    // Shown once the edit that brought it has ended (an editor may still be
    // committing); the window then shows the circuit as it stands.
    const Message message = refusal->message;
    QTimer::singleShot(0, this, [this, message] {
      ShowMessage(message);
      ShowCircuit();
    });
    return;
  }
  ShowCircuit();
}

// Each column as wide as its caption and the texts in sight (and the
// section being edited); the words of labels and pipe types cut at a width,
// whole in their tips.
void CircuitWindow::FitColumns() {
  // With no rows the columns fit their headers alone.
  if (model_->rowCount() == 0) {
    table_->resizeColumnsToContents();
    return;
  }
  const QFontMetrics normal(table_->font());
  QFont boldFont = table_->font();
  boldFont.setBold(true);
  const QFontMetrics bold(boldFont);
  const QFontMetrics header(table_->horizontalHeader()->font());
  const int first = std::max(0, table_->rowAt(0));
  // rowAt gives -1 past the last row, and the rows then run to the end: five rows in room for
  // twelve are rows 0 to 4.
  int last = table_->rowAt(table_->viewport()->height() - 1);
  last = last < 0 ? model_->rowCount() - 1 : last;
  std::vector<int> rows;
  for (int row = first; row <= last; ++row) {
    rows.push_back(row);
  }
  // The current section is measured too, even out of sight, so its column keeps its width while it
  // is edited.
  if (const std::optional<std::size_t> current = CurrentSection()) {
    rows.push_back(model_->RowOf(*current));
  }
  // The focus frame's margin on both sides and 12 px; the headers add 8 px more.
  const int margin = 2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 12;
  for (int c = 0; c < model_->columnCount(); ++c) {
    const CircuitColumnInfo& info = CircuitViewColumns()[static_cast<std::size_t>(c)];
    int width = 0;
    for (const QString& line :
         model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().split('\n')) {
      // Each line of a two-line heading is measured alone; the wider one counts.
      width = std::max(width, header.horizontalAdvance(line) + margin + 8);
    }
    int indent = 0;
    for (const int row : rows) {
      const std::size_t section = model_->SectionAt(row);
      // The largest section's row is bold and measured with bold metrics.
      const QFontMetrics& metrics = editor_.Document().Figures().largest == section ? bold : normal;
      // The delegate's indent for the cell; the deepest one in sight is kept for the cap below.
      const int rowIndent = CircuitCellDelegate::Indent(model_->index(row, c), normal);
      indent = std::max(indent, rowIndent);
      width = std::max(width, metrics.horizontalAdvance(
                                  ToQString(editor_.Document().Cells(section)[static_cast<std::size_t>(c)])) +
                                  margin + rowIndent);
    }
    if (!info.number) {
      // Word columns are capped at 22 average characters and the deepest indent: characters 7 px
      // wide and a 20 px indent give 174 px.
      width = std::min(width, normal.averageCharWidth() * kWidestTextColumn + indent);
    }
    table_->horizontalHeader()->resizeSection(c, width);
  }
}

std::optional<std::size_t> CircuitWindow::CurrentSection() const {
  const QModelIndex current = table_->currentIndex();
  // No section without a current cell, or with one past the rows.
  if (!current.isValid() || current.row() >= model_->rowCount()) {
    return std::nullopt;
  }
  return model_->SectionAt(current.row());
}

// Selects the section, its row brought into sight.
void CircuitWindow::SelectSection(std::size_t section) {
  // A section folded away has no row and is not chosen.
  const int row = model_->RowOf(section);
  if (row < 0) {
    return;
  }
  // The current column is kept; column 0 where none is current.
  const int column = std::max(0, table_->currentIndex().column());
  const QModelIndex index = model_->index(row, column);
  table_->setCurrentIndex(index);
  table_->scrollTo(index);
}

void CircuitWindow::LanguageChanged() {
  (void)TakeTyping();  // a refused text has had its message, and is put back
  // The editor takes the separator that the window uses in the new language.
  editor_.ChangeSeparator(WindowSeparator().toStdString());
  // The headers are read again for their captions in the new language.
  model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
  ShowCircuit();
}

// Everything the window shows, from the circuit as it stands.
void CircuitWindow::ShowCircuit() {
  // While set, Command and the current-row handler do nothing, since setting the fields and the
  // current cell emits their signals.
  showing_ = true;
  const Circuit& circuit = editor_.Get();
  const CircuitDocument& document = editor_.Document();
  // The current column is kept for choosing the section again.
  const int column = std::max(0, table_->currentIndex().column());
  if (model_->Follow()) {
    // The rows changed: the section that was chosen stays chosen, wherever
    // it now is.
    const std::vector<std::uint64_t>& ids = document.SectionIds();
    // The remembered id is looked up among the document's sections, its position being the
    // section's index; if it is gone or folded away, the choice is dropped.
    const auto found = currentId_ ? std::find(ids.begin(), ids.end(), *currentId_) : ids.end();
    if (found != ids.end() && model_->RowOf(static_cast<std::size_t>(found - ids.begin())) >= 0) {
      const QModelIndex index =
          model_->index(model_->RowOf(static_cast<std::size_t>(found - ids.begin())), column);
      // Set while showing_ is on, so the current-row handler returns at once and currentId_ stays
      // as it is.
      table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else {
      currentId_.reset();
    }
  } else {
    // The view reads every cell afresh as it draws it; telling it that the
    // data changed would have it measure the texts of every row.
    table_->viewport()->update();
    table_->verticalHeader()->viewport()->update();
  }
  tableOrHint_->setCurrentIndex(circuit.sections.empty() ? 1 : 0);
  // Left alone only while focused with the circuit's own name, so the cursor and selection stay; a
  // differing text, after an undo or a refusal, is replaced.
  if (!name_->hasFocus() || name_->text().toStdString() != circuit.name) {
    name_->setText(ToQString(circuit.name));
  }
  // The circuit's fluid is the list's position.
  fluid_->setCurrentIndex(circuit.fluid);
  fluid_->setToolTip(fluid_->currentText());
  fittingData_->setCurrentIndex(static_cast<int>(circuit.fittingData));
  fittingData_->setToolTip(ToQString(InfoOf(circuit.fittingData).caption));
  margin_->setText(ToQString(document.MarginText()));
  tolerance_->setText(ToQString(document.ToleranceText()));
  pump_->setToolTip(ToQString(kPumpNameCaption) + QLatin1Char(' ') +
                    (circuit.pump ? ToQString(circuit.pump->name) : ToQString(kNoPump)));
  pump_->setAccessibleDescription(pump_->toolTip());
  ShowTotals();
  ShowWarnings();
  ShowChosen();
  FitColumns();
  ShowTitle();
  ShowUndo();
  // Only a new revision restarts the recovery timer; showing an unchanged circuit does not.
  if (editor_.Revision() != keptRevision_) {
    keptRevision_ = editor_.Revision();
    recoveryTimer_->start();
  }
  showing_ = false;
}

// The index circuit's figures, also as the descriptions a screen reader
// reads with their captions.
void CircuitWindow::ShowTotals() {
  const CircuitDocument& document = editor_.Document();
  // Each figure sets both its text and its description.
  for (const auto& [label, text] :
       {std::pair{totalLoss_, document.TotalLossText()}, std::pair{pumpHead_, document.PumpHeadText()}}) {
    label->setText(ToQString(text));
    label->setAccessibleDescription(ToQString(text));
  }
  // indexCircuit_ and largest_ are made as ElidedLabels in BuildTotals, hence the casts.
  static_cast<ElidedLabel*>(indexCircuit_)->SetValue(ToQString(document.IndexCircuitText()));
  // Shown with its caption; read as the value under its accessible name.
  operatingPoint_->setText(ToQString(document.OperatingPointLine()));
  operatingPoint_->setToolTip(operatingPoint_->text());
  // The screen reader gets the figures alone, the eye the line, which may be cut.
  operatingPoint_->setAccessibleDescription(ToQString(document.OperatingPointFigures()));
  static_cast<ElidedLabel*>(largest_)->SetWholeText(ToQString(document.LargestLine()));
}

// What follows the chosen section: its details, and the commands that
// need one.
void CircuitWindow::ShowChosen() {
  const std::optional<std::size_t> current = CurrentSection();
  details_->Show(current);
  // A presetting is offered only for a chosen section with a terminal.
  details_->ShowPresetting(TableChoices(), current && editor_.Document().TerminalOf(*current) != nullptr);
  // The fold actions are used only once they exist.
  if (foldAction_ != nullptr) {
    // Only a section with branches folds: folding is offered while it is open, unfolding while
    // folded; no choice or a terminal disables both.
    const bool branches = current && !editor_.Document().Tree().IsTerminal(*current);
    foldAction_->setEnabled(branches && !editor_.Collapsed(*current));
    unfoldAction_->setEnabled(branches && editor_.Collapsed(*current));
  }
}

void CircuitWindow::ShowTitle() {
  setWindowTitle(ToQString(editor_.Title("[*]")));  // Qt shows "[*]" as the changed mark
  // The changed mark follows whether the circuit is modified.
  setWindowModified(Modified());
}

void CircuitWindow::ShowUndo() {
  if (undoAction_ == nullptr) {
    return;
  }
  undoAction_->setText(ToQString(editor_.UndoText()));
  undoAction_->setEnabled(editor_.CanUndo());
  redoAction_->setText(ToQString(editor_.RedoText()));
  redoAction_->setEnabled(editor_.CanRedo());
}

// Applies whatever is typed but not yet taken: an open cell editor, the details, the name and the
// margin. False, after showing the message and the circuit again, where one was refused.
bool CircuitWindow::TakeTyping() {
  // taking_ has Command keep a refusal rather than queue it, so it is shown once, here, and the
  // caller may stop.
  taking_ = true;
  takenRefusal_.reset();
  // An open cell editor is the current cell's index widget.
  if (QWidget* editor = table_->indexWidget(table_->currentIndex())) {
    // Committing through the delegate runs setData and so Command; closing then removes the
    // editor.
    emit table_->itemDelegate()->commitData(editor);
    emit table_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  details_->TakeTyping();
  // Only a focused field with a changed text is finished, going the way leaving it would.
  if (name_->hasFocus() && name_->text().toStdString() != editor_.Get().name) {
    emit name_->editingFinished();
  }
  if (margin_->hasFocus() && margin_->text().toStdString() != editor_.Document().MarginText()) {
    emit margin_->editingFinished();
  }
  taking_ = false;
  if (takenRefusal_) {
    const Message message = *takenRefusal_;
    takenRefusal_.reset();
    ShowMessage(message);
    // The fields are shown again from the circuit, so the refused text is put back.
    ShowCircuit();
    return false;
  }
  return true;
}

void CircuitWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Placed once: at the first show, and again after the event loop has turned.
  if (!placed_) {
    placed_ = true;
    KeepOnScreen();
    QTimer::singleShot(0, this, &CircuitWindow::KeepOnScreen);  // once a manager has framed it
  }
}

// Checked again when first activated: by then a window manager has put its
// frame round the window and placed it.
bool CircuitWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    KeepOnScreen();
  }
  return QMainWindow::event(event);
}

// Shrinks the window to the screen's available area less its frame, then moves it so that the
// frame lies inside. With 1920 px available from x 0 and a border of 16 by 38, a 1180 px window is
// 1196 px framed; a frame at x 1000 moves to x 724.
void CircuitWindow::KeepOnScreen() {
  const QScreen* shownOn = screen();
  // No screen yet: nothing to fit to.
  if (shownOn == nullptr) {
    return;
  }
  const QRect available = shownOn->availableGeometry();
  const QRect frame = frameGeometry();
  // What the frame adds round the window.
  const QSize border = frame.size() - size();
  const QSize most = available.size() - border;
  if (width() > most.width() || height() > most.height()) {
    resize(std::min(width(), most.width()), std::min(height(), most.height()));
  }
  const QRect now = frameGeometry();
  // Clamped so that the frame's right edge stays within the area and, before it, its left edge.
  const int x = std::max(available.left(), std::min(now.left(), available.right() + 1 - now.width()));
  const int y = std::max(available.top(), std::min(now.top(), available.bottom() + 1 - now.height()));
  if (x != now.left() || y != now.top()) {
    move(x, y);
  }
}
