/*
 * Sets the shown currency symbol and subunit name from CurrencySelection, overwriting both each
 * time it runs.
 */
#include "settings/ProgramSettings.h"

void ProgramSettings::updateCurrencyDerived() {
    switch (CurrencySelection) {
    case 0:
        CurrencySymbol = QStringLiteral("€");
        CurrencySubunitName = QStringLiteral("Cents");
        break;
    case 1:
        CurrencySymbol = QStringLiteral("$");
        CurrencySubunitName = QStringLiteral("Cents");
        break;
    case 2:
        CurrencySymbol = QStringLiteral("£");
        CurrencySubunitName = QStringLiteral("Pence");
        break;
    default:
        // Any selection other than 0, 1 or 2 takes the custom text, so "Kr" gives the symbol "Kr"
        // and the subunit "Kr/100".
        CurrencySymbol = CustomCurrencyText;
        CurrencySubunitName = CustomCurrencyText + QStringLiteral("/100");
        break;
    }
}
