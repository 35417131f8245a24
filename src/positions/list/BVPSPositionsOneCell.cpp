#include "positions/list/BVPSPositionsOneCell.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "positions/list/BVPSGroupTitleRow.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSPositionCardParts.h"

#include <QPointer>

using BVPSPositionCard::kCard;

namespace {

// Design lengths of a card of one order (the row view scales the dot's top).
constexpr double kSingleCardDotTop = 12;        // the side dot's top in the order's row
constexpr double kSingleCardOrderHeight = 81;   // the order's row under the title row

} // namespace

BVPSPositionsOneCell::BVPSPositionsOneCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    BVPSPositionCard::styleCard(this);
    m_title = new BVPSGroupTitleRow;
    m_order = new BVPSOrderRowView(kSingleCardDotTop);
    contentView()->addSubview(m_title);
    contentView()->addSubview(m_order);
    QPointer<BVPSPositionsOneCell> weak(this);
    m_order->onClose = [weak] {
        if (weak && weak->onClose) weak->onClose();
    };
}

void BVPSPositionsOneCell::configure(const BVPSPositionModel& model) {
    m_title->configure(model.name, model.orderType, int(model.list.size()));
    if (!model.list.isEmpty()) configureOrder(model.list.first());
}

void BVPSPositionsOneCell::configureOrder(const BVPSPositionItemModel& item) { m_order->configureOrder(item); }

void BVPSPositionsOneCell::prepareForReuse() {
    kit::CollectionViewCell::prepareForReuse();
    onClose = nullptr;
}

void BVPSPositionsOneCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const double width = bounds().width();
    m_title->setFrame({0, 0, width, scaledToWidth(kCard.titleRowHeight)});
    m_order->setFrame({0, scaledToWidth(kCard.titleRowHeight), width, scaledToWidth(kSingleCardOrderHeight)});
}

#include "moc_BVPSPositionsOneCell.cpp"
