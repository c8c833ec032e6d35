#include "pipe_series_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "caption_text.h"
#include "circuit_texts.h"
#include "form1_style.h"
#include "form_rows.h"
#include "pipe_series_store.h"
#include "pipe_series_texts.h"
#include "qt_text.h"
#include "ready_pipe_series.h"

namespace {

QPushButton* Button(const Wording& text, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(ToQString(text), parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

PipeSeriesDialog::PipeSeriesDialog(std::string decimalSeparator, QWidget* parent)
    : QDialog(parent), separator_(std::move(decimalSeparator)) {
  setObjectName(QStringLiteral("PipeSeriesDialog"));
  setWindowTitle(ToQString(kSeriesTitle));
  setPalette(LightPalette());

  auto* listCaption = new QLabel(ToQString(kSeriesListCaption), this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("seriesList"));
  list_->setAccessibleName(ToQString(WithoutColon(kSeriesListCaption)));
  listCaption->setBuddy(list_);
  QPushButton* add = Button(kNewSeries, QStringLiteral("newSeries"), this);
  QPushButton* remove = Button(kRemoveSeries, QStringLiteral("removeSeries"), this);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(add);
  listButtons->addWidget(remove);
  auto* left = new QVBoxLayout;
  left->addWidget(listCaption);
  left->addWidget(list_, 1);
  left->addLayout(listButtons);

  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("seriesName"));
  source_ = new QLineEdit(this);
  source_->setObjectName(QStringLiteral("seriesSource"));
  roughness_ = new QLineEdit(this);
  roughness_->setObjectName(QStringLiteral("seriesRoughness"));
  auto* form = new QFormLayout;
  form->addRow(ToQString(kSeriesNameCaption), name_);
  form->addRow(ToQString(kSeriesSourceCaption), source_);
  form->addRow(ToQString(kRoughnessCaption), roughness_);
  name_->setAccessibleName(ToQString(WithoutColon(kSeriesNameCaption)));
  source_->setAccessibleName(ToQString(WithoutColon(kSeriesSourceCaption)));
  roughness_->setAccessibleName(ToQString(WithoutColon(kRoughnessCaption)));
  sizes_ = new FormRows(QStringLiteral("seriesSizes"), ToQString(kSeriesTitle),
                        {ToQString(kSizeNameColumn), ToQString(kInnerDiameterColumn)}, this);
  QPushButton* save = Button(kSaveSeries, QStringLiteral("saveSeries"), this);
  auto* right = new QVBoxLayout;
  right->addLayout(form);
  right->addWidget(sizes_, 1);
  right->addWidget(save, 0, Qt::AlignRight);

  auto* panes = new QHBoxLayout;
  panes->addLayout(left, 2);
  panes->addLayout(right, 3);

  auto* readyCaption = new QLabel(ToQString(kReadySeriesCaption), this);
  ready_ = new QComboBox(this);
  ready_->setObjectName(QStringLiteral("readySeries"));
  for (const std::string_view item : ReadySeriesItems()) {
    ready_->addItem(ToQString(item));
  }
  ready_->setAccessibleName(ToQString(WithoutColon(kReadySeriesCaption)));
  readyCaption->setBuddy(ready_);
  QPushButton* addReady = Button(kAddReadySeries, QStringLiteral("addReadySeries"), this);
  auto* readyRow = new QHBoxLayout;
  readyRow->addWidget(readyCaption);
  readyRow->addWidget(ready_, 1);
  readyRow->addWidget(addReady);
  auto* note = new QLabel(ToQString(kReadySeriesNote), this);
  note->setWordWrap(true);
  said_ = new QLabel(this);
  said_->setObjectName(QStringLiteral("seriesSaid"));
  said_->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ToQString(kCloseCircuit), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &PipeSeriesDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panes, 1);
  layout->addLayout(readyRow);
  layout->addWidget(note);
  layout->addWidget(said_);
  layout->addWidget(buttons);

  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && shown_ != static_cast<std::size_t>(row)) {
      Show(static_cast<std::size_t>(row));
    }
  });
  connect(add, &QPushButton::clicked, this, [this] {
    Show(std::nullopt);
    name_->setFocus();
  });
  connect(remove, &QPushButton::clicked, this, &PipeSeriesDialog::Remove);
  connect(save, &QPushButton::clicked, this, &PipeSeriesDialog::Save);
  connect(addReady, &QPushButton::clicked, this, &PipeSeriesDialog::AddReady);

  const std::vector<PipeSeries>& library = PipeSeriesStore::Instance().Series();
  Show(library.empty() ? std::nullopt : std::optional<std::size_t>(0));
  if (library.empty()) {
    said_->setText(ToQString(kNoSeries));
  }
  resize(820, 520);
}

void PipeSeriesDialog::Show(std::optional<std::size_t> shown) {
  const std::vector<PipeSeries>& library = PipeSeriesStore::Instance().Series();
  shown_ = shown && *shown < library.size() ? shown : std::nullopt;
  {
    const QSignalBlocker block(list_);
    list_->clear();
    for (const PipeSeries& series : library) {
      list_->addItem(ToQString(series.name));
    }
    list_->setCurrentRow(shown_ ? static_cast<int>(*shown_) : -1);
  }
  const SeriesForm form = shown_ ? FormOfSeries(library[*shown_], separator_) : SeriesForm{};
  name_->setText(ToQString(form.name));
  source_->setText(ToQString(form.source));
  roughness_->setText(ToQString(form.roughness));
  sizes_->SetRows(form.sizes);
}

void PipeSeriesDialog::Kept(const SeriesLibraryChange& change) {
  if (PipeSeriesStore::Instance().Keep(change, this)) {
    Show(change.shown);
    said_->setText(ToQString(change.said));
    said_->setAccessibleDescription(said_->text());
  }
}

void PipeSeriesDialog::Save() {
  sizes_->TakeTyping();
  const SeriesForm form{name_->text().toStdString(), source_->text().toStdString(),
                        roughness_->text().toStdString(), sizes_->Rows()};
  Kept(SaveSeries(PipeSeriesStore::Instance().Series(), form, shown_, separator_));
}

void PipeSeriesDialog::Remove() {
  if (shown_) {
    Kept(RemoveSeries(PipeSeriesStore::Instance().Series(), *shown_));
  }
}

void PipeSeriesDialog::AddReady() {
  if (ready_->currentIndex() >= 0) {
    Kept(AddReadySeries(PipeSeriesStore::Instance().Series(),
                        static_cast<std::size_t>(ready_->currentIndex())));
  }
}
