#include "section_details.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "circuit_texts.h"
#include "qt_text.h"

namespace {

constexpr std::array<EntryList, 3> kLists = {EntryList::Zetas, EntryList::Valves, EntryList::Components};

std::size_t IndexOf(EntryList list) { return static_cast<std::size_t>(list); }

QTableWidgetItem* Item(const QString& text, bool editable,
                       Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(align);
  if (!editable) {
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  }
  return item;
}

}  // namespace

SectionDetails::SectionDetails(const CircuitDocument& document, Edit edit, QWidget* parent)
    : QWidget(parent), document_(document), edit_(std::move(edit)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  fittings_ = AddTable(QStringLiteral("fittings"), kFittingsCaption,
                       {ToQString(kFittingColumn), ToQString(kCountColumn), ToQString(kKColumn)});
  left->addWidget(fittings_->property("caption").value<QLabel*>());
  left->addWidget(fittings_);
  layout->addLayout(left, 3);
  // An edit is applied once the table has ended its own change: applying it
  // fills the tables anew.
  connect(fittings_, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (!filling_ && column == 1) {
      QMetaObject::invokeMethod(
          this, [this, row] { FittingEdited(row); }, Qt::QueuedConnection);
    }
  });

  static constexpr std::string_view kCaptions[] = {kZetasCaption, kValvesCaption, kComponentsCaption};
  static constexpr std::string_view kValueColumns[] = {kZetaColumn, kKvColumn, kPressureDropColumn};
  static constexpr const char* kNames[] = {"zetas", "valves", "components"};
  auto* lists = new QTabWidget(this);
  lists->setObjectName(QStringLiteral("ownLists"));
  for (const EntryList list : kLists) {
    const std::size_t i = IndexOf(list);
    auto* page = new QWidget(lists);
    QTableWidget* table = AddTable(QString::fromLatin1(kNames[i]), kCaptions[i],
                                   {ToQString(kEntryNameColumn), ToQString(kValueColumns[i])});
    table->setParent(page);
    table->property("caption").value<QLabel*>()->hide();  // the tab names the list
    entries_[i] = table;
    addButtons_[i] = new QPushButton(ToQString(kAddEntry), page);
    addButtons_[i]->setAccessibleName(ToQString(kAddEntry) + QStringLiteral(": ") + ToQString(kCaptions[i]));
    removeButtons_[i] = new QPushButton(ToQString(kRemoveEntry), page);
    removeButtons_[i]->setAccessibleName(ToQString(kRemoveEntry) + QStringLiteral(": ") +
                                         ToQString(kCaptions[i]));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(addButtons_[i]);
    buttons->addWidget(removeButtons_[i]);
    buttons->addStretch();
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(table, 1);
    row->addLayout(buttons);
    lists->addTab(page, ToQString(kCaptions[i]));
    connect(table, &QTableWidget::cellChanged, this, [this, list](int row, int cell) {
      if (!filling_) {
        QMetaObject::invokeMethod(
            this, [this, list, row, cell] { EntryEdited(list, row, cell); }, Qt::QueuedConnection);
      }
    });
    connect(addButtons_[i], &QPushButton::clicked, this, [this, list, table] {
      if (section_) {
        edit_(ToQString(kAddEntry), [section = *section_, list](CircuitDocument& d) {
          d.AddEntry(section, list);
          return std::optional<Refusal>();
        });
        table->setCurrentCell(table->rowCount() - 1, 0);
        table->setFocus();
      }
    });
    connect(removeButtons_[i], &QPushButton::clicked, this, [this, list, table] {
      const int row = table->currentRow();
      if (section_ && row >= 0 && row < table->rowCount()) {
        edit_(ToQString(kRemoveEntry), [section = *section_, list, row](CircuitDocument& d) {
          d.RemoveEntry(section, list, static_cast<std::size_t>(row));
          return std::optional<Refusal>();
        });
      }
    });
  }
  layout->addWidget(lists, 4);
  Show(std::nullopt);
}

QTableWidget* SectionDetails::AddTable(const QString& name, std::string_view caption,
                                       const QStringList& columns) {
  auto* table = new QTableWidget(0, static_cast<int>(columns.size()), this);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(columns);
  table->setAccessibleName(ToQString(caption));
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < static_cast<int>(columns.size()); ++c) {
    table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);  // Tab leaves the table, as everywhere in the window
  auto* label = new QLabel(ToQString(caption), this);
  label->setBuddy(table);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  table->setProperty("caption", QVariant::fromValue(label));
  return table;
}

void SectionDetails::Show(std::optional<std::size_t> section) {
  if (section && *section >= document_.Get().sections.size()) {
    section.reset();
  }
  section_ = section;
  filling_ = true;
  const std::vector<FittingRow> rows = section ? document_.FittingRows(*section) : std::vector<FittingRow>{};
  fittings_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r);
    fittings_->setItem(row, 0, Item(ToQString(rows[r].caption), false));
    fittings_->setItem(row, 1, Item(ToQString(rows[r].count), true, Qt::AlignRight | Qt::AlignVCenter));
    fittings_->setItem(row, 2, Item(ToQString(rows[r].k), false, Qt::AlignRight | Qt::AlignVCenter));
  }
  for (const EntryList list : kLists) {
    QTableWidget* table = entries_[IndexOf(list)];
    const std::vector<EntryRow> entries =
        section ? document_.EntryRows(*section, list) : std::vector<EntryRow>{};
    const int current = table->currentRow();
    table->setRowCount(static_cast<int>(entries.size()));
    for (std::size_t r = 0; r < entries.size(); ++r) {
      table->setItem(static_cast<int>(r), 0, Item(ToQString(entries[r].name), true));
      table->setItem(static_cast<int>(r), 1,
                     Item(ToQString(entries[r].value), true, Qt::AlignRight | Qt::AlignVCenter));
    }
    if (current >= 0 && current < table->rowCount()) {
      table->setCurrentCell(current, table->currentColumn());
    }
    addButtons_[IndexOf(list)]->setEnabled(section.has_value());
    removeButtons_[IndexOf(list)]->setEnabled(section.has_value() && !entries.empty());
  }
  setEnabled(section.has_value());
  filling_ = false;
}

void SectionDetails::FittingEdited(int row) {
  if (!section_ || row >= fittings_->rowCount()) {
    return;
  }
  const FittingKind kind = FittingKinds()[static_cast<std::size_t>(row)].kind;
  const std::string text = fittings_->item(row, 1)->text().toStdString();
  edit_(ToQString(kFittingsCaption), [section = *section_, kind, text](CircuitDocument& d) {
    return d.SetFittingCount(section, kind, text);
  });
}

void SectionDetails::EntryEdited(EntryList list, int row, int column) {
  if (!section_ || row >= entries_[IndexOf(list)]->rowCount()) {
    return;
  }
  const std::string text = entries_[IndexOf(list)]->item(row, column)->text().toStdString();
  const auto entry = static_cast<std::size_t>(row);
  edit_(ToQString(kEntryNameColumn), [section = *section_, list, entry, column, text](CircuitDocument& d) {
    if (column == 0) {
      d.SetEntryName(section, list, entry, text);
      return std::optional<Refusal>();
    }
    return d.SetEntryValue(section, list, entry, text);
  });
}
