/*
 * A table with Add and Remove buttons beside it that emits Changed when the user adds a row,
 * removes one or edits a cell. SetRows fills the first two columns from FormRow pairs without
 * emitting Changed, and Rows reads those two columns back. The Add handler calls TakeTyping first,
 * then Point, to keep pending typing and move focus.
 */
#include "form_rows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "circuit_texts.h"
#include "qt_text.h"

FormRows::FormRows(const QString& name, const QString& caption, const QStringList& columns, QWidget* parent)
    : QWidget(parent) {
  table_ = new QTableWidget(0, static_cast<int>(columns.size()), this);
  table_->setObjectName(name);
  table_->setAccessibleName(caption);
  table_->setHorizontalHeaderLabels(columns);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // A fixed row height of the font's height plus 8 px, which the rows keep whatever their content.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table instead of stepping through its cells.
  table_->setTabKeyNavigation(false);
  auto* add = new QPushButton(ToQString(kAddRow), this);
  add->setObjectName(name + QStringLiteral("Add"));
  auto* remove = new QPushButton(ToQString(kRemoveRow), this);
  remove->setObjectName(name + QStringLiteral("Remove"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  connect(add, &QPushButton::clicked, this, [this] {
    // Typing still open in a cell is written to it first, so its text is kept when the current
    // cell moves to the new row.
    TakeTyping();
    const int row = table_->rowCount();
    table_->insertRow(row);
    for (int c = 0; c < table_->columnCount(); ++c) {
      // Each cell gets an empty item, so a new row reads back as empty strings.
      table_->setItem(row, c, new QTableWidgetItem);
    }
    Point(row, 0);
    emit Changed();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    const int row = table_->currentRow();
    // With no current cell, currentRow is -1; nothing is removed and no Changed is emitted.
    if (row >= 0) {
      table_->removeRow(row);
      emit Changed();
    }
  });
  connect(table_, &QTableWidget::cellChanged, this, [this] { emit Changed(); });
}

void FormRows::SetRows(const std::vector<FormRow>& rows) {
  // setItem would fire cellChanged and so Changed; loading rows is not an edit, so the table's
  // signals stay blocked until this scope ends.
  const QSignalBlocker quiet(table_);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r);
    table_->setItem(row, 0, new QTableWidgetItem(ToQString(rows[r].first)));
    auto* second = new QTableWidgetItem(ToQString(rows[r].second));
    second->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, 1, second);
  }
}

std::vector<FormRow> FormRows::Rows() const {
  std::vector<FormRow> rows;
  const auto text = [this](int row, int column) {
    const QTableWidgetItem* item = table_->item(row, column);
    // A cell that has no item reads as an empty string.
    return item != nullptr ? item->text().toStdString() : std::string();
  };
  rows.reserve(static_cast<std::size_t>(table_->rowCount()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    rows.push_back({text(r, 0), text(r, 1)});
  }
  return rows;
}

void FormRows::TakeTyping() {
  if (QWidget* editor = table_->indexWidget(table_->currentIndex())) {
    // Emitting the delegate's own signals writes the editor's text into the cell and closes it, as
    // ending an edit normally does.
    emit table_->itemDelegate()->commitData(editor);
    emit table_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void FormRows::Point(int row, int column) {
  table_->setFocus();
  table_->setCurrentCell(row, column);
}
