#pragma once

#include "kit/list/TableViewCell.h"

struct BVProductModel;
namespace kit {
class Label;
}

// An instrument row of the instrument menus: name with its count badge and code on the left,
// price and daily change on the right. `isCheck` marks the instrument on the page.
class BVTradeMenuTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVTradeMenuTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~BVTradeMenuTableViewCell() override;

    void configure(const BVProductModel& model);
    bool isCheck() const { return m_isCheck; }
    void setCheck(bool check);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* codeLabel() const { return m_codeLabel; }
    kit::Label* numberLabel() const { return m_numberLabel; }
    kit::Label* rate() const { return m_rate; }
    kit::Label* priceLabel() const { return m_priceLabel; }

protected:
    void layoutSubviews() override;

private:
    void setupUI();

    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_codeLabel = nullptr;
    kit::View* m_numberBgView = nullptr;
    kit::Label* m_numberLabel = nullptr;
    kit::Label* m_rate = nullptr;
    kit::Label* m_priceLabel = nullptr;
    kit::View* m_lineView = nullptr;
    bool m_isCheck = false;
};

// A menu row's price and change: the side of the price display setting against its close, the
// change of the rounded prices over the unrounded close in percent ("--" from a zero close).
struct BVMenuRowPrice {
    QString price;
    QString rate;
    int direction = 0;  // 1 rising, -1 falling, 0 unchanged
};
BVMenuRowPrice menuRowPrice(const BVProductModel& model, bool sellSide);
