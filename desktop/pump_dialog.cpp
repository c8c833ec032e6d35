#include "pump_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "caption_text.h"
#include "circuit_texts.h"
#include "form1_style.h"
#include "form_rows.h"
#include "message_box.h"
#include "pump_chart_view.h"
#include "qt_text.h"
#include "window_texts.h"

PumpDialog::PumpDialog(const std::optional<Pump>& pump, std::string decimalSeparator, Preview preview,
                       QWidget* parent)
    : QDialog(parent), separator_(std::move(decimalSeparator)), preview_(std::move(preview)), pump_(pump) {
  setObjectName(QStringLiteral("PumpDialog"));
  setWindowTitle(ToQString(kPumpTitle));
  setPalette(LightPalette());
  const PumpTexts texts = pump ? TextsOf(*pump, separator_) : PumpTexts{};
  auto* form = new QFormLayout;
  name_ = new QLineEdit(ToQString(texts.name), this);
  name_->setObjectName(QStringLiteral("pumpName"));
  name_->setAccessibleName(ToQString(WithoutColon(kPumpNameCaption)));
  source_ = new QLineEdit(ToQString(texts.source), this);
  source_->setObjectName(QStringLiteral("pumpSource"));
  source_->setAccessibleName(ToQString(WithoutColon(kSourceCaption)));
  form->addRow(ToQString(kPumpNameCaption), name_);
  form->addRow(ToQString(kSourceCaption), source_);
  rows_ = new FormRows(QStringLiteral("pumpPoints"), ToQString(kPumpTitle),
                       {ToQString(kPumpFlowColumn), ToQString(kPumpHeadColumn)}, this);
  rows_->SetRows(texts.rows);
  chart_ = new PumpChartView(this);
  operating_ = new QLabel(this);
  operating_->setObjectName(QStringLiteral("pumpOperatingPoint"));
  operating_->setWordWrap(true);
  operating_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  operating_->setAccessibleName(ToQString(kOperatingPointCaption));
  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(rows_, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(chart_, 1);
  right->addWidget(operating_);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 2);
  columns->addLayout(right, 3);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ToQString(kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(ToQString(kCancel), QDialogButtonBox::RejectRole);
  QPushButton* remove = buttons->addButton(ToQString(kRemovePump), QDialogButtonBox::DestructiveRole);
  remove->setObjectName(QStringLiteral("removePump"));
  remove->setEnabled(pump.has_value());
  connect(remove, &QPushButton::clicked, this, [this] {
    pump_.reset();
    QDialog::accept();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &PumpDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PumpDialog::reject);
  connect(rows_, &FormRows::Changed, this, &PumpDialog::Redraw);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);
  resize(860, 480);
  Redraw();
}

// The chart of the points as they stand, where the behaviour takes them.
void PumpDialog::Redraw() {
  const auto read = PumpOf({name_->text().toStdString(), "-", rows_->Rows()}, separator_);
  std::optional<PumpChart> chart;
  if (const auto* pump = std::get_if<Pump>(&read)) {
    chart = preview_(*pump);
  }
  operating_->setText(chart ? ToQString(chart->operatingLegend) : QString());
  chart_->Show(std::move(chart));
}

void PumpDialog::accept() {
  rows_->TakeTyping();
  const auto read =
      PumpOf({name_->text().toStdString(), source_->text().toStdString(), rows_->Rows()}, separator_);
  if (const auto* refusal = std::get_if<FormRefusal>(&read)) {
    ShowMessageBox(this, refusal->message);
    if (refusal->field == FormField::Source) {
      source_->setFocus();
    } else if (refusal->row) {
      rows_->Point(static_cast<int>(*refusal->row), refusal->column);
    }
    return;
  }
  pump_ = std::get<Pump>(read);
  QDialog::accept();
}
