#pragma once

#include "kit/View.h"

namespace kit {
class TextField;
} // namespace kit

// The rounded entry of a form row: one text field, inset 12 on both sides.
class BVBankAuthBranchEntryView : public kit::View {
    Q_OBJECT
public:
    explicit BVBankAuthBranchEntryView(QWidget* parent = nullptr);
    kit::TextField* textField() const { return m_textField; }

private:
    kit::TextField* m_textField = nullptr;
};
