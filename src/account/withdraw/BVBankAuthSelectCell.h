/*
 * Declares a choice row for one form field, whose configure reports each pick under the field's
 * key.
 */
#pragma once

#include "account/withdraw/BVBankAuthChoiceCell.h"
#include "account/withdraw/BVWithdrawalModels.h"

#include <functional>

// A field of fixed options.
class BVBankAuthSelectCell : public BVBankAuthChoiceCell {
    Q_OBJECT
public:
    using BVBankAuthChoiceCell::BVBankAuthChoiceCell;
    void configure(const BVWithdrawalFormField& field, std::function<void(const QString& key, const QString& value)> onChange);
};
