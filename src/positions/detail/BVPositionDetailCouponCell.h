#pragma once

#include "kit/list/TableViewCell.h"

#include <QString>

namespace kit {
class Label;
} // namespace kit

// The voucher row: the amount in the text colour at "$0.00", else orange.
class BVPositionDetailCouponCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVPositionDetailCouponCell(const QString& reuseIdentifier = QStringLiteral("CouponCell"), QWidget* parent = nullptr);
    void configure(const QString& title, const QString& value);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
};
