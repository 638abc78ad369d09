#pragma once

// The open dialog of the logo window's "&Select File", behind a seam that
// tests answer.

#include <QString>
#include <optional>

class PictureFileDialog {
public:
    virtual ~PictureFileDialog() = default;
    // The chosen file, or nothing when the user cancelled. `filter` is in
    // Qt's form: "All (*.jpg *.png);;Bitmaps (*.bmp)".
    virtual std::optional<QString> choosePicture(const QString& folder, const QString& filter) = 0;
};
