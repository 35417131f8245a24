#pragma once

#include "account/withdraw/BVBankAuthChoiceCell.h"
#include "account/withdraw/BVWithdrawalModels.h"

#include <QList>
#include <functional>

// The payout channel, reported by its id (two channels may share a name).
class BVBankAuthChannelCell : public BVBankAuthChoiceCell {
    Q_OBJECT
public:
    using BVBankAuthChoiceCell::BVBankAuthChoiceCell;
    void configure(const QList<BVWithdrawalChannel>& options, const QString& selectedName, std::function<void(const QString& id)> onChange);
};
