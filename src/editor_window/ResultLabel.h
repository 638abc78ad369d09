#pragma once

// The labels that show result items: each is named after a label name of its
// item, which is how the window finds the item it shows, and takes the item's
// text and colour from the result panels' model.

#include "results_model/ResultItems.h"

#include <cstddef>

class QLabel;
class ResultPanelModel;

// A selectable label named after label name `place` (0 to 2) of `item`.
QLabel* CreateResultLabel(ResultItem item, std::size_t place = 0);
// Shows the text and colour of the item that `label` is named after; leaves
// a label of another name alone.
void ShowResultLabel(QLabel& label, const ResultPanelModel& results);
