#pragma once

#include "kit/View.h"
#include "kit/collection/CollectionViewCell.h"

#include <QList>
#include <functional>

class BVPositionTypeStateView;
class BVPSOrderRowView;
struct BVPSPositionItemModel;
struct BVPSPositionModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The top row of a position card: instrument name, buy/sell tag, order count, hairline under it.
class BVPSGroupTitleRow : public kit::View {
    Q_OBJECT
public:
    explicit BVPSGroupTitleRow(QWidget* parent = nullptr);
    void configure(const QString& name, const QString& orderType, int count);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* numberLabel() const { return m_numberLabel; }
    BVPositionTypeStateView* stateView() const { return m_stateView; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    BVPositionTypeStateView* m_stateView;
    kit::View* m_numberView;
    kit::Label* m_numberLabel;
    kit::View* m_lineView;
};

// One order row of an unfolded group, 80 points high (scaled); its close button reports the row.
class BVPSPositionsItemCell : public kit::View {
    Q_OBJECT
public:
    explicit BVPSPositionsItemCell(QWidget* parent = nullptr);
    void configure(const BVPSPositionItemModel& model);
    BVPSOrderRowView* orderView() const { return m_order; }
    int tag = 0;
    std::function<void(int index)> positionsItemCellDidTapClose;
    std::function<void(int index)> didSelect;
    void layoutSubviews() override;

private:
    BVPSOrderRowView* m_order;
    kit::View* m_lineView;
};

// A group of two or more orders of one instrument and direction: the title row, a summary with the
// fold arrow, total lots, average open and current price, the group's profit and its close button,
// and one order row per order, seen when the owner gives the card its unfolded height. The rows'
// texts follow the orders only while the card is unfolded (quotes reprice folded groups too).
class BVPSPositionsCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVPSPositionsCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~BVPSPositionsCell() override;
    void configure(const BVPSPositionModel& model);
    void setUnfolded(bool unfolded);

    std::function<void()> onCloseGroup;
    std::function<void(const QString& ordersn)> onCloseItem;
    std::function<void(int row)> onSelectItem;

    const QList<BVPSPositionItemModel>& tableList() const;
    BVPSGroupTitleRow* titleRow() const { return m_title; }
    kit::ImageView* arrowImageView() const { return m_arrowImageView; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    kit::Label* openLabel() const { return m_openLabel; }
    kit::ImageView* openToNowArrow() const { return m_rightImageView; }
    kit::Label* nowLabel() const { return m_nowLabel; }
    kit::Label* profitLossLabel() const { return m_profitLossLabel; }
    kit::View* newView() const { return m_newView; }
    kit::Button* closeButton() const { return m_closeButton; }
    BVPSPositionsItemCell* itemCell(int row) const;

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    struct Rows;
    BVPSGroupTitleRow* m_title;
    kit::ImageView* m_arrowImageView;
    kit::Label* m_effortLabel;
    kit::View* m_newView;
    kit::Label* m_openLabel;
    kit::ImageView* m_rightImageView;
    kit::Label* m_nowLabel;
    kit::Button* m_closeButton;
    kit::Label* m_profitLossLabel;
    kit::View* m_bottomLineView;
    std::unique_ptr<Rows> m_rows;
    bool m_unfolded = false;
};

// A group of exactly one order: the title row over the order in full.
class BVPSPositionsOneCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVPSPositionsOneCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVPSPositionModel& model);
    void configureOrder(const BVPSPositionItemModel& item);
    std::function<void()> onClose;

    BVPSGroupTitleRow* titleRow() const { return m_title; }
    BVPSOrderRowView* orderView() const { return m_order; }

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    BVPSGroupTitleRow* m_title;
    BVPSOrderRowView* m_order;
};

// Card heights of the open-positions list (scaled): 122 for one order, 105 folded, 105 + 80 per order.
double positionCardHeight(const BVPSPositionModel& group, bool unfolded);
