#include "base/badge/BVInsetBadgeView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "sys/Localization.h"

namespace {

QMarginsF badgeInsets() {
    const double v = scaledToWidth(2), h = scaledToWidth(4);
    return {h, v, h, v};
}

} // namespace

BVInsetBadgeView::BVInsetBadgeView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(3);
    setClipsToBounds(true);
    m_label = new kit::Label;
    m_label->setTextAlignment(kit::TextAlignment::Center);
    m_label->setFont(appFont(scaledToWidth(10)));
    addSubview(m_label);
}

QSizeF BVInsetBadgeView::intrinsicContentSize() const {
    const QSizeF text = m_label->intrinsicContentSize();
    const QMarginsF insets = badgeInsets();
    return {text.width() + insets.left() + insets.right(), text.height() + insets.top() + insets.bottom()};
}

void BVInsetBadgeView::layoutSubviews() {
    m_label->setFont(appFont(scaledToWidth(10)));
    // A badge given less height than its text needs keeps the text whole, centred on the badge.
    QRectF frame = bounds().marginsRemoved(badgeInsets());
    const double textHeight = m_label->intrinsicContentSize().height();
    if (frame.height() < textHeight) frame.adjust(0, (frame.height() - textHeight) / 2, 0, (textHeight - frame.height()) / 2);
    m_label->setFrame(frame);
}

BVPositionTypeStateView::BVPositionTypeStateView(QWidget* parent) : BVInsetBadgeView(parent) {}

void BVPositionTypeStateView::setOrderType(const QString& orderType) {
    const bool buy = orderType == QLatin1String("1");
    const QColor color = buy ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor();
    QColor tint = color;
    tint.setAlphaF(0.2f);
    setBackgroundColor(tint);
    label()->setTextColor(color);
    label()->setText(sys::localized(buy ? QStringLiteral("买入") : QStringLiteral("卖出")));
    invalidateIntrinsicContentSize();
}

BVPositionLeverView::BVPositionLeverView(QWidget* parent) : BVInsetBadgeView(parent) {
    QColor tint = GlobalPicker::themeBlueColor();
    tint.setAlphaF(0.1f);
    setBackgroundColor(tint);
    label()->setTextColor(GlobalPicker::themeBlueColor());
}

void BVPositionLeverView::setLeverage(const QString& multi) {
    label()->setText(multi + QStringLiteral("X"));
    invalidateIntrinsicContentSize();
}

#include "moc_BVInsetBadgeView.cpp"
