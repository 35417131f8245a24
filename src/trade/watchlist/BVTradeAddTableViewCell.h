#pragma once

#include "kit/list/TableViewCell.h"

#include <QPointer>

struct BVProductModel;
namespace kit {
class Button;
class Label;
} // namespace kit

// Told of a star tap in an instrument row: the row's index (the cell's tag) and whether the star
// was lit when tapped.
class BVTradeAddTableViewDelegate {
public:
    virtual ~BVTradeAddTableViewDelegate() = default;
    virtual void tradeAddCellDidTapCollect(int index, bool isSelected) = 0;
};

// An instrument row of the add-instrument screens: name, code line and the watchlist star, lit
// when the instrument is on the watchlist. A star tap goes to the delegate when the user is
// logged in, else opens the login screen; the star itself changes only with the next rows.
class BVTradeAddTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVTradeAddTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~BVTradeAddTableViewCell() override;

    virtual void configure(const BVProductModel& model);
    BVTradeAddTableViewDelegate* delegate = nullptr;
    // The row's index, set by the screen before each configuration.
    int tag = 0;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* codeLabel() const { return m_codeLabel; }
    kit::Button* collectBtn() const { return m_collectBtn; }
    void normalButtonAction();

private:
    kit::Label* m_titleLabel;
    kit::Label* m_codeLabel;
    kit::Button* m_collectBtn;
    kit::View* m_lineView;
};
