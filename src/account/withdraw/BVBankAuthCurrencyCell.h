#pragma once

#include "account/withdraw/BVBankAuthChoiceCell.h"
#include "account/withdraw/BVWithdrawalModels.h"

#include <QList>
#include <functional>

// The account's currency; the row shows a new code when it is configured again.
class BVBankAuthCurrencyCell : public BVBankAuthChoiceCell {
    Q_OBJECT
public:
    using BVBankAuthChoiceCell::BVBankAuthChoiceCell;
    void configure(const QList<BVWithdrawalCurrencyForm>& options, const QString& selectedCode,
                   std::function<void(const QString& code)> onChange);
};
