/*
 * Pure functions for the deposit page's amounts, vouchers and presets. Money is multiplied and
 * compared as DecimalNumber, while preset matching and the first deposit test use floating point.
 * Text that does not read as a number becomes either zero or a failed test, depending on the
 * function.
 */
#include "account/deposit/BVDepositRules.h"

#include "account/checkout/BVCheckoutModels.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/account/BVDepositModel.h"

#include <QLocale>

namespace BVDepositRules {

bool reachesMinimum(const QString& amount) {
    const auto number = amountNumber(amount);
    return number && *number >= *DecimalNumber::parse(QString::number(minimumDeposit));
}

namespace {

DecimalNumber depositNumberOrZero(const QString& text) { return amountNumber(text).value_or(DecimalNumber()); }

QString twoPlaces(const DecimalNumber& value) {
    const DecimalNumber rounded = value.roundedHalfEven(2);
    QString text = QString::fromLatin1(rounded.integerDigits()) + QLatin1Char('.') + QString::fromLatin1(rounded.fractionDigits());
    // The sign is added by hand, and a value such as -0.001 that rounds to zero gets none.
    if (rounded.isNegative() && !rounded.isZero()) text.prepend(QLatin1Char('-'));
    return text;
}

std::optional<float> cLocaleFloat(const QString& text) {
    const std::optional<double> value = strictDouble(text);
    if (!value) return std::nullopt;
    return float(*value);
}

} // namespace

QString convertedPrice(const QString& amount, const QString& rate) {
    // Rounds half to even: "1.5" at a rate of "0.23" is 0.345 and gives 0.34.
    return twoPlaces(depositNumberOrZero(amount) * depositNumberOrZero(rate));
}

bool voucherApplies(const std::optional<BVDepositCouponsItemModel>& voucher, const QString& amount) {
    // No voucher means false here, whereas the panel's voucherMinimumMet gives true for none.
    if (!voucher) return false;
    const auto number = amountNumber(amount);
    if (!number) return false;
    // An unreadable minimum counts as zero, and an amount equal to the minimum qualifies.
    return depositNumberOrZero(voucher->minAmount) <= *number;
}

bool isFirstDeposit(const std::optional<BVBillInfo>& bill) {
    // A missing bill counts as a zero balance and so as a first deposit; an unreadable balance
    // does not.
    const QString balance = bill ? bill->amount : QStringLiteral("0");
    const std::optional<double> value = strictDouble(balance);
    return value && *value == 0;
}

int matchingPresetIndex(const QString& amount, const QList<BVDepositItemModel>& presets) {
    // Compared as numbers, so "50" finds a preset written "50.00"; among equal presets the first
    // wins.
    const std::optional<float> wanted = cLocaleFloat(amount);
    for (int i = 0; i < presets.size(); ++i)
        if (cLocaleFloat(presets.at(i).money) == wanted) return i;
    return noPreset;
}

QString payAmountText(const QString& amount, const BVDepositWayModel& way) {
    const DecimalNumber product = depositNumberOrZero(amount) * depositNumberOrZero(way.moneyRate);
    return way.currencySymbol + formattedDecimal(plainText(product, 16), 2, true);
}

// The match is exact and case-sensitive.
bool hasInAppCheckout(const QString& tag) { return tag == QLatin1String("usdt") || tag == QLatin1String("bank_alipay"); }

} // namespace BVDepositRules
