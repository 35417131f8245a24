#pragma once

#include "kit/View.h"

#include <QFont>

namespace kit {
class TextField;
} // namespace kit

// The rounded entry of a form row: one text field, inset 12 on both sides. Each layout pass takes
// the font, the placeholder and the insets anew, so that a change of language or screen width shows.
class BVBankAuthBranchEntryView : public kit::View {
    Q_OBJECT
public:
    explicit BVBankAuthBranchEntryView(QWidget* parent = nullptr);
    kit::TextField* textField() const { return m_textField; }

protected:
    void layoutSubviews() override;

private:
    void applyLook();

    kit::TextField* m_textField = nullptr;
    QFont m_placeholderFont;  // the placeholder's font and the insets last applied
    double m_inset = -1;
};
