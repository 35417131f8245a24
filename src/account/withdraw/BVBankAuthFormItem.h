#pragma once

#include "account/withdraw/BVWithdrawalModels.h"

#include <QList>
#include <QString>

// One row of a withdrawal account form.
struct BVBankAuthFormItem {
    enum class Kind { readonly, currency, channel, text, select };
    Kind kind = Kind::text;
    BVWithdrawalFormField field;                 // readonly, text, select
    QList<BVWithdrawalCurrencyForm> currencies;  // currency
    QString selectedCode;
    QList<BVWithdrawalChannel> channels;         // channel
    QString selectedName;
    QString selectedChannelId;
    friend bool operator==(const BVBankAuthFormItem&, const BVBankAuthFormItem&) = default;
};
