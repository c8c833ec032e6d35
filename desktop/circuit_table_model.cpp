/*
 * Presents the editor's sections as a flat Qt table. rows_ holds the sections either in the
 * editor's outline order, or, when sorted by the share column, every section by its totalPa;
 * rowOf_ maps each section back to its row, or -1. Follow rebuilds the rows after each change and
 * resets the view only when the sections shown or their depths differ, and sort rebuilds them when
 * the sort state changes. data and headerData read texts, colours and marks from the document
 * whenever the view asks, so changed figures need only a repaint. Edits go out through the
 * EditCell callback and are never applied here.
 */
#include "circuit_table_model.h"

#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <algorithm>

#include "circuit_texts.h"
#include "form1_style.h"
#include "qt_text.h"

namespace {

// The column must lie within CircuitViewColumns; sort passes -1 only after checking that it is not
// negative.
const CircuitColumnInfo& InfoAt(int column) { return CircuitViewColumns()[static_cast<std::size_t>(column)]; }

// The index path's mark beside a row's number, the legend's triangle; drawn
// large so that it stays sharp wherever the header scales it down.
QIcon IndexPathMark() {
  // Drawn at 64 px for the header to scale down; the corners sit at fractions of the side, (12.8,
  // 9.6), (57.6, 32) and (12.8, 54.4), a triangle pointing right.
  constexpr int kSide = 64;
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath triangle;
  triangle.moveTo(kSide * 0.2, kSide * 0.15);
  triangle.lineTo(kSide * 0.9, kSide * 0.5);
  triangle.lineTo(kSide * 0.2, kSide * 0.85);
  triangle.closeSubpath();
  painter.fillPath(triangle, Colour(WindowColour::DarkRed));
  // Painting ends before the pixmap goes into the icon.
  painter.end();
  return {pixmap};
}

}  // namespace

// The rows are filled here through Follow, so a view set on the model finds them at once; whether
// it reset is of no use yet and is dropped.
CircuitTableModel::CircuitTableModel(const CircuitEditor& editor, EditCell edit, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor), edit_(std::move(edit)) {
  (void)Follow();
}

// A flat table: no index has children, so a valid parent gives 0, and the same holds for columns.
int CircuitTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CircuitTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(CircuitViewColumns().size());
}

// The row must lie within rows_.
std::size_t CircuitTableModel::SectionAt(int row) const {
  return rows_[static_cast<std::size_t>(row)].section;
}

// A section beyond rowOf_ gives -1, as does one hidden under a folded branch, whose entry stays -1
// from the rebuild.
int CircuitTableModel::RowOf(std::size_t section) const {
  return section < rowOf_.size() ? rowOf_[section] : -1;
}

// What a screen reader says of a cell besides its text: the marks the eye
// gets from the cell's colour, weight or the row's number.
QString CircuitTableModel::Description(std::size_t section, CircuitColumn column) const {
  const CircuitDocument& document = editor_.Document();
  QStringList marks;
  // Marks are joined with ", " in a fixed order: largest, on the index path, flow from branches,
  // outside tolerance, branches hidden; a largest section on the index path reads both captions on
  // every cell of its row.
  if (document.Figures().largest == section) {
    marks << ToQString(kLargestCaption);
  }
  if (document.OnIndexPath(section)) {
    marks << ToQString(kOnIndexPath);
  }
  // The flow and re-solved percent marks belong to their own columns only, and the folded branches
  // only to the label's cell, the one whose delegate shows the fold.
  if (column == CircuitColumn::Flow && document.Get().sections[section].flowFromBranches) {
    marks << ToQString(kFlowFromBranchesNote);
  }
  if (column == CircuitColumn::ResolvedPercent && document.OutsideTolerance(section)) {
    marks << ToQString(kOutsideToleranceNote);
  }
  if (column == CircuitColumn::Label && editor_.Collapsed(section)) {
    marks << ToQString(kBranchesHidden);
  }
  return marks.join(QStringLiteral(", "));
}

QVariant CircuitTableModel::data(const QModelIndex& index, int role) const {
  // Rows past rows_ answer with an empty value.
  if (!index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  const OutlineRow& row = rows_[static_cast<std::size_t>(index.row())];
  const std::size_t section = row.section;
  const CircuitColumnInfo& column = InfoAt(index.column());
  const CircuitDocument& document = editor_.Document();
  const bool largest = document.Figures().largest == section;
  // The flow cell of a section whose flow is carried from its branches: greyed, and its tip says
  // why.
  const bool computed =
      column.column == CircuitColumn::Flow && document.Get().sections[section].flowFromBranches;
  // Read only for the roles that show the text.
  const auto text = [&] {
    return ToQString(document.Cells(section)[static_cast<std::size_t>(index.column())]);
  };
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return text();
    case Qt::TextAlignmentRole:
      // Figures are right-aligned so that their digits line up; words are left-aligned.
      return QVariant::fromValue(column.number ? Qt::AlignRight | Qt::AlignVCenter
                                               : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (column.column == CircuitColumn::Gradient) {
        // The gradient's cell always takes its band's colour, whatever the row.
        return QBrush(BandColour(document.Figures().sections[section].calculation.band));
      }
      if (column.column == CircuitColumn::ResolvedPercent && document.OutsideTolerance(section)) {
        return QBrush(Colour(WindowColour::OutsideTolerance));
      }
      return {};
    case Qt::ForegroundRole:
      if (computed) {
        return QBrush(Colour(WindowColour::DisabledText));  // carried for the branches, not typed
      }
      if (column.column == CircuitColumn::Gradient || column.column == CircuitColumn::ResolvedPercent) {
        return QBrush(Colour(WindowColour::Text));  // on the light colours, in any scheme
      }
      return {};
    case Qt::FontRole:
      // The largest contributor's whole row is bold; FitColumns measures its texts with bold
      // metrics to match.
      if (largest) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::ToolTipRole:
      if (computed) {
        return ToQString(kFlowFromBranchesNote);
      }
      // Figures get no tip: only word columns are cut at kWidestTextColumn.
      if (!column.number) {
        return text();  // a text the column cuts is whole in its tip
      }
      return {};
    case Qt::AccessibleDescriptionRole: {
      const QString description = Description(section, column.column);
      // An empty description becomes no value, so a screen reader adds nothing to the text.
      return description.isEmpty() ? QVariant() : QVariant(description);
    }
    case IndentRole:
      // In share order the list is flat: every row reads as no indent and no branches, whatever it
      // holds.
      return sorted_ ? 0 : row.indent;
    case BranchesRole:
      return !sorted_ && row.branches;
    case CollapsedRole:
      return row.collapsed;
    default:
      return {};
  }
}

QVariant CircuitTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    // Rows past rows_ have no header.
    if (section >= rowCount()) {
      return {};
    }
    const OutlineRow& row = rows_[static_cast<std::size_t>(section)];
    // The section's number, whatever the order; the index circuit's path
    // marked beside it.
    switch (role) {
      case Qt::DisplayRole:
        // Numbered from the section's index, so a section keeps its number in share order: section
        // 0 is "1".
        return QString::number(row.section + 1);
      case Qt::DecorationRole: {
        // Built once, on the first header that asks for it, and shared afterwards.
        static const QIcon kMark = IndexPathMark();
        return row.onIndexPath ? kMark : QVariant();
      }
      case Qt::FontRole: {
        QFont bold;
        bold.setBold(true);
        return row.onIndexPath ? bold : QVariant();
      }
      case Qt::ToolTipRole:
      case Qt::AccessibleDescriptionRole:
        return row.onIndexPath ? ToQString(kOnIndexPath) : QVariant();
      case Qt::ForegroundRole:
        return row.onIndexPath ? QBrush(Colour(WindowColour::DarkRed)) : QVariant();
      default:
        return {};
    }
  }
  // The horizontal header: a column's heading, its caption and its tip.
  const CircuitColumnInfo& info = InfoAt(section);
  switch (role) {
    case Qt::DisplayRole: {
      // The short caption, its unit on a line of its own.
      QString heading = ToQString(info.heading);
      // Every " [" starts a new line, so a heading "Name [unit]" shows "Name" above "[unit]";
      // FitColumns measures each line by itself.
      return heading.replace(QStringLiteral(" ["), QStringLiteral("\n["));
    }
    case Qt::AccessibleTextRole:
      // The screen reader gets the full caption, not the short heading.
      return ToQString(info.caption);
    case Qt::ToolTipRole:
      // Three columns whose meaning is not plain from the caption add an explanation after it.
      if (info.column == CircuitColumn::Components) {
        return ToQString(info.caption) + QStringLiteral(": ") + ToQString(kComponentsColumnTip);
      }
      if (info.column == CircuitColumn::Share) {
        return ToQString(info.caption) + QStringLiteral(": ") + ToQString(kShareColumnTip);
      }
      if (info.column == CircuitColumn::ResolvedPercent) {
        return ToQString(info.caption) + QStringLiteral(": ") + ToQString(kResolvedPercentTip);
      }
      return ToQString(info.caption);
    default:
      return {};
  }
}

Qt::ItemFlags CircuitTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Only input columns are editable; computed ones keep the base flags.
  if (index.isValid() && InfoAt(index.column()).input) {
    flags |= Qt::ItemIsEditable;
  }
  return flags;
}

bool CircuitTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only EditRole goes through; the callback's answer is setData's, so a refused edit leaves the
  // model as it was.
  if (!index.isValid() || role != Qt::EditRole) {
    return false;
  }
  // The row becomes its section here, so the callback never sees row numbers, which change with
  // sorting and folding.
  return edit_(SectionAt(index.row()), InfoAt(index.column()).column, value);
}

// Only the share sorts; any other column gives the tree's order back.
void CircuitTableModel::sort(int column, Qt::SortOrder order) {
  // column -1, which the window passes to restore the tree's order, is never the share.
  const bool share = column >= 0 && InfoAt(column).column == CircuitColumn::Share;
  // Nothing changes, and nothing resets, when tree order is asked for in tree order, or the share
  // in the order it already has.
  if (share == sorted_ && (!share || order == order_)) {
    return;
  }
  sorted_ = share;
  order_ = order;
  // A full reset, since any row may move; rowOf_ is sized to all sections so those without a row
  // stay -1.
  beginResetModel();
  rows_ = Rows();
  rowOf_.assign(editor_.Get().sections.size(), -1);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    rowOf_[rows_[r].section] = static_cast<int>(r);
  }
  endResetModel();
}

std::vector<OutlineRow> CircuitTableModel::Rows() const {
  std::vector<OutlineRow> rows = editor_.Outline();
  if (!sorted_) {
    return rows;
  }
  // Every section, folded or not, by its share.
  const auto& figures = editor_.Document().Figures().sections;
  rows.clear();
  // One row per section with depth and flags zero; only the index path's mark is still taken from
  // the document.
  for (std::size_t s = 0; s < figures.size(); ++s) {
    rows.push_back({s, 0, 0, false, false, editor_.Document().OnIndexPath(s)});
  }
  // stable_sort keeps equal totals in section order: two sections of 120 Pa stay sections 3 then
  // 5, ascending or descending.
  std::stable_sort(rows.begin(), rows.end(), [&figures, this](const OutlineRow& a, const OutlineRow& b) {
    return order_ == Qt::DescendingOrder ? figures[a.section].totalPa > figures[b.section].totalPa
                                         : figures[a.section].totalPa < figures[b.section].totalPa;
  });
  return rows;
}

bool CircuitTableModel::Follow() {
  // Only each row's section and depth are compared; the marks and figures are read afresh by the
  // view anyway.
  std::vector<OutlineRow> rows = Rows();
  const bool same =
      rows.size() == rows_.size() &&
      std::equal(rows.begin(), rows.end(), rows_.begin(), [](const OutlineRow& a, const OutlineRow& b) {
        return a.section == b.section && a.depth == b.depth;
      });
  // The number of sections is checked too: one added under a folded branch leaves the rows alike,
  // yet rowOf_ must grow to cover it.
  if (same && rowOf_.size() == editor_.Get().sections.size()) {
    rows_ = std::move(rows);  // the marks may have changed; the view reads them as it draws
    return false;
  }
  // Otherwise a full reset, with rowOf_ rebuilt to the new rows as in sort.
  beginResetModel();
  rows_ = std::move(rows);
  rowOf_.assign(editor_.Get().sections.size(), -1);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    rowOf_[rows_[r].section] = static_cast<int>(r);
  }
  endResetModel();
  return true;
}
