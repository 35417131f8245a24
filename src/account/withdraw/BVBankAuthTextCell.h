#pragma once

#include "account/withdraw/BVBankAuthFieldBaseCell.h"
#include "account/withdraw/BVWithdrawalModels.h"

#include <functional>

class BVBankAuthBranchEntryView;

// A typed value; each edit reports (key, text), never the configured value.
class BVBankAuthTextCell : public BVBankAuthFieldBaseCell {
    Q_OBJECT
public:
    explicit BVBankAuthTextCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVWithdrawalFormField& field, std::function<void(const QString& key, const QString& value)> onChange);
    BVBankAuthBranchEntryView* entryView() const { return m_entry; }
    kit::View* valueView() const override;

private:
    BVBankAuthBranchEntryView* m_entry = nullptr;
};
