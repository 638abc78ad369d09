#pragma once

// Fits a report text into its box, so that no text ever prints over another
// or outside its frame: at its own size when it fits; else at the largest
// smaller size, down to a legible minimum, at which it fits; else at that
// minimum with as many lines as the box holds, cut with "…". Lines break at
// blanks and at the text's own line breaks only, never inside a word (a word
// wider than the box is cut). Sizes are measured in millimetres, the same for
// every output (PDF, printer, images, RTF and HTML).

#include <QSizeF>
#include <QString>
#include <QStringList>

struct FittedReportText {
    QStringList lines;
    double pointSize = 0;
    double lineSpacingMm = 0; // from the top of one line to the top of the next
    QSizeF sizeMm;            // the widest line and the height of all lines
    bool cut = false;         // lines were dropped or cut with "…"
};

// The smallest size a text of `pointSize` is shrunk to.
double MinimumReportPointSize(double pointSize);

FittedReportText FitReportText(const QString& text, double pointSize, bool bold,
                               const QSizeF& boxMm);

// The width of `text` on one line, in millimetres.
double ReportTextWidthMm(const QString& text, double pointSize, bool bold);
