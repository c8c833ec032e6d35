#include "circuit_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include "circuit_cell_delegate.h"
#include "circuit_file.h"
#include "circuit_files.h"
#include "circuit_printing.h"
#include "circuit_sheet.h"
#include "circuit_table_model.h"
#include "circuit_texts.h"
#include "form1.h"
#include "form1_style.h"
#include "message_box.h"
#include "qt_text.h"
#include "section_details.h"
#include "window_texts.h"

namespace {

// An edit as the undo stack keeps it: the circuit before and after.
class CircuitChange : public QUndoCommand {
 public:
  CircuitChange(CircuitWindow* window, const QString& what, Circuit before, Circuit after)
      : QUndoCommand(what), window_(window), before_(std::move(before)), after_(std::move(after)) {}
  void undo() override { window_->Apply(before_); }
  void redo() override {
    if (done_) {
      window_->Apply(after_);
    }
    done_ = true;  // the first time, the change is already made
  }

 private:
  CircuitWindow* window_;
  Circuit before_;
  Circuit after_;
  bool done_ = false;
};

// How many rows fitting a column to its texts measures.
constexpr int kRowsMeasured = 20;

QString Text(std::string_view text) { return ToQString(text); }

QString NameOf(std::string_view caption) { return ToQString(WithoutColon(caption)); }

bool IsCircuitFile(const QString& path) {
  return path.endsWith(ToQString(kCircuitExtension), Qt::CaseInsensitive);
}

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

}  // namespace

CircuitWindow::CircuitWindow(Form1* mainWindow)
    : QMainWindow(mainWindow, Qt::Window),
      mainWindow_(mainWindow),
      document_(QLocale::system().decimalPoint().toStdString()) {
  setObjectName(QStringLiteral("CircuitWindow"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAcceptDrops(true);
  setPalette(LightPalette(WindowColour::Amber));
  setAutoFillBackground(true);
  setFont(UiFont(FontRole::Sans, 12));
  undo_ = new QUndoStack(this);
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setSingleShot(true);
  recoveryTimer_->setInterval(250);
  connect(recoveryTimer_, &QTimer::timeout, this, &CircuitWindow::KeepRecoveryCopy);
  connect(undo_, &QUndoStack::cleanChanged, this, [this] { ShowTitle(); });
  connect(undo_, &QUndoStack::indexChanged, this, [this] { recoveryTimer_->start(); });

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->addWidget(BuildInputs());

  model_ = new CircuitTableModel(
      document_,
      [this](std::size_t section, CircuitColumn column, const QVariant& value) {
        const bool choice = column == CircuitColumn::PipeType || column == CircuitColumn::Size;
        const std::string text = value.toString().toStdString();
        const int position = value.toInt();
        bool taken = false;
        Edit(Text(CircuitColumns()[static_cast<std::size_t>(column)].caption), [&](CircuitDocument& d) {
          std::optional<Refusal> refusal = !choice ? d.SetCell(section, column, text)
                                           : column == CircuitColumn::PipeType
                                               ? d.ChoosePipeType(section, position)
                                               : d.ChooseSize(section, position);
          taken = !refusal;
          return refusal;
        });
        return taken;
      },
      this);
  table_ = new QTableView(central);
  table_->setObjectName(QStringLiteral("sections"));
  table_->setAccessibleName(Text(kSectionsCaption));
  table_->setModel(model_);
  table_->setItemDelegate(new CircuitCellDelegate(document_, table_));
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The long pipe-type names are cut (their whole name is the cell's tip).
  table_->horizontalHeader()->setSectionResizeMode(static_cast<int>(CircuitColumn::PipeType),
                                                   QHeaderView::Interactive);
  table_->horizontalHeader()->resizeSection(static_cast<int>(CircuitColumn::PipeType), 150);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { details_->Show(CurrentSection()); });

  details_ = new SectionDetails(
      document_, [this](const QString& what, const auto& change) { Edit(what, change); }, central);
  details_->setObjectName(QStringLiteral("sectionDetails"));
  auto* detailsPanel = Panel(central);
  auto* detailsLayout = new QVBoxLayout(detailsPanel);
  detailsLayout->setContentsMargins(8, 6, 8, 6);
  detailsLayout->addWidget(details_);

  auto* split = new QSplitter(Qt::Vertical, central);
  split->addWidget(table_);
  split->addWidget(detailsPanel);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setChildrenCollapsible(false);
  layout->addWidget(split, 1);
  layout->addWidget(BuildTotals());
  setCentralWidget(central);
  BuildMenus();
  ShowCircuit();
  ShowTitle();
  setFocusProxy(table_);
  resize(1000, 560);
}

// The undo stack and the controls go while the window is whole: cleared or
// losing the focus as they are destroyed, they call back into it.
CircuitWindow::~CircuitWindow() {
  undo_->disconnect(this);
  delete undo_;
  delete takeCentralWidget();
}

QWidget* CircuitWindow::BuildInputs() {
  QFrame* panel = Panel(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(10, 6, 10, 6);
  grid->setHorizontalSpacing(10);
  const auto caption = [panel](std::string_view text, QWidget* buddy) {
    auto* label = new QLabel(ToQString(text), panel);
    label->setBuddy(buddy);
    buddy->setAccessibleName(NameOf(text));
    return label;
  };
  name_ = new QLineEdit(panel);
  name_->setObjectName(QStringLiteral("circuitName"));
  name_->setPlaceholderText(Text(kUntitledCircuit));
  connect(name_, &QLineEdit::editingFinished, this, [this] {
    const std::string text = name_->text().toStdString();
    if (text != document_.Get().name) {
      Edit(NameOf(kCircuitNameCaption), [&text](CircuitDocument& d) {
        d.SetName(text);
        return std::optional<Refusal>();
      });
    }
  });
  fluid_ = new QComboBox(panel);
  fluid_->setObjectName(QStringLiteral("circuitFluid"));
  for (const std::string_view item : FluidItems()) {
    fluid_->addItem(ToQString(item));
  }
  connect(fluid_, &QComboBox::activated, this, [this](int fluid) {
    Edit(NameOf(kFluidCaption), [fluid](CircuitDocument& d) { return d.SetFluid(fluid); });
  });
  fittingData_ = new QComboBox(panel);
  fittingData_->setObjectName(QStringLiteral("fittingData"));
  for (const FittingDataInfo& data : FittingDataSets()) {
    fittingData_->addItem(ToQString(data.caption));
  }
  connect(fittingData_, &QComboBox::activated, this, [this](int data) {
    Edit(NameOf(kFittingDataCaption), [data](CircuitDocument& d) {
      d.SetFittingData(FittingDataSets()[static_cast<std::size_t>(data)].data);
      return std::optional<Refusal>();
    });
  });
  margin_ = new QLineEdit(panel);
  margin_->setObjectName(QStringLiteral("margin"));
  margin_->setAlignment(Qt::AlignCenter);
  margin_->setMaximumWidth(70);
  connect(margin_, &QLineEdit::editingFinished, this, [this] {
    const std::string text = margin_->text().toStdString();
    if (text != document_.MarginText()) {
      Edit(NameOf(kMarginCaption), [&text](CircuitDocument& d) { return d.SetMargin(text); });
    }
  });
  grid->addWidget(caption(kCircuitNameCaption, name_), 0, 0);
  grid->addWidget(name_, 0, 1);
  grid->addWidget(caption(kFluidCaption, fluid_), 0, 2);
  grid->addWidget(fluid_, 0, 3);
  grid->addWidget(caption(kFittingDataCaption, fittingData_), 1, 0);
  grid->addWidget(fittingData_, 1, 1, 1, 3);
  grid->addWidget(caption(kMarginCaption, margin_), 1, 4);
  grid->addWidget(margin_, 1, 5);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(3, 2);
  return panel;
}

QWidget* CircuitWindow::BuildTotals() {
  QFrame* panel = Panel(this);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(10, 4, 10, 4);
  const auto figure = [this, panel, row](std::string_view caption, const QString& name) {
    row->addWidget(new QLabel(ToQString(caption) + QLatin1Char(':'), panel));
    auto* value = new QLabel(panel);
    value->setObjectName(name);
    value->setAccessibleName(ToQString(caption));
    value->setFont(UiFont(FontRole::Sans, 15, true));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    row->addWidget(value);
    row->addSpacing(24);
    (void)this;
    return value;
  };
  totalLoss_ = figure(kTotalLossCaption, QStringLiteral("totalLoss"));
  pumpHead_ = figure(kPumpHeadCaption, QStringLiteral("pumpHead"));
  largest_ = new QLabel(panel);
  largest_->setObjectName(QStringLiteral("largest"));
  row->addWidget(largest_, 1);
  return panel;
}

void CircuitWindow::BuildMenus() {
  const auto action = [this](QMenu* menu, std::string_view text, const QKeySequence& keys, auto slot) {
    auto* a = menu->addAction(ToQString(text));
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* file = menuBar()->addMenu(Text(kFileMenu));
  action(file, kNewCircuit, QKeySequence::New, [this] { NewCircuit(); });
  action(file, kOpenCircuit, QKeySequence::Open, [this] { Open(); });
  recentMenu_ = file->addMenu(Text(kRecentCircuits));
  connect(recentMenu_, &QMenu::aboutToShow, this, &CircuitWindow::FillRecentMenu);
  action(file, kSaveCircuit, QKeySequence::Save, [this] { (void)Save(); });
  action(file, kSaveCircuitAs, QKeySequence::SaveAs, [this] { (void)SaveAs(); });
  file->addSeparator();
  action(file, kPrintCircuit, QKeySequence::Print, [this] { PrintCircuit(); });
  file->addSeparator();
  action(file, kCloseCircuit, QKeySequence::Close, [this] { close(); });

  QMenu* edit = menuBar()->addMenu(Text(kEditMenu));
  QAction* undo = undo_->createUndoAction(this, Text(kUndo));
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = undo_->createRedoAction(this, Text(kRedo));
  redo->setShortcut(QKeySequence::Redo);
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  action(edit, kAddSection, QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { AddSection(); });
  action(edit, kSectionFromWindow, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert),
         [this] { AddSectionFromMainWindow(); });
  action(edit, kRemoveSection, QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { RemoveSection(); });
  action(edit, kMoveSectionUp, QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Up), [this] { MoveSection(-1); });
  action(edit, kMoveSectionDown, QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down),
         [this] { MoveSection(1); });
  edit->addSeparator();
  QAction* copy = action(edit, kCopyCircuit, QKeySequence::Copy, [this] { CopyTable(); });
  copy->setShortcutContext(Qt::WidgetShortcut);  // the table's Ctrl+C; a field copies its own selection
  table_->addAction(copy);
}

bool CircuitWindow::Modified() const { return !undo_->isClean(); }

void CircuitWindow::ShowMessage(const Message& message) {
  messageOpen_ = true;
  ShowMessageBox(this, message);
  messageOpen_ = false;
}

void CircuitWindow::Edit(const QString& what,
                         const std::function<std::optional<Refusal>(CircuitDocument&)>& change) {
  if (showing_) {
    return;  // the window filling its own fields
  }
  Circuit before = document_.Get();
  const std::optional<Refusal> refusal = change(document_);
  if (refusal) {
    // Shown once the edit that brought it has ended (an editor may still be
    // committing); the window then shows the circuit as it stands.
    const Message message = refusal->message;
    QTimer::singleShot(0, this, [this, message] {
      ShowMessage(message);
      ShowCircuit();
    });
    return;
  }
  if (document_.Get() == before) {
    ShowCircuit();
    return;
  }
  undo_->push(new CircuitChange(this, what, std::move(before), document_.Get()));
  ShowCircuit();
}

void CircuitWindow::Apply(const Circuit& circuit) {
  const bool rows = circuit.sections.size() != document_.Get().sections.size();
  document_.Replace(circuit);
  if (rows) {
    model_->RowsChanged();
    FitColumns();
  }
  ShowCircuit();
}

// The figures shown again. The view reads every cell afresh as it draws it;
// telling it that the data changed would have its header measure the texts
// of many rows for each edit (tens of milliseconds with a thousand).
void CircuitWindow::ShowFigures() { table_->viewport()->update(); }

// Each column as wide as its caption and the texts in sight; the long
// pipe-type names are cut (the whole name is the cell's tip).
void CircuitWindow::FitColumns() {
  table_->resizeColumnsToContents();
  const int pipeType = static_cast<int>(CircuitColumn::PipeType);
  table_->horizontalHeader()->resizeSection(pipeType, std::min(table_->columnWidth(pipeType), 150));
}

std::optional<std::size_t> CircuitWindow::CurrentSection() const {
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid() || current.row() >= static_cast<int>(document_.Get().sections.size())) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(current.row());
}

void CircuitWindow::SelectSection(std::size_t section) {
  table_->setCurrentIndex(model_->index(static_cast<int>(section), 0));
}

// Everything the window shows, from the circuit as it stands.
void CircuitWindow::ShowCircuit() {
  showing_ = true;
  const Circuit& circuit = document_.Get();
  if (model_->rowCount() != static_cast<int>(circuit.sections.size())) {
    model_->RowsChanged();
  } else {
    ShowFigures();
  }
  if (!name_->hasFocus() || name_->text().toStdString() != circuit.name) {
    name_->setText(ToQString(circuit.name));
  }
  fluid_->setCurrentIndex(circuit.fluid);
  fittingData_->setCurrentIndex(static_cast<int>(circuit.fittingData));
  fittingData_->setToolTip(ToQString(InfoOf(circuit.fittingData).caption));
  margin_->setText(ToQString(document_.MarginText()));
  totalLoss_->setText(ToQString(document_.TotalLossText()));
  pumpHead_->setText(ToQString(document_.PumpHeadText()));
  const std::optional<std::size_t> largest = document_.Figures().largest;
  largest_->setText(largest ? ToQString(kLargestCaption) + QStringLiteral(": ") +
                                  ToQString(SectionName(*largest, circuit.sections[*largest]))
                            : QString());
  details_->Show(CurrentSection());
  ShowTitle();
  showing_ = false;
}

void CircuitWindow::ShowTitle() {
  QString name = ToQString(document_.Get().name);
  if (name.isEmpty()) {
    name = path_.isEmpty() ? Text(kUntitledCircuit) : QFileInfo(path_).fileName();
  }
  setWindowTitle(name + QStringLiteral("[*] – ") + Text(kCircuitTitle) + QStringLiteral(" – ") +
                 Text(kProgramName));
  setWindowModified(Modified());
}

bool CircuitWindow::MayDiscard() {
  if (!Modified()) {
    return true;
  }
  QMessageBox box(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")), Text(kUnsavedQuestion),
                  QMessageBox::NoButton, this);
  QPushButton* save = box.addButton(Text(kSave), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(Text(kDiscard), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(Text(kCancel), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  KeepTitleWhole(box);
  box.exec();
  if (box.clickedButton() == save) {
    return Save();
  }
  return box.clickedButton() == discard;
}

void CircuitWindow::NewCircuit() {
  if (!MayDiscard()) {
    return;
  }
  path_.clear();
  Apply(Circuit{});
  undo_->clear();
  RemoveRecovery();
  ShowTitle();
}

void CircuitWindow::Open() {
  if (!MayDiscard()) {
    return;
  }
  const QString path =
      QFileDialog::getOpenFileName(this, Text(kOpenCircuit).remove(QStringLiteral("…")),
                                   QFileInfo(path_).absolutePath(), Text(kCircuitFileFilter));
  if (!path.isEmpty()) {
    (void)Load(path);
  }
}

bool CircuitWindow::OpenFile(const QString& path) { return MayDiscard() && Load(path); }

bool CircuitWindow::Load(const QString& path) {
  OpenedCircuit opened = ReadCircuitFile(path, document_.Separator());
  if (!opened.circuit) {
    ShowMessage({MessageIcon::Information, kInputErrorTitle, opened.message.toStdString()});
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  Apply(*opened.circuit);
  undo_->clear();
  RemoveRecovery();
  NoteRecentCircuit(path_);
  if (!document_.Get().sections.empty()) {
    SelectSection(0);
  }
  table_->setFocus();  // the sections, to be edited from the keyboard at once
  ShowTitle();
  return true;
}

void CircuitWindow::Restore(Circuit circuit, const QString& path) {
  // The file as it was saved, where there is one, under the changes: undone,
  // they give it back, and saved, they are the file.
  if (path.isEmpty() || !Load(path)) {
    path_ = path;
    Apply(Circuit{});
    undo_->clear();
  }
  Edit(Text(kRestore), [&circuit](CircuitDocument& d) {
    d.Replace(std::move(circuit));
    return std::optional<Refusal>();
  });
  ShowTitle();
}

bool CircuitWindow::SaveTo(const QString& path) {
  const QString error = WriteCircuitFile(path, document_.Get());
  if (!error.isEmpty()) {
    ShowMessage({MessageIcon::Warning, kProgramName, error.toStdString()});
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  undo_->setClean();
  recoveryTimer_->stop();
  RemoveRecovery();
  NoteRecentCircuit(path_);
  ShowTitle();
  return true;
}

bool CircuitWindow::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool CircuitWindow::SaveAs() {
  QString suggested = path_;
  if (suggested.isEmpty()) {
    suggested = (document_.Get().name.empty() ? Text(kUntitledCircuit) : ToQString(document_.Get().name)) +
                ToQString(kCircuitExtension);
  }
  QString path = QFileDialog::getSaveFileName(this, Text(kSaveCircuitAs).remove(QStringLiteral("…")),
                                              suggested, Text(kCircuitFileFilter));
  if (path.isEmpty()) {
    return false;
  }
  if (!IsCircuitFile(path)) {
    path += ToQString(kCircuitExtension);
  }
  return SaveTo(path);
}

void CircuitWindow::FillRecentMenu() {
  recentMenu_->clear();
  for (const QString& path : RecentCircuits()) {
    QAction* open = recentMenu_->addAction(QFileInfo(path).fileName());
    open->setToolTip(path);
    connect(open, &QAction::triggered, this, [this, path] { (void)OpenFile(path); });
  }
  recentMenu_->setEnabled(!recentMenu_->isEmpty());
}

void CircuitWindow::KeepRecoveryCopy() {
  if (Modified()) {
    WriteRecovery(document_.Get(), path_);
  } else {
    RemoveRecovery();
  }
}

void CircuitWindow::AddSection() {
  // After the selected section, or at the end.
  const std::size_t at = CurrentSection() ? *CurrentSection() + 1 : document_.Get().sections.size();
  Edit(Text(kAddSection), [at](CircuitDocument& d) {
    d.AddSection(std::min(at, d.Get().sections.size()));
    return std::optional<Refusal>();
  });
  SelectSection(std::min(at, document_.Get().sections.size() - 1));
}

void CircuitWindow::AddSectionFromMainWindow() {
  if (mainWindow_ == nullptr) {
    return;
  }
  const std::size_t at = CurrentSection() ? *CurrentSection() + 1 : document_.Get().sections.size();
  const MainWindowInputs inputs = mainWindow_->SectionInputs();
  Edit(Text(kSectionFromWindow), [&inputs, at](CircuitDocument& d) {
    if (d.Get().sections.empty()) {
      if (std::optional<Refusal> refusal = d.SetFluid(inputs.fluid)) {
        return refusal;
      }
    }
    Section section = inputs.section;
    section.label = std::string(kNewSectionLabel) + " " + std::to_string(d.Get().sections.size() + 1);
    return d.InsertSection(std::min(at, d.Get().sections.size()), std::move(section));
  });
  SelectSection(std::min(at, document_.Get().sections.size() - 1));
}

void CircuitWindow::RemoveSection() {
  const std::optional<std::size_t> section = CurrentSection();
  if (!section) {
    return;
  }
  Edit(Text(kRemoveSection), [section](CircuitDocument& d) {
    d.RemoveSection(*section);
    return std::optional<Refusal>();
  });
  if (!document_.Get().sections.empty()) {
    SelectSection(std::min(*section, document_.Get().sections.size() - 1));
  }
}

void CircuitWindow::MoveSection(int by) {
  const std::optional<std::size_t> section = CurrentSection();
  const auto to = static_cast<std::ptrdiff_t>(section.value_or(0)) + by;
  if (!section || to < 0 || to >= static_cast<std::ptrdiff_t>(document_.Get().sections.size())) {
    return;
  }
  const int column = table_->currentIndex().column();
  Edit(Text(by < 0 ? kMoveSectionUp : kMoveSectionDown), [section, by](CircuitDocument& d) {
    d.MoveSection(*section, by);
    return std::optional<Refusal>();
  });
  table_->setCurrentIndex(model_->index(static_cast<int>(to), column));
}

void CircuitWindow::CopyTable() const {
  const std::string& sep = document_.Separator();
  auto* data = new QMimeData;
  data->setText(ToQString(CircuitTableText(document_.Get(), document_.Figures(), sep)));
  data->setHtml(ToQString(CircuitTableHtml(document_.Get(), document_.Figures(), sep)));
  QGuiApplication::clipboard()->setMimeData(data);
}

void CircuitWindow::PrintCircuit() {
  const CircuitSheet sheet = MakeCircuitSheet(
      document_.Get(), document_.Figures(), document_.Separator(),
      QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString());
  QPrintPreviewDialog preview(this);
  preview.setWindowTitle(ToQString(kPrintPreviewTitle) + windowTitle().remove(QStringLiteral("[*]")));
  preview.printer()->setPageOrientation(QPageLayout::Landscape);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&sheet](QPrinter* printer) { PaintCircuitSheet(*printer, sheet); });
  preview.exec();
}

void CircuitWindow::closeEvent(QCloseEvent* event) {
  if (messageOpen_ || !MayDiscard()) {
    event->ignore();
    return;
  }
  recoveryTimer_->stop();
  RemoveRecovery();
  undo_->setClean();
  event->accept();
}

void CircuitWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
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

void CircuitWindow::KeepOnScreen() {
  const QScreen* shownOn = screen();
  if (shownOn == nullptr) {
    return;
  }
  const QRect available = shownOn->availableGeometry();
  const QRect frame = frameGeometry();
  const QSize border = frame.size() - size();
  const QSize most = available.size() - border;
  if (width() > most.width() || height() > most.height()) {
    resize(std::min(width(), most.width()), std::min(height(), most.height()));
  }
  const QRect now = frameGeometry();
  const int x = std::max(available.left(), std::min(now.left(), available.right() + 1 - now.width()));
  const int y = std::max(available.top(), std::min(now.top(), available.bottom() + 1 - now.height()));
  if (x != now.left() || y != now.top()) {
    move(x, y);
  }
}

void CircuitWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.first().isLocalFile() && IsCircuitFile(urls.first().toLocalFile())) {
    event->acceptProposedAction();
  }
}

void CircuitWindow::dropEvent(QDropEvent* event) {
  const QString path = event->mimeData()->urls().first().toLocalFile();
  event->acceptProposedAction();
  QTimer::singleShot(0, this, [this, path] { (void)OpenFile(path); });
}
