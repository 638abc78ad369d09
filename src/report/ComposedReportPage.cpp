#include "ComposedReportPage.h"

ComposedReportObject* ComposedReportPage::find(const QString& name) {
    for (ComposedReportObject& object : objects)
        if (name.compare(QLatin1String(object.definition->name), Qt::CaseInsensitive) == 0)
            return &object;
    return nullptr;
}

const ComposedReportObject* ComposedReportPage::find(const QString& name) const {
    return const_cast<ComposedReportPage*>(this)->find(name);
}
