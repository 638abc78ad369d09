#pragma once

#include <QDialog>

class UrlOpener;

// "About Solvane for VFDs": the picture, the version and the maker's web
// address as a link.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    AboutBox(UrlOpener& urls, QWidget* parent = nullptr);
};
