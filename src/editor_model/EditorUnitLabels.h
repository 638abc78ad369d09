#pragma once

// The labels and list texts of the estimation window that follow the program
// settings: the currency symbol (Curr_01 ... Curr_07), the power unit
// (Power_Label_01), the two texts of the motor power rebate unit list, the
// minimum-head unit (MinHeadExt) and the names of the custom curve entries of
// the flow-control lists. They are derived from the program settings and the
// project's power unit; `changed` is announced once for each update that
// changed them.

#include <QObject>
#include <QString>
#include <array>

class QlxPowerUnitSource;
struct ProgramSettings;

class EditorUnitLabels final : public QObject {
    Q_OBJECT
public:
    // The project's power unit comes from `powerUnit` (the project analysis).
    EditorUnitLabels(const ProgramSettings& settings, const QlxPowerUnitSource& powerUnit);

    QString currencyLabel() const { return m_state.currencySymbol; }
    QString powerUnitLabel() const { return m_state.powerUnitLabel; }
    // The texts of the rebate unit list: per unit of power (code 0), per system (code 1).
    const std::array<QString, 2>& motorPowerRebateUnitTexts() const {
        return m_state.rebateUnitTexts;
    }
    // The text of the rebate unit item carrying `code`; empty for another code.
    QString motorPowerRebateUnitText(int code) const;
    QString minimumHeadUnitLabel() const { return m_state.minimumHeadUnitLabel; }
    // The names of the custom curve entries of FanFlowControl and PumpFlowControl.
    const std::array<QString, 2>& customCurveNames() const { return m_state.customCurveNames; }

    // "kW" when the project keeps motor power in kW, else "HP".
    QString GetPowerUnits() const;
    // "kPa" with metric units, else "ft wg".
    QString GetPressureUnits() const { return m_state.minimumHeadUnitLabel; }

public slots:
    // The program settings (Program Setup) changed.
    void update();

signals:
    void changed();

private:
    struct State {
        QString currencySymbol;
        QString powerUnitLabel;
        std::array<QString, 2> rebateUnitTexts;
        QString minimumHeadUnitLabel;
        std::array<QString, 2> customCurveNames;
        bool operator==(const State&) const = default;
    };
    State derived() const;

    const ProgramSettings& m_settings;
    const QlxPowerUnitSource& m_powerUnit;
    State m_state;
};
