#pragma once

#include "account/records/detail/BVRecordDetailRowCell.h"

#include <QString>

namespace kit { class Label; }

// A caption and a value; the screen writes both.
class BVDepositRecordDetailCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailCell(const QString& reuseIdentifier = QStringLiteral("Cell"));
    kit::Label* titleLabel() const { return m_titleLabel; }
    void setTexts(const QString& title, const QString& value);
    double contentHeight(double width) const override { return captionRowHeight(width); }
    void layoutSubviews() override;
};
