#include "account/deposit/BVDepositTagView.h"

#include "account/deposit/BVDepositWaysParts.h"
#include "account/palette/AccountPalette.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the badge, scaled where used.
struct DepositTagStyle {
    double badgeFont = 8;
    double badgeInset = 6;  // the text from the badge's sides
};
constexpr DepositTagStyle kDepositTag{};

// Unscaled: the badge's corners and the text from its top and bottom.
constexpr double kBadgeCornerRadius = 8;
constexpr double kBadgeVerticalInset = 1.2;

} // namespace

BVDepositTagView::BVDepositTagView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::themeBlueColor());
    setCornerRadius(kBadgeCornerRadius);
    setMaskedCorners(kit::TopLeftCorner | kit::BottomRightCorner);
    setClipsToBounds(true);
    m_stateLabel = new kit::Label(sys::localized(QStringLiteral("推荐")));
    m_stateLabel->setTextColor(GlobalPicker::textOnAccent());
    m_stateLabel->setTextAlignment(kit::TextAlignment::Center);
    addSubview(m_stateLabel);
    applyScaledLengths();
}

void BVDepositTagView::layoutSubviews() {
    if (screenWidth() != m_scaledWidth) applyScaledLengths();
    kit::View::layoutSubviews();
}

// The font and the side insets at the screen's width.
void BVDepositTagView::applyScaledLengths() {
    m_scaledWidth = screenWidth();
    m_stateLabel->setFont(appFont(scaledToWidth(kDepositTag.badgeFont)));
    m_stateLabel->remakeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(kBadgeVerticalInset);
        make.bottom().equalToSuperview().offset(-kBadgeVerticalInset);
        make.leading().equalToSuperview().offset(scaledToWidth(kDepositTag.badgeInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDepositTag.badgeInset));
    });
}

#include "moc_BVDepositTagView.cpp"
