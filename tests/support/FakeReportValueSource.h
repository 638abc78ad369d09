/*
 * Gives the report composer made-up text and charts for a project of a chosen number of systems.
 * startReport clears the current record. Each selectRecord rebuilds the field table for that
 * record and, when charts are available, redraws all seven plots from chart data derived from the
 * record number. fieldText and chart answer only for the record selected last, and chart gives
 * null before the first selectRecord after startReport. memoText answers project-wide texts that
 * do not depend on the record. Field and memo names are matched in lower case.
 */
#pragma once

// A report value source with fixed, realistic texts for a project of any
// number of systems, as the estimation window would give them, and real
// charts built from made-up chart data for each system. It counts what the
// composer asks, so tests can check that the report streams record by record.

#include "charts/ResultChartBuilder.h"
#include "engine/QlxShared.h"
#include "report/ReportValueSource.h"

#include <QHash>
#include <array>
#include <memory>
#include <qcustomplot.h>
#include <vector>

class FakeReportValueSource : public ReportValueSource {
public:
    // The count is what recordCount reports, so the composer asks for records 0 to systems - 1.
    explicit FakeReportValueSource(int systems = 3) : m_systems(systems) {}

    // --- What a test sets -------------------------------------------------------
    ReportChoice choice;
    // Also decides whether memoText gives the customer block or an empty string.
    bool customerBlock = true;
    bool logoOnReport = true;
    QString logoFile;
    // When false, selectRecord builds no charts and chart always returns null.
    bool chartsAvailable = true;

    // --- What a test reads ------------------------------------------------------
    std::vector<int> selectedRecords; // every selectRecord, in order
    // Counts calls to startReport, so a test can check that the report was composed once.
    int startedReports = 0;

    // Cycles through five names and adds a number only from the sixth record on. For example,
    // record 7 gives names[2] plus " #8", that is "Cooling Tower Fan #8", while records 0 to 4
    // keep their plain names.
    static QString SystemName(int record) {
        static const char* const names[] = {"Supply Fan AHU-1", "Chilled Water Pump P-2",
                                            "Cooling Tower Fan", "Return Fan AHU-4",
                                            "Boiler Feed Pump"};
        return QString::fromLatin1(names[record % 5]) +
               (record >= 5 ? QStringLiteral(" #%1").arg(record + 1) : QString());
    }

    int recordCount() const override { return m_systems; }
    void startReport() override {
        ++startedReports;
        // Until the next selectRecord, chart returns null and fieldText keeps the old record's
        // table.
        m_record = -1;
    }
    void selectRecord(int record) override {
        selectedRecords.push_back(record);
        m_record = record;
        // Replaces the whole table, so no field of an earlier record survives.
        m_fields = Fields(record);
        if (chartsAvailable)
            buildCharts(record);
    }

    // A name not in the table gives an empty string.
    QString fieldText(const QString& name) override { return m_fields.value(name.toLower()); }

    QString memoText(const QString& objectName) override {
        static const QHash<QString, QString> memos = {
            {"company_info_field", "Northwind Drives Inc.\n1200 Industrial Parkway\nSpringfield, "
                                   "OH 45501\n(937) 555-0142"},
            {"prepby_info_field", "Dana Whitfield\nApplication Engineer\n(937) 555-0177\n"
                                  "dana.whitfield@example.com"},
            {"project_name_field", "Riverside Pump Station Retrofit"},
            {"summary_page_utility_label", "Ohio Valley Electric"},
            {"fmvpge1_utilrate_valu", "$ 0.09"},
            {"fmvpge1_utilaltrrate_valu", "$ 0.05"},
            {"fmvpge1_utilinctrebt_value", "$ 5,000; One-time"},
            {"summary_page_present_system_label", "1,254 MWh"},
            {"summary_page_drive_system_label", "731 MWh"},
            {"summary_page_energy_saved_label", "523 MWh"},
            {"summary_page_energy_saved_per_year_label", "$ 47,070"},
            {"summary_page_yearly_savings_label", "$ 47,070"},
            {"summary_page_present_system_co2_label", "1,316.70 Tons"},
            {"summary_page_drive_system_co2_label", "767.55 Tons"},
            {"summary_page_energy_saved_co2_label", "549.15 Tons"},
            {"summary_page_total_project_cost_label", "$ 61,500"},
            {"fmvsummary_totalprojectrebates", "$ 5,000"},
            {"summary_page_simple_payback_label", "1.201 Years"},
            {"co2label", Co2Sentence()},
            {"weightlabel", "Weight Units: English"},
        };
        const QString key = objectName.toLower();
        // The customer block is the one memo that follows a test setting, so it is checked before
        // the fixed table.
        if (key == QLatin1String("customer_info_field"))
            return customerBlock ? QStringLiteral("Riverside Water Authority\nAttn: Plant "
                                                  "Manager\n455 River Road\nSpringfield, OH 45503")
                                 : QString();
        // Only a single-system project gets this text; with more systems it is empty.
        if (key == QLatin1String("summury_page_utility_incentive_label"))
            return m_systems == 1 ? QStringLiteral("100 per HP") : QString();
        // Any other object name gives an empty string.
        return memos.value(key);
    }

    QString logoFileName() override { return logoFile; }

    QCustomPlot* chart(ReportChart chart) override {
        if (!chartsAvailable || m_record < 0)
            return nullptr;
        // Takes the chart's enum value minus one as the plot index, so values 1 to 7 map to the
        // seven plots that buildCharts fills.
        return m_plots[static_cast<std::size_t>(chart) - 1].get();
    }

    ReportChoice reportChoice() const override { return choice; }
    bool showCustomerBlock() const override { return customerBlock; }
    bool showLogoOnReport() const override { return logoOnReport; }

private:
    static QString Co2Sentence() {
        return QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity "
                              "produced from Coal at 2.100 lb of CO2 per kWh");
    }

    // Builds every field of one record from its name and number alone, so selecting the same
    // record twice gives the same texts.
    static QHash<QString, QString> Fields(int record) {
        const QString name = SystemName(record);
        // Decides pump or fan texts from the name. Records 1 and 4 (and later ones with the same
        // remainder by 5) are pumps.
        const bool pump = name.contains(QLatin1String("Pump"));
        QHash<QString, QString> f = {
            {"application_field01", pump ? "Pump System" : "Fan System"},
            {"system_id02", pump ? "Pump System" : "Fan System"},
            {"system_id03", pump ? "Throttling Valve" : "Outlet Damper"},
            {"system_id04", "AC Induction Motor"},
            {"label_motreffc", "Efficiency:"},
            {"field_motreffc", "91.2 %"},
            {"label_motrpowr", "Power:"},
            {"field_motrpowr", QStringLiteral("%1 HP").arg(20 + 5 * (record % 7))},
            {"label_drivdata", "Variable Frequency Drive Data:"},
            {"label_drivpric", "Drive Price:"},
            {"field_drivpric", "$ 3,000"},
            {"label_drivinstcost", "Install Cost:"},
            {"field_drivinstcost", "$ 1,000"},
            {"label_numbofsyst", "# Systems:"},
            {"field_numbofsyst", "2"},
            {"label_utilmotrpowrrebt", "Utility Incentive:"},
            {"field_utilmotrpowrrebt", "$ 100 per HP; One-time"},
            {"label_drivsele", "Variable Frequency Drive Selection:"},
            {"label_utilrate", "Utility Rate:"},
            {"label_utilaltrrate", "Alternate Rate:"},
            {"label_utilinctrebt", "Utility Rebate:"},
            {"label_utildmndchrg", "Demand Charge:"},
            {"label_presentsystem", "Present System:"},
            {"label_drivesystem", "VFD System:"},
            {"field_opr_label1", "Hours per Day:"},
            {"field_operation01", "24 Hours"},
            {"field_opr_label2", "Days per Week:"},
            {"field_operation02", "7 Days"},
            {"field_opr_label3", "Weeks per Year:"},
            {"field_operation03", "52 Weeks"},
            {"field_tothours_label", "Total Hours:"},
            {"field_totalhours", "8,760 Hours/Year"},
            {"field_single_cfp01", "98.32 Tons"},
            {"field_single_cfp02", "57.31 Tons"},
            {"field_single_cfp03", "41.01 Tons"},
            {"field_total_cfp01", "196.64 Tons"},
            {"field_total_cfp02", "114.62 Tons"},
            {"field_total_cfp03", "82.02 Tons"},
            {"field_savings01", "8,760 Hours"},
            {"field_savings02", "93,636 kWh"},
            {"field_savings03", "54,581 kWh"},
            {"field_savingstotal", "39,055 kWh"},
            {"field_savingstotal01", "17,520 Hours"},
            {"field_savingstotal02", "187,272 kWh"},
            {"field_savingstotal03", "109,162 kWh"},
            {"field_savingstotaltotal", "78,110 kWh"},
            {"field_estimationsingle01", "$ 3,515"},
            {"field_estimationsingle02", "$ 0"},
            {"field_estimationsingle03", "$ 3,515"},
            {"field_estimationtotal01", "$ 7,030"},
            {"field_estimationtotal02", "$ 0"},
            {"field_estimationtotal03", "$ 7,030"},
            {"field_simplepaybacktime", "1.138 Years"},
            {"co2label", Co2Sentence()},
            {"weightlabel", "Weight Units: English"},
            {"field_totalpaybacky101", "$ -6,000"},
            {"field_totalpaybacky102", "$ -2,000"},
            {"field_totalpaybacky103", "$ 4,000"},
            {"field_totalpaybacky104", "$ 7,030"},
            {"field_savdutildmndchrg_yer1", "$ 0"},
            {"field_totalpaybacktotal01", "$ 3,030"},
            {"field_totalpaybackyt01", "$ -6,000"},
            {"field_totalpaybackyt02", "$ -2,000"},
            {"field_totalpaybackyt03", "$ 4,000"},
            {"field_savdutildmndchrg_totl", "$ 0"},
            {"field_totalpaybackyt04", "$ 35,150"},
            {"field_totalpaybackttotal01", "$ 31,150"},
        };
        // Every application name field and the first system id field show the record's name.
        for (const char* variable :
             {"application_name", "application_name2", "application_name3", "application_name4",
              "application_name5", "application_name6", "system_id01"})
            f.insert(QLatin1String(variable), name);
        for (int year = 2; year <= 5; ++year) {
            f.insert(QStringLiteral("field_totalpaybacky%103").arg(year), QString());
            f.insert(QStringLiteral("field_savdutildmndchrg_yer%1").arg(year), "$ 0");
            f.insert(QStringLiteral("field_totalpaybacky%104").arg(year), "$ 7,030");
            f.insert(QStringLiteral("field_totalpaybacktotal0%1").arg(year), "$ 7,030");
        }
        static constexpr int flows[] = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
        static constexpr int times[] = {0, 10, 20, 30, 20, 20, 0, 0, 0, 0};
        // Ten flow rows, from 100 % down to 10 %. Only the 50 % row gets rate "A". The hours pass
        // time percent times 87.6, which is 8760 / 100, to FormatNumber. For example, 30 % gives
        // 2628.
        for (int row = 0; row < 10; ++row) {
            const int flow = flows[row];
            f.insert(QStringLiteral("field_rate%1").arg(flow), row == 5 ? "A" : "B");
            f.insert(QStringLiteral("field_flow%1").arg(flow), QStringLiteral("%1 %").arg(flow));
            f.insert(QStringLiteral("field_timeflow%1").arg(flow),
                     QStringLiteral("%1 %").arg(times[row]));
            f.insert(QStringLiteral("field_timehflow%1").arg(flow),
                     QString::fromStdString(FormatNumber(times[row] * 87.6, 0, 0, false)));
        }
        return f;
    }

    // Fills the chart data with simple formulas so each record draws different but plausible
    // curves, then draws all seven charts from the same data.
    void buildCharts(int record) {
        ResultChartData data;
        data.texts.systemTitle = SystemName(record);
        data.texts.presentMethodName = QStringLiteral("Outlet Damper ");
        data.texts.projectName = QStringLiteral("Riverside Pump Station Retrofit");
        data.texts.currencySymbol = QStringLiteral("$");
        data.texts.weightUnitCaption = QStringLiteral("lb");
        data.texts.tonsCaption = QStringLiteral("Tons");
        data.texts.paybackModeText =
            QStringLiteral("Cumulative (Zero-crossing indicates break-even point)");
        data.texts.dutyCycleCaption = QStringLiteral("Duty Cycle");
        data.texts.automaticMegawatt = true;
        data.flowPercent = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
        data.timePercent = {0, 10, 20, 30, 20, 20, 0, 0, 0, 0};
        // The size scales power and savings. It runs 1 to 4 and repeats every four records, so
        // record 2 gives 3.
        const double size = 1 + record % 4;
        for (std::size_t i = 0; i < 10; ++i) {
            const double load = data.flowPercent[i] / 100.0;
            const double hours = 8760 * data.timePercent[i] / 100.0;
            // Present power falls linearly with flow to 55 % of full. Drive power falls with the
            // cube of flow, divided by 0.95. With size 1 at 50 % flow, present power is 15 x 0.775
            // = 11.625 and drive power is 15 x 0.125 / 0.95 ≈ 1.97.
            data.powerPresent[i] = 15 * size * (0.55 + 0.45 * load);
            data.powerDrive[i] = 15 * size * load * load * load / 0.95;
            // Energy is power times the row's share of 8760 hours. For example, 20 % gives 1752
            // hours.
            data.energyPresent[i] = data.powerPresent[i] * hours;
            data.energyDrive[i] = data.powerDrive[i] * hours;
            data.savedEnergy[i] = data.energyPresent[i] - data.energyDrive[i];
            data.co2Present[i] = data.energyPresent[i] * 2.1;
            data.co2Drive[i] = data.energyDrive[i] * 2.1;
        }
        const double yearly = 7030 * size;
        // Both payback series climb linearly up to year 5 and stay flat after, so year 6 equals
        // year 5. With size 1, the system series runs -8000, -970, 6060 and so on. The project
        // series reaches 37640 at year 2.
        for (int year = 0; year < 7; ++year) {
            data.systemPayback[static_cast<std::size_t>(year)] = -8000 + yearly * std::min(year, 5);
            data.projectPayback[static_cast<std::size_t>(year)] =
                -56500 + 47070.0 * std::min(year, 5);
        }
        // Plots are created on the first selected record and reused for later ones. Each selection
        // draws them again with BuildResultChart.
        for (int chart = 1; chart <= 7; ++chart) {
            auto& plot = m_plots[static_cast<std::size_t>(chart - 1)];
            if (!plot)
                plot = std::make_unique<QCustomPlot>();
            BuildResultChart(*plot, ReportChartSource(static_cast<ReportChart>(chart)), data);
        }
    }

    int m_systems;
    // -1 means no record is selected. chart checks this before indexing the plots.
    int m_record = -1;
    QHash<QString, QString> m_fields;
    // Owns the plots that chart returns. The pointers stay valid across later selectRecord calls,
    // since the plots are only redrawn, not replaced.
    std::array<std::unique_ptr<QCustomPlot>, 7> m_plots;
};
