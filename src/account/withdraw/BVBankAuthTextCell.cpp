/*
 * Edits one form field in a rounded entry and reports its text under the field's key. configure
 * ends the earlier subscription before it sets the new text, so the earlier owner does not hear of
 * it, and subscribes after that.
 */
#include "account/withdraw/BVBankAuthTextCell.h"

#include "account/withdraw/BVBankAuthBranchEntryView.h"
#include "account/withdraw/BVBankAuthCellParts.h"
#include "kit/text/Label.h"
#include "kit/control/TextField.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVBankAuthTextCell::BVBankAuthTextCell(const QString& reuseIdentifier, QWidget* parent) : BVBankAuthFieldBaseCell(reuseIdentifier, parent) {
    m_entry = new BVBankAuthBranchEntryView;
    BVBankAuthCellParts::fillContainer(m_entry, contentContainer());
}

kit::View* BVBankAuthTextCell::valueView() const { return m_entry->textField(); }

void BVBankAuthTextCell::configure(const BVWithdrawalFormField& field, std::function<void(const QString&, const QString&)> onChange) {
    bag = rx::DisposeBag();
    // An optional field labelled "Branch" reads "Branch 选填" before translation; a required one
    // gets no such mark.
    titleLabel()->setText(field.label + QStringLiteral(" ") + (field.required ? QString() : sys::localized(QStringLiteral("选填"))));
    kit::TextField* text = m_entry->textField();
    text->setText(field.value);
    const QString key = field.key;
    // skip(1) leaves out the first value of the stream, so that reports start with the next
    // change.
    bag.insert(text->textValues().skip(1).subscribe([onChange, key](const QString& value) {
        if (onChange) onChange(key, value);
    }));
}

#include "moc_BVBankAuthTextCell.cpp"
