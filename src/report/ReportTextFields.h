#pragma once

// The bracketed references of report texts: [ArrayDS."Name"] (a dataset
// variable), [Date], [Page#] and [TotalPages#]. Anything else in brackets
// stays as written.

#include <QString>
#include <functional>

struct ReportTextContext {
    std::function<QString(const QString& name)> field; // ArrayDS."name"
    QString date;
    int pageNumber = 1;
    int pageCount = 1;
};

QString ResolveReportText(const QString& text, const ReportTextContext& context);
