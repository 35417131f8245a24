/*
 * Sizes and lays out a small badge around one label, with two specialisations that supply its text
 * and colours. The wanted size is the label's size plus scaled insets, and the same insets place
 * the label at layout. Each setter that changes the text must also invalidate the intrinsic size,
 * because the badge derives its own size from the label.
 */
#include "base/badge/BVInsetBadgeView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"
#include "base/palette/BasePalette.h"

namespace {

// Design lengths of the inset badge, scaled to the screen width where used.
struct InsetBadgeStyle {
    double fontSize = 10;
    double verticalInset = 2;       // around the text, top and bottom
    double horizontalInset = 4;     // around the text, either side
};
constexpr InsetBadgeStyle kInsetBadge{};

// Unscaled: the badge's corners.
constexpr double kInsetBadgeCornerRadius = 3;

QMarginsF badgeInsets() {
    const double v = scaledToWidth(kInsetBadge.verticalInset), h = scaledToWidth(kInsetBadge.horizontalInset);
    // QMarginsF takes left, top, right, bottom, so the horizontal inset comes first: 4, 2, 4, 2 at
    // scale 1.
    return {h, v, h, v};
}

} // namespace

BVInsetBadgeView::BVInsetBadgeView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(kInsetBadgeCornerRadius);
    setClipsToBounds(true);
    m_label = new kit::Label;
    m_label->setTextAlignment(kit::TextAlignment::Center);
    m_label->setFont(appFont(scaledToWidth(kInsetBadge.fontSize)));
    addSubview(m_label);
}

QSizeF BVInsetBadgeView::intrinsicContentSize() const {
    const QSizeF text = m_label->intrinsicContentSize();
    const QMarginsF insets = badgeInsets();
    // At scale 1 a text of 20 by 12 asks for a badge of 28 by 16.
    return {text.width() + insets.left() + insets.right(), text.height() + insets.top() + insets.bottom()};
}

void BVInsetBadgeView::layoutSubviews() {
    m_label->setFont(appFont(scaledToWidth(kInsetBadge.fontSize)));
    // A badge given less height than its text needs keeps the text whole, centred on the badge.
    QRectF frame = bounds().marginsRemoved(badgeInsets());
    const double textHeight = m_label->intrinsicContentSize().height();
    // Example at scale 1: a badge 12 high leaves 8 inside its insets, and a text 12 high moves the
    // top by -2 and the bottom by +2, giving a frame from 0 to 12. It also holds when the insets
    // exceed the badge and the remaining height is negative.
    if (frame.height() < textHeight) frame.adjust(0, (frame.height() - textHeight) / 2, 0, (textHeight - frame.height()) / 2);
    m_label->setFrame(frame);
}

BVPositionTypeStateView::BVPositionTypeStateView(QWidget* parent) : BVInsetBadgeView(parent) {}

void BVPositionTypeStateView::setOrderType(const QString& orderType) {
    const bool buy = orderType == QLatin1String("1");
    const QColor color = buy ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor();
    // Tint and text come from the same colour read just above, so a change of the rise and fall
    // colours reaches the badge at the next call.
    setBackgroundColor(GlobalPicker::directionTint(color));
    label()->setTextColor(color);
    label()->setText(sys::localized(buy ? QStringLiteral("买入") : QStringLiteral("卖出")));
    invalidateIntrinsicContentSize();
}

BVPositionLeverView::BVPositionLeverView(QWidget* parent) : BVInsetBadgeView(parent) {
    setBackgroundColor(GlobalPicker::leverBadgeFill());
    label()->setTextColor(GlobalPicker::themeBlueColor());
}

void BVPositionLeverView::setLeverage(const QString& multi) {
    // The text is joined as given: "100" becomes "100X", and an empty string leaves "X" alone.
    label()->setText(multi + QStringLiteral("X"));
    invalidateIntrinsicContentSize();
}

#include "moc_BVInsetBadgeView.cpp"
