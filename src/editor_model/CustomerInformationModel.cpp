/*
 * Reads and writes the customer fields of the project document through pointers to CustomerInfo
 * members, and relays the document's change signal as its own.
 */
#include "editor_model/CustomerInformationModel.h"

#include "project/ProjectDocument.h"

CustomerInformationModel::CustomerInformationModel(ProjectDocument& document)
    : m_document(document) {
    connect(&document, &ProjectDocument::customerInfoChanged, this,
            &CustomerInformationModel::changed);
}

QString CustomerInformationModel::text(QString CustomerInfo::*field) const {
    return m_document.customerInfo().*field;
}

void CustomerInformationModel::setText(QString CustomerInfo::*field, const QString& text) {
    m_document.setCustomerText(field, text);
}

void CustomerInformationModel::clear() {
    // Every field of CustomerTextFields is cleared on one copy, and that copy is written back with
    // a single setCustomerInfo call under the given command text.
    CustomerInfo info = m_document.customerInfo();
    for (const CustomerTextField& field : CustomerTextFields)
        (info.*field.field).clear();
    m_document.setCustomerInfo(info, QStringLiteral("Clear Customer Information"));
}
