#pragma once

#include "kit/list/TableViewCell.h"
#include "rx/DisposeBag.h"

namespace kit {
class Label;
} // namespace kit

// A row of the account form's table, on the card colour: its title over a 50-high container that
// holds the entry or the select row. Each configuration, and each reuse, starts a fresh bag, so a
// row never reports into an earlier owner.
class BVBankAuthFieldBaseCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVBankAuthFieldBaseCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* contentContainer() const { return m_container; }
    // What a test or the form reaches as the row's value: the field or the select row.
    virtual kit::View* valueView() const = 0;

    void prepareForReuse() override;

protected:
    rx::DisposeBag bag;

private:
    kit::Label* m_titleLabel = nullptr;
    kit::View* m_container = nullptr;
};
