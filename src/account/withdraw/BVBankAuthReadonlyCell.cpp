/*
 * Fills the form row with the shared rounded entry and turns off its interaction, so the text can
 * change from code but not by the user.
 */
#include "account/withdraw/BVBankAuthReadonlyCell.h"

#include "account/withdraw/BVBankAuthBranchEntryView.h"
#include "account/withdraw/BVBankAuthCellParts.h"
#include "kit/control/TextField.h"

BVBankAuthReadonlyCell::BVBankAuthReadonlyCell(const QString& reuseIdentifier, QWidget* parent) : BVBankAuthFieldBaseCell(reuseIdentifier, parent) {
    m_entry = new BVBankAuthBranchEntryView;
    m_entry->setUserInteractionEnabled(false);
    m_entry->textField()->setClearButtonMode(kit::ViewMode::Never);  // nothing to clear
    BVBankAuthCellParts::fillContainer(m_entry, contentContainer());
}

// Gives the inner text field, not the rounded entry around it.
kit::View* BVBankAuthReadonlyCell::valueView() const { return m_entry->textField(); }

#include "moc_BVBankAuthReadonlyCell.cpp"
