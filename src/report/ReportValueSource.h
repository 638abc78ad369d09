#pragma once

// Where the report's values come from. The estimation window (and
// `solvane-cli report`) implement it on top of the project and its
// calculation; tests implement it with fixed texts. The composer reads the
// report record by record, in order, and asks for each record's values only
// after selecting it.

#include "report/ReportChart.h"
#include "report/ReportChoice.h"

#include <QString>

class QCustomPlot;

class ReportValueSource {
public:
    virtual ~ReportValueSource() = default;

    // The number of dataset records: the systems of the project (at least 1).
    virtual int recordCount() const = 0;
    // A report run begins: forget which system is loaded.
    virtual void startReport() = 0;
    // Loads and calculates the system of record `record` (0-based, report
    // order), so that the values below are that system's.
    virtual void selectRecord(int record) = 0;

    // The text of the dataset variable `name` (ArrayDS."name") for the
    // selected record; names compare without regard to case; an unknown name
    // gives an empty text.
    virtual QString fieldText(const QString& name) = 0;
    // The text of the memo object `objectName` (compared without regard to case).
    virtual QString memoText(const QString& objectName) = 0;
    // The company logo file of Program Setup; empty for none.
    virtual QString logoFileName() = 0;
    // The built chart for the selected record, or null when it cannot be had
    // (its picture area stays empty).
    virtual QCustomPlot* chart(ReportChart chart) = 0;

    // Whether the system of record `record` has static head: its chart pages
    // then show the System Curve after the checked charts.
    virtual bool recordHasStaticHead(int record) const {
        (void)record;
        return false;
    }

    virtual ReportChoice reportChoice() const = 0;
    virtual bool showCustomerBlock() const = 0;
    virtual bool showLogoOnReport() const = 0;
};
