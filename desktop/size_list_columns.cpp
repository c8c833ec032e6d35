#include "size_list_columns.h"

#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

#include "form1_style.h"
#include "qt_text.h"
#include "size_list_delegate.h"
#include "window_texts.h"

void MakeSizeListColumns(QComboBox* list, const QString& viewName) {
  if (qobject_cast<QTreeView*>(list->view()) != nullptr) {
    return;
  }
  auto* view = new QTreeView(list);
  view->setObjectName(viewName);
  view->setRootIsDecorated(false);
  view->setItemsExpandable(false);
  view->setUniformRowHeights(true);
  view->setAllColumnsShowFocus(false);  // the delegate frames the current row itself
  view->setIndentation(0);
  view->header()->setSectionsClickable(false);
  view->header()->setSectionsMovable(false);
  view->header()->setStretchLastSection(false);
  view->header()->setDefaultAlignment(Qt::AlignCenter);
  view->setItemDelegate(new SizeListDelegate(view));
  list->setView(view);
  auto* model = static_cast<QStandardItemModel*>(list->model());
  model->setColumnCount(3);
}

void ShowSizePreviews(QComboBox* list, const std::vector<SizePreview>& rows, int rowHeight) {
  if (rows.empty()) {
    return;
  }
  auto* model = static_cast<QStandardItemModel*>(list->model());
  // Headed in the language chosen when the list opens.
  model->setHorizontalHeaderLabels(
      {ToQString(kSizeColumn), ToQString(kVelocityColumn), ToQString(kGradientColumn)});
  for (int row = 0; row < model->rowCount() && row < static_cast<int>(rows.size()); ++row) {
    const SizePreview& preview = rows[static_cast<std::size_t>(row)];
    const QBrush background(BandColour(preview.band));
    QStandardItem* size = model->item(row, 0);
    size->setBackground(background);
    size->setData(ToQString(preview.description), Qt::AccessibleDescriptionRole);
    int column = 1;
    for (const std::string* figure : {&preview.velocity, &preview.gradient}) {
      auto* item = new QStandardItem(ToQString(*figure));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setBackground(background);
      item->setFlags(size->flags());
      model->setItem(row, column++, item);
    }
  }
  auto* view = static_cast<QTreeView*>(list->view());
  // Rows as tall as those of the other lists.
  static_cast<SizeListDelegate*>(view->itemDelegate())->SetRowHeight(rowHeight);
  view->header()->resizeSections(QHeaderView::ResizeToContents);
  view->setMinimumWidth(view->header()->length() + 2 * view->frameWidth());
}
