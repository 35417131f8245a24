#include "positions/list/BVPSPositionsItemCell.h"

#include "base/display/ScreenMetrics.h"
#include "kit/gesture/Gestures.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSPositionCardParts.h"

#include <QPointer>
#include <algorithm>

using BVPSPositionCard::kCard;

namespace {

// The side dot's top in a group's order row, a design length the row view scales.
constexpr double kGroupRowDotTop = 18;

} // namespace

BVPSPositionsItemCell::BVPSPositionsItemCell(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_order = new BVPSOrderRowView(kGroupRowDotTop);
    m_lineView = BVPSPositionCard::hairline();
    addSubview(m_order);
    addSubview(m_lineView);
    QPointer<BVPSPositionsItemCell> weak(this);
    m_order->onClose = [weak] {
        if (weak && weak->positionsItemCellDidTapClose) weak->positionsItemCellDidTapClose(weak->tag);
    };
    auto* tap = new kit::TapGestureRecognizer(this);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak && weak->didSelect) weak->didSelect(weak->tag);
    });
    addGestureRecognizer(tap);
}

void BVPSPositionsItemCell::configure(const BVPSPositionItemModel& model) { m_order->configureOrder(model); }

void BVPSPositionsItemCell::layoutSubviews() {
    const QRectF b = bounds();
    const double pixel = BVPSPositionCard::onePixel();
    m_order->setFrame({0, 0, b.width(), scaledToWidth(kCard.orderRowHeight)});
    m_lineView->setFrame({scaledToWidth(kCard.lineInset), b.height() - pixel, std::max(0.0, b.width() - scaledToWidth(2 * kCard.lineInset)), pixel});
}

#include "moc_BVPSPositionsItemCell.cpp"
