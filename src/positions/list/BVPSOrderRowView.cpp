#include "positions/list/BVPSOrderRowView.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/records/BVPSPositionItemModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "positions/list/BVPSOrderTextCache.h"
#include "positions/list/BVPSPositionTexts.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>

namespace {

kit::Label* orderRowLabel(double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, colour);
    return label;
}

double labelWidth(kit::Label* label) { return label->intrinsicContentSize().width(); }

} // namespace

BVPSOrderRowView::BVPSOrderRowView(double dotTop, QWidget* parent)
    : kit::View(parent), m_dotTop(dotTop), m_texts(std::make_unique<BVPSOrderTextCache>()) {
    setBackgroundColor(Qt::transparent);
    const QColor blue = GlobalPicker::themeBlueColor();

    m_dotView = new kit::View;
    m_dotView->setCornerRadius(scaledToWidth(3));
    m_dotView->setClipsToBounds(true);
    m_effortLabel = orderRowLabel(13, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_leverLabel = new kit::Label;
    m_leverLabel->setFont(appFont(scaledToWidth(10)));
    m_leverLabel->setTextAlignment(kit::TextAlignment::Center);
    m_leverLabel->setTextColor(blue);
    m_leverLabel->setBackgroundColor(GlobalPicker::positionsLeverageFill());
    m_leverLabel->setCornerRadius(3);
    m_leverLabel->setClipsToBounds(true);
    m_couponImageView = new kit::ImageView(kit::Image::named(QStringLiteral("coupon_icon")).withTintColor(GlobalPicker::highlightOrange()));
    m_overnightFeeLabel = orderRowLabel(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_dateLabel = orderRowLabel(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_newLabel = new kit::Label(QStringLiteral("NEW"));
    m_newLabel->setFont(appFont(scaledToWidth(8), kit::FontWeight::Semibold));
    m_newLabel->setTextAlignment(kit::TextAlignment::Center);
    m_newLabel->setTextColor(GlobalPicker::textOnAccent());
    m_newLabel->setBackgroundColor(blue);
    m_newLabel->setCornerRadius(scaledToWidth(7));
    m_newLabel->setMaskedCorners(kit::TopLeftCorner | kit::TopRightCorner | kit::BottomRightCorner);
    m_newLabel->setClipsToBounds(true);
    m_nowLabel = orderRowLabel(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    // Open price -> current price: the arrow points along the reading direction.
    m_rightImageView = new kit::ImageView(kit::Image::named(QStringLiteral("position_arrow_right"))
                                              .withRenderingMode(kit::Image::RenderingMode::Template)
                                              .imageFlippedForRightToLeftLayoutDirection());
    m_rightImageView->setAlpha(0.6);
    m_openLabel = orderRowLabel(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_closeButton = new kit::Button;
    // The wide side is the leading one, mirrored for a right-to-left language like the row.
    setHitAreaInsets(m_closeButton, {scaledToWidth(26), scaledToWidth(36), scaledToWidth(26), scaledToWidth(16)});
    m_profitLossLabel = new kit::Label;
    m_profitLossLabel->setFont(appFont(scaledToWidth(12), kit::FontWeight::Medium));

    for (kit::View* view : std::initializer_list<kit::View*>{m_dotView, m_effortLabel, m_leverLabel, m_couponImageView,
                                                            m_overnightFeeLabel, m_dateLabel, m_newLabel, m_nowLabel,
                                                            m_rightImageView, m_openLabel, m_closeButton, m_profitLossLabel})
        addSubview(view);

    QPointer<BVPSOrderRowView> weak(this);
    kit::Theme::bind(this, QStringLiteral("orderRow"), [weak](int index) {
        if (!weak) return;
        weak->m_rightImageView->setTintColor(GlobalPicker::themeTextPrimary().at(index));
        weak->m_closeButton->setBackgroundImage(
            kit::Image::named(index == 0 ? QStringLiteral("clearpass_night") : QStringLiteral("clearpass")));
    });
    m_closeButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak && weak->onClose) weak->onClose();
    }).disposed(objectDisposeBag(this));
}

BVPSOrderRowView::~BVPSOrderRowView() = default;

void BVPSOrderRowView::configureOrder(const BVPSPositionItemModel& item) { apply(m_texts->texts(item)); }

void BVPSOrderRowView::apply(const BVPSOrderTexts& texts) {
    m_newLabel->setHidden(!texts.showsNew);
    BVTradeColorManager& colors = BVTradeColorManager::shared();
    m_dotView->setBackgroundColor(texts.buy ? colors.selfUpColor() : colors.selfDownColor());
    m_effortLabel->setText(texts.lots);
    m_leverLabel->setText(texts.leverage);
    m_couponImageView->setHidden(!texts.showsCoupon);
    m_overnightFeeLabel->setText(texts.orderId);
    m_dateLabel->setText(texts.date);
    m_openLabel->setText(texts.openPrice);
    m_profitLossLabel->setText(texts.profit);
    m_profitLossLabel->setTextColor(profitToneColor(texts.tone));
    m_nowLabel->setText(texts.nowPrice);
    setNeedsLayout();
}

// Frames in design points, mirrored for a right-to-left language.
void BVPSOrderRowView::layoutSubviews() {
    const auto s = [](double v) { return scaledToWidth(v); };
    const double width = bounds().width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const double lineHeight = s(18);
    const double dotY = s(m_dotTop);
    const double lineTop = dotY + s(3) - lineHeight / 2;
    place(m_dotView, s(19), dotY, s(6), s(6));
    const double effortWidth = labelWidth(m_effortLabel);
    place(m_effortLabel, s(32), lineTop, effortWidth, lineHeight);
    const double leverX = s(32) + effortWidth + s(4);
    place(m_leverLabel, leverX, dotY + s(3) - s(7.5), s(30), s(15));
    place(m_couponImageView, leverX + s(36), dotY + s(3) - s(8), s(16), s(16));
    const double idTop = lineTop + lineHeight + s(6);
    place(m_overnightFeeLabel, s(32), idTop, std::max(0.0, width - s(150)), s(17));
    const double dateTop = idTop + s(17) + s(4);
    const double dateWidth = labelWidth(m_dateLabel);
    place(m_dateLabel, s(32), dateTop, dateWidth, s(17));
    place(m_newLabel, s(32) + dateWidth + s(6), dateTop + s(1.5), s(28), s(14));

    const double nowWidth = labelWidth(m_nowLabel);
    const double nowX = width - s(16) - nowWidth;
    place(m_nowLabel, nowX, lineTop, nowWidth, lineHeight);
    const double arrowX = nowX - s(2) - s(12);
    place(m_rightImageView, arrowX, dotY + s(3) - s(6), s(12), s(12));
    const double openWidth = labelWidth(m_openLabel);
    place(m_openLabel, arrowX - s(2) - openWidth, lineTop, openWidth, lineHeight);

    const double closeX = width - s(20) - s(18);
    const double closeY = s(40) - s(9);
    place(m_closeButton, closeX, closeY, s(18), s(18));
    const double profitWidth = labelWidth(m_profitLossLabel);
    place(m_profitLossLabel, closeX - s(10) - profitWidth, closeY, profitWidth, s(18));
}

#include "moc_BVPSOrderRowView.cpp"
