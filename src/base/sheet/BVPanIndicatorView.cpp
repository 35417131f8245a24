#include "base/sheet/BVPanIndicatorView.h"

BVPanIndicatorView::BVPanIndicatorView() : bar_(new kit::View) {
    setObjectName(QStringLiteral("panIndicator"));
    bar_->setObjectName(QStringLiteral("panIndicatorBar"));
    bar_->setUserInteractionEnabled(false);
    setUserInteractionEnabled(false);
}

void BVPanIndicatorView::setUpBar() {
    bar_->setBackgroundColor(normalColor);
    bar_->setCornerRadius(barHeight / 2);
    bar_->setFrame({0, 0, barWidth, barHeight});
    addSubview(bar_);
}

void BVPanIndicatorView::apply(BVPanIndicatorState state) {
    const bool pulled = state == BVPanIndicatorState::pullDown;
    bar_->setBackgroundColor(pulled ? pullDownColor : normalColor);
    // The scale widens the bar about its centre; the height stays.
    bar_->setFrame(pulled ? QRectF(-barWidth * 0.1, 0, barWidth * 1.2, barHeight) : QRectF(0, 0, barWidth, barHeight));
}

