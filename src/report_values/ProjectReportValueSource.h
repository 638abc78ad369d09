#pragma once

// The report's values from the open project, as the estimation window gives
// them: for each dataset record the system is loaded into the window's model
// (loadSystemIntoEditor, transferFields, calculateSystem) and its
// results are shown, and every dataset variable and memo is the text of the
// result item, edit or caption the window shows for it.

#include "charts/ResultChartData.h"
#include "report/ReportValueSource.h"
#include "results_model/ResultItems.h"

#include <QHash>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <vector>

class ProgramContext;
class ProjectDocument;

// The systems of the project in report order: the order of the systems tree,
// category by category (fans, then pumps, then any other type) for a
// multi-system project; system 1 alone for a single-system project.
std::vector<int> ReportSystemOrder(const ProjectDocument& document);

class ProjectReportValueSource final : public ReportValueSource {
public:
    ProjectReportValueSource(ProgramContext& context, const ReportChoice& choice);
    ~ProjectReportValueSource() override;

    // The report order built by the last startReport().
    const std::vector<int>& reportOrder() const { return m_order; }
    // The system loaded last (-1 before the first record) and the number of
    // systems loaded in this run.
    int lastSystem() const { return m_lastSystem; }
    int rowsServed() const { return m_rowsServed; }

    int recordCount() const override;
    void startReport() override;
    void selectRecord(int record) override;
    QString fieldText(const QString& name) override;
    QString memoText(const QString& objectName) override;
    QString logoFileName() override;
    QCustomPlot* chart(ReportChart chart) override;
    bool recordHasStaticHead(int record) const override;
    ReportChoice reportChoice() const override { return m_choice; }
    bool showCustomerBlock() const override;
    bool showLogoOnReport() const override;

private:
    using Text = std::function<QString()>;
    void loadSystem(int systemIndex);
    void addFields();
    void addDutyCycleFields();
    void addHoursFields();
    void addMemos();
    QString itemText(ResultItem item) const;
    QString editText(int parameter) const;
    QString currency() const;
    double yearlyHours() const;

    ProgramContext& m_context;
    ReportChoice m_choice;
    std::vector<int> m_order;
    int m_lastSystem = -1;
    int m_rowsServed = 0;
    // Lower-case names to their texts.
    QHash<QString, Text> m_fields;
    QHash<QString, Text> m_memos;
    ResultChartData m_chartData;
    std::array<std::unique_ptr<QCustomPlot>, ReportChartCount> m_plots;
    std::bitset<ReportChartCount> m_plotBuilt;
};
