#include "editor_window/EstimationWindowSize.h"

#include "estimation_model/EstimationSteps.h"
#include "settings/SettingsStore.h"

#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace {

// Where the settings keep the size.
const char* const kWidthKey = "WINDOWS/EstimationWidth";
const char* const kHeightKey = "WINDOWS/EstimationHeight";
// Larger than any screen: a value beyond it is no size the user chose.
constexpr int kLargestSide = 16384;
// A default wider than the smallest screens would not fit them: there the
// longest captions are shortened in the middle, with the whole in their tips.
constexpr int kWidestDefault = 1024;
// Step 3's editor, its duty-cycle rows and the button bar, in lines of text.
constexpr int kDefaultHeightInLines = 40;

} // namespace

QSize DefaultEstimationWindowSize(const QTabWidget& steps, QSize minimum) {
    const QFontMetrics metrics = steps.tabBar()->fontMetrics();
    // A tab is its caption and the room the style leaves around it, about
    // two lines' height; the window's margins take as much again.
    const int padding = 2 * metrics.height();
    int tabs = padding;
    for (const EstimationStepInfo& info : EstimationSteps)
        tabs += metrics.horizontalAdvance(QString::fromUtf8(info.multiTab)) + padding;
    return QSize(std::max(minimum.width(), std::min(tabs, kWidestDefault)),
                 std::max(minimum.height(), kDefaultHeightInLines * metrics.lineSpacing()));
}

QSize StoredEstimationWindowSize(const SettingsStore& store, QSize minimum, QSize fallback) {
    const int width =
        store.readBoundedInteger(QString::fromLatin1(kWidthKey), minimum.width(), kLargestSide, 0);
    const int height = store.readBoundedInteger(QString::fromLatin1(kHeightKey), minimum.height(),
                                                kLargestSide, 0);
    return width > 0 && height > 0 ? QSize(width, height) : fallback;
}

void StoreEstimationWindowSize(SettingsStore& store, QSize size) {
    store.writeInteger(QString::fromLatin1(kWidthKey), size.width());
    store.writeInteger(QString::fromLatin1(kHeightKey), size.height());
}
