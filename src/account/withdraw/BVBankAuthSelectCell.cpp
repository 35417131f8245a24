/*
 * Offers a field's options in a select row, reports a pick with the field's key and lets the row
 * show it at once.
 */
#include "account/withdraw/BVBankAuthSelectCell.h"

#include "kit/text/Label.h"

void BVBankAuthSelectCell::configure(const BVWithdrawalFormField& field, std::function<void(const QString&, const QString&)> onChange) {
    titleLabel()->setText(field.label);
    const QString key = field.key;
    configureChoice(field.options, field.value, [onChange, key](int, const QString& text) {
        if (onChange) onChange(key, text);
    }, true);
}

#include "moc_BVBankAuthSelectCell.cpp"
