#pragma once

#include <QDialog>

class UrlOpener;

// "About Solvane for VFDs": the picture, the version and the maker's web
// address as a link.
class TAboutBox final : public QDialog {
    Q_OBJECT
public:
    TAboutBox(UrlOpener& urls, QWidget* parent = nullptr);
};
