/*
 * Lists the currency codes of the given forms in their order and reports a picked code as text,
 * without its index.
 */
#include "account/withdraw/BVBankAuthCurrencyCell.h"

#include "kit/text/Label.h"
#include "sys/Localization.h"

void BVBankAuthCurrencyCell::configure(const QList<BVWithdrawalCurrencyForm>& options, const QString& selectedCode,
                                       std::function<void(const QString&)> onChange) {
    titleLabel()->setText(sys::localized(QStringLiteral("银行账户货币")));
    QStringList codes;
    for (const BVWithdrawalCurrencyForm& form : options) codes.append(form.currencyCode);
    // With false as the last argument, a pick is reported but the row does not change its own
    // shown value.
    configureChoice(codes, selectedCode, [onChange](int, const QString& code) {
        if (onChange) onChange(code);
    }, false);
}

#include "moc_BVBankAuthCurrencyCell.cpp"
