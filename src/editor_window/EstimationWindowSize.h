#pragma once

// The estimation window's size: the same for every project, so that the
// window does not change height with what a project shows, and the user's
// own size once the window has been resized, kept across runs.

#include <QSize>

class QTabWidget;
class SettingsStore;

// Wide enough for the five step tabs with the longest captions (those of a
// multi-system project) in full, as far as a 1024-pixel screen allows, and
// tall enough for Step 3's editor.
QSize DefaultEstimationWindowSize(const QTabWidget& steps, QSize minimum);

// The size the window had when the user last closed it, within `minimum`
// and a size no screen has; `fallback` when none is kept.
QSize StoredEstimationWindowSize(const SettingsStore& store, QSize minimum, QSize fallback);
void StoreEstimationWindowSize(SettingsStore& store, QSize size);
