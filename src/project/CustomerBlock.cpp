#include "project/CustomerBlock.h"

#include "project/CustomerInfo.h"

#include <QStringList>

QString CustomerBlock(const CustomerInfo& info) {
    QStringList lines;
    for (const QString* field : {&info.Contact, &info.Title, &info.Company, &info.Address})
        if (!field->isEmpty())
            lines.append(*field);
    if (!info.City.isEmpty()) {
        // "Green Bay, WI 54301"; a part left empty leaves no comma or blank behind.
        QString place = info.City;
        if (!info.State.isEmpty())
            place += QStringLiteral(", ") + info.State;
        if (!info.Zip.isEmpty())
            place += u' ' + info.Zip;
        lines.append(place);
    }
    return lines.join(u'\n');
}
