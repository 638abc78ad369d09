#pragma once

// Step 1 of the estimation window, "Customer Information": the project name
// and the customer's contact, address and telephone, kept in the project
// information of the document. Every edit is a command on the project's undo
// stack; `changed` follows every change of the project information, undo and
// open included.

#include "project/CustomerInfo.h"

#include <QObject>
#include <QString>

class ProjectDocument;

class CustomerInformationModel final : public QObject {
    Q_OBJECT
public:
    explicit CustomerInformationModel(ProjectDocument& document);

    // A field of CustomerTextFields.
    QString text(QString CustomerInfo::*field) const;
    // What the user typed into the field's edit.
    void setText(QString CustomerInfo::*field, const QString& text);
    // "Clear": every field of the step empty, as one command.
    void clear();

signals:
    void changed();

private:
    ProjectDocument& m_document;
};
