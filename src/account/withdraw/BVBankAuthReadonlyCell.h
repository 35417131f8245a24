/*
 * Declares a form row that holds one entry closed to user input; the constructor makes the entry,
 * and entryView gives access to set its text.
 */
#pragma once

#include "account/withdraw/BVBankAuthFieldBaseCell.h"

class BVBankAuthBranchEntryView;

// A value the user cannot change.
class BVBankAuthReadonlyCell : public BVBankAuthFieldBaseCell {
    Q_OBJECT
public:
    explicit BVBankAuthReadonlyCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    BVBankAuthBranchEntryView* entryView() const { return m_entry; }
    kit::View* valueView() const override;

private:
    BVBankAuthBranchEntryView* m_entry = nullptr;
};
