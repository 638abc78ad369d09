#pragma once

// One page of the report, laid out and filled but not painted: every object
// of its template page with its final place, text and visibility.

#include "report/ReportChart.h"
#include "report/ReportTemplate.h"
#include "report/ReportTextFit.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

struct ComposedReportObject {
    const ReportTemplateObject* definition = nullptr;
    QRectF rect; // millimetres from the top-left corner of the printable area
    QString text;
    bool visible = true;
    std::optional<ReportChart> chart; // a chart picture: which chart
    QImage image;                     // the company logo
    FittedReportText fitted;          // a text: its lines and size as printed

    // A text: the room its printed lines take, inside `rect`.
    QRectF textRect() const;
};

struct ComposedReportPage {
    int templatePage = 0;
    int record = 0;
    int pageNumber = 1; // 1-based
    int pageCount = 1;
    std::vector<ComposedReportObject> objects;

    // The object named `name` (compared without regard to case), or null.
    ComposedReportObject* find(const QString& name);
    const ComposedReportObject* find(const QString& name) const;
};
