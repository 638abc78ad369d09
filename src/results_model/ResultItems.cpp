#include "results_model/ResultItems.h"

namespace {

// The labels of each result item, by item number.
constexpr ResultItemLabels kResultItemLabels[ResultItemCount] = {
    {"lblApplTypeAggr_NumbOfSyst_Valu"},                        // 0
    {"lblApplTypeAggr_TotlPowr_Valu"},                          // 1
    {"lblStp3_ProjMgmt_CataNumb_Valu"},                         // 2
    {"Co2LabelMain"},                                           // 3
    {"lblStp3_ProjMgmt_DrivInstCost_Valu"},                     // 4
    {"lblStp3_ProjMgmt_DrivMotrEffc_Valu"},                     // 5
    {"lblStp3_ProjMgmt_DrivPric_Valu"},                         // 6
    {"lblStp3_ProjMgmt_FlowMiniHead_Valu"},                     // 7
    {"Present_Co2"},                                            // 8
    {"Co2_System"},                                             // 9
    {"Tot_Present_Co2"},                                        // 10
    {"Tot_Present_Co23"},                                       // 11
    {"Tot_Co2_System"},                                         // 12
    {"Tot_Co2_System3"},                                        // 13
    {"Present_Kw"},                                             // 14
    {"Kw_System"},                                              // 15
    {"Tot_Present_Kw"},                                         // 16
    {"Tot_Present_Kw3"},                                        // 17
    {"Tot_Kw_System"},                                          // 18
    {"Tot_Kw_System3"},                                         // 19
    {"PaybackLabel02"},                                         // 20
    {"PaybackLabel023"},                                        // 21
    {"Co2_Saved"},                                              // 22
    {"Tot_Co2_Saved"},                                          // 23
    {"Tot_Co2_Saved3"},                                         // 24
    {"Tot_Single"},                                             // 25
    {"Tot_Multi"},                                              // 26
    {"Tot_Multi3"},                                             // 27
    {"Energy_Saved"},                                           // 28
    {"Tot_Energy_Saved"},                                       // 29
    {"Kw_Saved"},                                               // 30
    {"Tot_Kw_Saved"},                                           // 31
    {"Tot_Kw_Saved3"},                                          // 32
    {"Demand_Saved"},                                           // 33
    {"Tot_Demand_Saved"},                                       // 34
    {"FlowControlLabel2"},                                      // 35
    {"FlowType", "lblStp3_ProjMgmt_FlowType_Valu"},             // 36
    {"lblStp3_ProjMgmt_MotrEffc_Valu"},                         // 37
    {"lblStp3_ProjMgmt_MotrEffcLostPerRwnd_Valu"},              // 38
    {"lblStp3_ProjMgmt_MotrFla_Valu"},                          // 39
    {"lblStp3_ProjMgmt_MotrNumbOfTimeRwnd_Valu"},               // 40
    {"lblStp3_ProjMgmt_MotrPowr_Valu"},                         // 41
    {"lblStp3_ProjMgmt_MotrType_Valu"},                         // 42
    {"lblStp3_ProjMgmt_MotrPric_Valu"},                         // 43
    {"lblStp3_ProjMgmt_MotrRpm_Valu"},                          // 44
    {"lblStp3_ProjMgmt_MotrVltg_Valu"},                         // 45
    {"lblStp3_ProjMgmt_NumbOfSyst_Valu"},                       // 46
    {"Opr_Hours"},                                              // 47
    {"Tot_Opr_Hours"},                                          // 48
    {"lblStp3_ProjMgmt_DaysPerWeek_Valu"},                      // 49
    {"lblStp3_ProjMgmt_HorsPerDayOrYear"},                      // 50
    {"lblStp3_ProjMgmt_HorsPerDayOrYear_Valu"},                 // 51
    {"lblStp3_ProjMgmt_WeekPerYear_Valu"},                      // 52
    {"CmLabel", "CmLabel2"},                                    // 53
    {"Tot_Equipment_Cost_5Years"},                              // 54
    {"Tot_Equipment_Cost3"},                                    // 55
    {"Tot_Equipment_Cost"},                                     // 56
    {"lblStp5_PaybPerYear_Expn_FlowCtrl_Year1"},                // 57
    {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum"},         // 58
    {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_Year1"},            // 59
    {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"},    // 60
    {"Tot_Install_Cost_5Years"},                                // 61
    {"Tot_Install_Cost3"},                                      // 62
    {"Tot_Install_Cost"},                                       // 63
    {"Net_Cash_Flow_Total_5Year"},                              // 64
    {"Net_Cash_Flow_Year1"},                                    // 65
    {"Net_Cash_Flow_Year2"},                                    // 66
    {"Net_Cash_Flow_Year3"},                                    // 67
    {"Net_Cash_Flow_Year4"},                                    // 68
    {"Net_Cash_Flow_Year5"},                                    // 69
    {"Tot_Energy_Saved_After_5Years"},                          // 70
    {"Tot_Energy_Saved_Year1"},                                 // 71
    {"Tot_Energy_Saved3"},                                      // 72
    {"Tot_Energy_Saved_Year2"},                                 // 73
    {"Tot_Energy_Saved_Year3"},                                 // 74
    {"Tot_Energy_Saved_Year4"},                                 // 75
    {"Tot_Energy_Saved_Year5"},                                 // 76
    {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Totl"},        // 77
    {"lblStp4_Over_ProjCostAndRebt_SavdUtilDmndChrgTotl_Valu"}, // 78
    {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer1"},        // 79
    {"Tot_Demand_Saved3"},                                      // 80
    {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer2"},        // 81
    {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer3"},        // 82
    {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer4"},        // 83
    {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer5"},        // 84
    {"Tot_Util_Rebate_5Years"},                                 // 85
    {"Tot_Util_Rebate3"},                                       // 86
    {"Tot_Util_Rebate"},                                        // 87
    {"Tot_Util_Rebate_Year2"},                                  // 88
    {"Tot_Util_Rebate_Year3"},                                  // 89
    {"Tot_Util_Rebate_Year4"},                                  // 90
    {"Tot_Util_Rebate_Year5"},                                  // 91
    {"SystemIdLabel", "lblStp3_ProjMgmt_SystIden_Valu"},        // 92
    {"SystemType", "lblStp3_ProjMgmt_ApplType_Valu"},           // 93
    {"lblStp3_ProjMgmt_UtilAltrRate_Valu"},                     // 94
    {"lblStp3_ProjMgmt_UtilDmndChrg_Valu"},                     // 95
    {"lblStp3_ProjMgmt_UtilDmndChrgRebt_Valu"},                 // 96
    {"lblStp3_ProjMgmt_UtilInctRebt_Valu"},                     // 97
    {"lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu"},                 // 98
    {"lblStp3_ProjMgmt_UtilRate_Valu"},                         // 99
    {"WeightLabelMain"},                                        // 100
};

} // namespace

const ResultItemLabels& ResultItemLabelNames(int item) {
    static constexpr ResultItemLabels none{};
    return IsResultItem(item) ? kResultItemLabels[item] : none;
}

int ResultItemOfLabel(std::string_view labelName) {
    for (int item = 0; item < ResultItemCount; ++item)
        for (const char* name : kResultItemLabels[item])
            if (name != nullptr && labelName == name)
                return item;
    return -1;
}
