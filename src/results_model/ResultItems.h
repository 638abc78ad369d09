#pragma once

// The result items 0 to 100: the numbered result labels of the estimation
// window. Setting an item sets every label bound to it; the window finds its
// labels by objectName through this table, the report reads the items by number.

#include <array>
#include <string_view>

inline constexpr int ResultItemCount = 101;

constexpr bool IsResultItem(int item) {
    return item >= 0 && item < ResultItemCount;
}

// Up to three label names; unused places are null.
using ResultItemLabels = std::array<const char*, 3>;

// The labels of `item` (all null for a number out of range).
const ResultItemLabels& ResultItemLabelNames(int item);
// The item a label shows (its objectName, exactly), or -1.
int ResultItemOfLabel(std::string_view labelName);
