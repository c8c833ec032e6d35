#include "circuit_table_model.h"

#include <QBrush>
#include <QFont>
#include <algorithm>
#include <numeric>

#include "circuit_texts.h"
#include "form1_style.h"
#include "qt_text.h"

namespace {

const CircuitColumnInfo& InfoAt(int column) { return CircuitViewColumns()[static_cast<std::size_t>(column)]; }

}  // namespace

CircuitTableModel::CircuitTableModel(const CircuitDocument& document, EditCell edit, QObject* parent)
    : QAbstractTableModel(parent), document_(document), edit_(std::move(edit)) {
  Order();
}

int CircuitTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(sections_.size());
}

int CircuitTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(CircuitViewColumns().size());
}

std::size_t CircuitTableModel::SectionAt(int row) const { return sections_[static_cast<std::size_t>(row)]; }

int CircuitTableModel::RowOf(std::size_t section) const {
  return section < rows_.size() ? rows_[section] : -1;
}

QVariant CircuitTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  const std::size_t section = SectionAt(index.row());
  const CircuitColumnInfo& column = InfoAt(index.column());
  const bool largest = document_.Figures().largest == section;
  const auto text = [&] {
    return ToQString(document_.Cells(section)[static_cast<std::size_t>(index.column())]);
  };
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return text();
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(column.number ? Qt::AlignRight | Qt::AlignVCenter
                                               : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (column.column == CircuitColumn::Gradient) {
        return QBrush(BandColour(document_.Figures().sections[section].calculation.band));
      }
      return {};
    case Qt::ForegroundRole:
      if (column.column == CircuitColumn::Gradient) {
        return QBrush(Colour(WindowColour::Text));  // on the band's light colours, in any scheme
      }
      return {};
    case Qt::FontRole:
      if (largest) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::ToolTipRole:
      // A text the column cuts is whole in its tip.
      if (!column.number) {
        return text();
      }
      return {};
    case Qt::AccessibleDescriptionRole:
      return largest ? ToQString(kLargestCaption) : QVariant();
    default:
      return {};
  }
}

QVariant CircuitTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role == Qt::DisplayRole && section < rowCount()) {
      return static_cast<int>(SectionAt(section)) + 1;  // the section's number, whatever the order
    }
    return {};
  }
  const CircuitColumnInfo& info = InfoAt(section);
  switch (role) {
    case Qt::DisplayRole: {
      // The short caption, its unit on a line of its own.
      QString heading = ToQString(info.heading);
      return heading.replace(QStringLiteral(" ["), QStringLiteral("\n["));
    }
    case Qt::AccessibleTextRole:
      return ToQString(info.caption);
    case Qt::ToolTipRole:
      if (info.column == CircuitColumn::Components) {
        return ToQString(info.caption) + QStringLiteral(": ") + ToQString(kComponentsColumnTip);
      }
      if (info.column == CircuitColumn::Share) {
        return ToQString(info.caption) + QStringLiteral(": ") + ToQString(kShareColumnTip);
      }
      return ToQString(info.caption);
    default:
      return {};
  }
}

Qt::ItemFlags CircuitTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && InfoAt(index.column()).input) {
    flags |= Qt::ItemIsEditable;
  }
  return flags;
}

bool CircuitTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) {
    return false;
  }
  return edit_(SectionAt(index.row()), InfoAt(index.column()).column, value);
}

// Only the share sorts; any other column gives the circuit's order back.
void CircuitTableModel::sort(int column, Qt::SortOrder order) {
  const bool share = column >= 0 && InfoAt(column).column == CircuitColumn::Share;
  if (share == sorted_ && (!share || order == order_)) {
    return;
  }
  emit layoutAboutToBeChanged();
  sorted_ = share;
  order_ = order;
  Order();
  emit layoutChanged();
}

void CircuitTableModel::Order() {
  const std::size_t count = document_.Get().sections.size();
  sections_.resize(count);
  std::iota(sections_.begin(), sections_.end(), std::size_t{0});
  if (sorted_) {
    const auto& figures = document_.Figures().sections;
    std::stable_sort(sections_.begin(), sections_.end(), [&figures, this](std::size_t a, std::size_t b) {
      return order_ == Qt::DescendingOrder ? figures[a].totalPa > figures[b].totalPa
                                           : figures[a].totalPa < figures[b].totalPa;
    });
  }
  rows_.assign(count, -1);
  for (std::size_t row = 0; row < count; ++row) {
    rows_[sections_[row]] = static_cast<int>(row);
  }
}

void CircuitTableModel::RowsChanged() {
  beginResetModel();
  Order();
  endResetModel();
}

void CircuitTableModel::FiguresChanged() {
  if (sorted_) {
    emit layoutAboutToBeChanged();
    Order();
    emit layoutChanged();
  }
}
