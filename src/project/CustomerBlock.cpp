#include "project/CustomerBlock.h"

#include "project/CustomerInfo.h"

#include <QStringList>

QString CustomerBlock(const CustomerInfo& info) {
    QStringList lines;
    for (const QString* field : {&info.Contact, &info.Title, &info.Company, &info.Address})
        if (!field->isEmpty())
            lines.append(*field);
    if (!info.City.isEmpty())
        lines.append(info.City + QStringLiteral(", ") + info.State + u' ' + info.Zip);
    return lines.join(u'\n');
}
