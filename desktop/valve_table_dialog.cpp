#include "valve_table_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "caption_text.h"
#include "circuit_texts.h"
#include "form1_style.h"
#include "form_rows.h"
#include "message_box.h"
#include "qt_text.h"
#include "window_texts.h"

ValveTableDialog::ValveTableDialog(const ValveTable& table, std::string decimalSeparator, bool inLibrary,
                                   QWidget* parent)
    : QDialog(parent), separator_(std::move(decimalSeparator)), table_(table) {
  setObjectName(QStringLiteral("ValveTableDialog"));
  setWindowTitle(ToQString(kValveTableTitle));
  setPalette(LightPalette());
  const ValveTableTexts texts = TextsOf(table, separator_);
  auto* form = new QFormLayout;
  name_ = new QLineEdit(ToQString(texts.name), this);
  name_->setObjectName(QStringLiteral("tableName"));
  source_ = new QLineEdit(ToQString(texts.source), this);
  source_->setObjectName(QStringLiteral("tableSource"));
  kind_ = new QComboBox(this);
  kind_->setObjectName(QStringLiteral("tableKind"));
  for (const std::string_view item : ValveKindItems()) {
    kind_->addItem(ToQString(item));
  }
  kind_->setCurrentIndex(static_cast<int>(texts.kind));
  form->addRow(ToQString(kTableNameCaption), name_);
  form->addRow(ToQString(kSourceCaption), source_);
  form->addRow(ToQString(kTableKindCaption), kind_);
  name_->setAccessibleName(ToQString(WithoutColon(kTableNameCaption)));
  source_->setAccessibleName(ToQString(WithoutColon(kSourceCaption)));
  kind_->setAccessibleName(ToQString(WithoutColon(kTableKindCaption)));
  rows_ = new FormRows(QStringLiteral("tableRows"), ToQString(kValveTableTitle),
                       {ToQString(kSettingColumn), ToQString(kKvColumn)}, this);
  rows_->SetRows(texts.rows);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ToQString(kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(ToQString(kCancel), QDialogButtonBox::RejectRole);
  if (inLibrary) {
    QPushButton* remove =
        buttons->addButton(ToQString(kRemoveFromLibrary), QDialogButtonBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("removeFromLibrary"));
    connect(remove, &QPushButton::clicked, this, [this] {
      remove_ = true;
      QDialog::accept();
    });
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &ValveTableDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ValveTableDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(rows_, 1);
  layout->addWidget(buttons);
  resize(460, 440);
}

void ValveTableDialog::accept() {
  rows_->TakeTyping();
  const ValveTableTexts texts{name_->text().toStdString(), source_->text().toStdString(),
                              static_cast<ValveKind>(kind_->currentIndex()), rows_->Rows()};
  const auto read = ValveTableOf(texts, separator_);
  if (const auto* refusal = std::get_if<FormRefusal>(&read)) {
    ShowMessageBox(this, refusal->message);
    switch (refusal->field) {
      case FormField::Name:
        name_->setFocus();
        break;
      case FormField::Source:
        source_->setFocus();
        break;
      case FormField::Rows:
        rows_->Point(static_cast<int>(refusal->row.value_or(0)), refusal->column);
        break;
    }
    return;  // stays open, its texts as typed
  }
  table_ = std::get<ValveTable>(read);
  remove_ = false;
  QDialog::accept();
}
