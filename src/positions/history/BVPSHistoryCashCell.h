#pragma once

#include "kit/list/TableViewCell.h"

#include <QString>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A margin row: "voucher&margin" shows the margin struck through, an arrow and what the voucher
// left of it; without a voucher the margin alone.
class BVPSHistoryCashCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVPSHistoryCashCell(const QString& reuseIdentifier = QStringLiteral("CashCell"), QWidget* parent = nullptr);
    void configure(const QString& title, const QString& value);
    struct Texts {
        QString discount; // the struck-through full amount
        QString value;    // what is paid
        bool showsDiscount = false;
    };
    static Texts texts(const QString& value);
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* discountLabel() const { return m_discountLabel; }
    kit::ImageView* rightImageView() const { return m_rightImageView; }

private:
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
    kit::ImageView* m_rightImageView;
    kit::Label* m_discountLabel;
};
