#include "account/funds/BVFundsAmountText.h"

#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"

#include <QLocale>
#include <optional>

namespace {

// The amount when the whole text reads as a C-locale number with no blank around it.
std::optional<double> fundsAmountValue(const QString& amount) {
    const QString blanks = QStringLiteral(" \t\n\v\f\r");
    if (amount.isEmpty() || blanks.contains(amount.front()) || blanks.contains(amount.back())) return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(amount, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

BVFundsAmountText BVFundsAmountText::of(const QString& amount) {
    const std::optional<double> value = fundsAmountValue(amount);
    // Negative means every number read that is not zero or more ("nan" too).
    const bool negative = value && !(*value >= 0);
    return {(negative ? QStringLiteral("$") : QStringLiteral("$+")) + (value ? formattedDecimal(amount, 2) : QString()),
            negative ? GlobalPicker::fundsDecrease() : GlobalPicker::fundsIncrease()};
}
