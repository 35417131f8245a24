#pragma once

#include "kit/collection/CollectionViewCell.h"

#include <QList>
#include <functional>
#include <memory>

class BVPSGroupTitleRow;
class BVPSPositionsItemCell;
struct BVPSPositionItemModel;
struct BVPSPositionModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// A group of two or more orders of one instrument and direction: the title row, a summary with the
// fold arrow, total lots, average open and current price, the group's profit and its close button,
// and the order rows, seen when the owner gives the card its unfolded height. Only the rows the
// list shows have views (the list scrolls them in and out); a folded card has none.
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
    // The view of order row `row` while it is on screen, else null.
    BVPSPositionsItemCell* itemCell(int row) const;
    // The order row views the card holds, on screen or spare.
    int rowViewCount() const;

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    struct Rows;
    // Row views for the rows in view, from spares first; `refresh` gives the kept ones their
    // orders again.
    void showVisibleRows(bool refresh);
    BVPSPositionsItemCell* takeRowView();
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

// Card heights of the open-positions list (scaled): 122 for one order, 105 folded, 105 + 80 per order.
double positionCardHeight(const BVPSPositionModel& group, bool unfolded);
