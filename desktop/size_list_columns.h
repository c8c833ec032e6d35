// A list of pipe sizes whose opened view has three columns: the size, and
// the velocity and gradient it would give, each row on its rating band's
// colour (the main window's size list, and a size cell of the circuit's
// table). The closed list shows the size alone.
#pragma once

#include <QString>
#include <vector>

#include "size_preview.h"

class QComboBox;

// Gives the list its three-column view, once.
void MakeSizeListColumns(QComboBox* list, const QString& viewName);
// Fills the opened list's figures and colours; rows `rowHeight` tall.
void ShowSizePreviews(QComboBox* list, const std::vector<SizePreview>& rows, int rowHeight);
