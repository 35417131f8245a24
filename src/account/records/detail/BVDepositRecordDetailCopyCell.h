#pragma once

#include "account/records/detail/BVRecordDetailRowCell.h"

#include <QString>

namespace kit { class Button; }

// "订单ID:" with the order number and a copy button after it.
class BVDepositRecordDetailCopyCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailCopyCell(const QString& reuseIdentifier = QStringLiteral("CopyCell"));
    kit::Button* copyButton() const { return m_copyButton; }
    void copyAction();
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    kit::Button* m_copyButton;
};
