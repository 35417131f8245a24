#pragma once

#include "kit/collection/CollectionViewCell.h"

namespace kit {
class Label;
}

// One amount preset of the deposit card: "$" and the amount, bold, centred on a rounded tile; the
// preset equal to the amount wears a 1-point accent border.
class BVDepositItemCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVDepositItemCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_title; }
    bool isCheck() const { return m_isCheck; }
    void setCheck(bool check);

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_title = nullptr;
    bool m_isCheck = false;
};
