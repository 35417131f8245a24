#include "base/sheet/BVPanIndicatorView.h"

BVPanIndicatorView::BVPanIndicatorView() : m_bar(new kit::View) {
    setObjectName(QStringLiteral("panIndicator"));
    m_bar->setObjectName(QStringLiteral("panIndicatorBar"));
    m_bar->setUserInteractionEnabled(false);
    setUserInteractionEnabled(false);
}

void BVPanIndicatorView::setUpBar() {
    m_bar->setBackgroundColor(normalColor);
    m_bar->setCornerRadius(barHeight / 2);
    m_bar->setFrame({0, 0, barWidth, barHeight});
    addSubview(m_bar);
}

void BVPanIndicatorView::apply(BVPanIndicatorState state) {
    const bool pulled = state == BVPanIndicatorState::pullDown;
    m_bar->setBackgroundColor(pulled ? pullDownColor : normalColor);
    // The scale widens the bar about its centre; the height stays.
    m_bar->setFrame(pulled ? QRectF(-barWidth * 0.1, 0, barWidth * 1.2, barHeight) : QRectF(0, 0, barWidth, barHeight));
}


#include "moc_BVPanIndicatorView.cpp"
