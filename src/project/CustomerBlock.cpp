#include "CustomerBlock.h"

#include "CustomerInfo_Rec.h"

#include <QStringList>

QString CustomerBlock(const CustomerInfo_Rec& info) {
    QStringList lines;
    for (const QString* field : {&info.Contact, &info.Title, &info.Company, &info.Address})
        if (!field->isEmpty())
            lines.append(*field);
    if (!info.City.isEmpty())
        lines.append(info.City + QStringLiteral(", ") + info.State + u' ' + info.Zip);
    return lines.join(u'\n');
}
