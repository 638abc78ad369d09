/*
 * Finds objects on a composed page by name, ignoring case and returning the first match, and
 * places an object's printed text inside its rectangle by the template style's alignment bits.
 */
#include "report/ComposedReportPage.h"

QRectF ComposedReportObject::textRect() const {
    const QSizeF size = fitted.sizeMm;
    const unsigned style = definition->style;
    // Right alignment wins over centre. For example, with rect left 10, width 100 and text width
    // 40, right gives 70, centre gives 40 and anything else gives 10.
    const double left = (style & AlignRight)    ? rect.right() - size.width()
                        : (style & AlignCenter) ? rect.center().x() - size.width() / 2
                                                : rect.left();
    return QRectF(QPointF(left, rect.top()), size);
}

ComposedReportObject* ComposedReportPage::find(const QString& name) {
    for (ComposedReportObject& object : objects)
        if (name.compare(QLatin1String(object.definition->name), Qt::CaseInsensitive) == 0)
            return &object;
    return nullptr;
}

const ComposedReportObject* ComposedReportPage::find(const QString& name) const {
    // The const overload reuses the non-const search, which only reads.
    return const_cast<ComposedReportPage*>(this)->find(name);
}
