#include "circuit_table_model.h"

#include <QBrush>
#include <QFont>

#include "circuit_texts.h"
#include "form1_style.h"
#include "qt_text.h"

namespace {

CircuitColumn ColumnAt(int column) { return CircuitColumns()[static_cast<std::size_t>(column)].column; }

}  // namespace

CircuitTableModel::CircuitTableModel(const CircuitDocument& document, EditCell edit, QObject* parent)
    : QAbstractTableModel(parent), document_(document), edit_(std::move(edit)) {}

int CircuitTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(document_.Get().sections.size());
}

int CircuitTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(CircuitColumns().size());
}

QVariant CircuitTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) {
    return {};
  }
  const auto section = static_cast<std::size_t>(index.row());
  const CircuitColumnInfo& column = CircuitColumns()[static_cast<std::size_t>(index.column())];
  const bool largest = document_.Figures().largest == section;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return ToQString(document_.Cells(section)[static_cast<std::size_t>(index.column())]);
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
      if (column.column == CircuitColumn::PipeType) {
        return ToQString(document_.Cells(section)[static_cast<std::size_t>(index.column())]);
      }
      return {};
    case Qt::AccessibleDescriptionRole:
      return largest ? ToQString(kLargestCaption) : QVariant();
    default:
      return {};
  }
}

QVariant CircuitTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
    return {};
  }
  if (orientation == Qt::Vertical) {
    return section + 1;
  }
  QString caption = ToQString(CircuitColumns()[static_cast<std::size_t>(section)].caption);
  if (role == Qt::DisplayRole) {
    caption.replace(QStringLiteral(" ["), QStringLiteral("\n["));  // the unit on a line of its own
  }
  return caption;
}

Qt::ItemFlags CircuitTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && CircuitColumns()[static_cast<std::size_t>(index.column())].input) {
    flags |= Qt::ItemIsEditable;
  }
  return flags;
}

bool CircuitTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) {
    return false;
  }
  return edit_(static_cast<std::size_t>(index.row()), ColumnAt(index.column()), value);
}

void CircuitTableModel::RowsChanged() {
  beginResetModel();
  endResetModel();
}
