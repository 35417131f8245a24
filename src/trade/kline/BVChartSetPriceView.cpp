/*
 * Two buttons choose which price is displayed, and the stored setting is the one source of truth:
 * a tap writes it, then the styles are read back from it. Observers are told only after the write,
 * and the view's completion runs last because it may close the screen. Construction runs the same
 * styling, so the stored choice is shown from the start.
 */
#include "trade/kline/BVChartSetPriceView.h"

#include "base/display/ScreenMetrics.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/kline/BVChartSettingsParts.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of the price side choice, scaled to the screen width where used.
struct ChartSetPriceStyle {
    double choiceGap = 6;  // each button's distance from the row's centre
};
constexpr ChartSetPriceStyle kChartSetPrice;

} // namespace

BVChartSetPriceView::BVChartSetPriceView(QWidget* parent)
    : kit::View(parent), m_buyButton(new kit::Button(sys::localized(QStringLiteral("买入价")))),
      m_sellButton(new kit::Button(sys::localized(QStringLiteral("卖出价")))) {
    // The tags are the very values buttonAction stores, so they must stay in step with the test
    // for sell in updateButtonStyles and layoutSubviews.
    m_buyButton->setTag(0);
    m_sellButton->setTag(1);
    for (kit::Button* b : {m_buyButton, m_sellButton}) {
        b->setClipsToBounds(true);
        b->setCornerRadius(BVChartSettingsParts::kChoiceRadius);
        addSubview(b);
        b->addAction(kit::ControlEvent::TouchUpInside, [this, b] { buttonAction(b->tag()); });
    }
    updateButtonStyles();
    placeButtons();
}

void BVChartSetPriceView::updateButtonStyles() {
    // Any value but 0 counts as sell.
    const bool sell = BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey) != 0;
    for (kit::Button* b : {m_buyButton, m_sellButton}) {
        // With 1 stored, sell is true: the sell button gives true == true and is selected, the buy
        // button false == true and is not. With 0 stored the buy button gives false == false and
        // wins.
        const bool selected = (b == m_sellButton) == sell;
        if (selected) {
            // The unselected branch binds these colours to the theme; the binding is dropped first
            // so that it cannot write over the fixed accent colours.
            kit::Theme::unbind(b, QStringLiteral("backgroundColor"));
            b->setBackgroundColor(GlobalPicker::accentTintFill());
            kit::Theme::unbind(b, QStringLiteral("titleColor"));
            b->setTitleColor(GlobalPicker::themeBlueColor());
        } else {
            kit::themeBackgroundColor(b, GlobalPicker::themeFillFaint());
            kit::Theme::bind(b, QStringLiteral("titleColor"), [b](int i) {
                b->setTitleColor(GlobalPicker::themeTextSecondary().at(i));
            });
        }
        b->titleLabel()->setFont(appFont(BVChartSettingsParts::kFontSize, selected ? kit::FontWeight::Medium : kit::FontWeight::Regular));
        b->setSelected(selected);
    }
}

void BVChartSetPriceView::buttonAction(int tag) {
    // The write comes first because updateButtonStyles reads the setting back, and so may the
    // observers of the notification.
    BVUserDefaults::set(tag, BVUserDefaultsKey::priceDisplayKey);
    updateButtonStyles();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchPriceDisplay);
    BVChartSettingsParts::finishChoice(this, completeBlock);
}

void BVChartSetPriceView::layoutSubviews() {
    // Layout renews the two fonts only; the colours and the selected state stay as
    // updateButtonStyles left them.
    const bool sell = BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey) != 0;
    m_sellButton->titleLabel()->setFont(appFont(BVChartSettingsParts::kFontSize, sell ? kit::FontWeight::Medium : kit::FontWeight::Regular));
    m_buyButton->titleLabel()->setFont(appFont(BVChartSettingsParts::kFontSize, sell ? kit::FontWeight::Regular : kit::FontWeight::Medium));
}

void BVChartSetPriceView::placeButtons() {
    // Each button stops this far from the centre line, so a gap of 6 leaves 12 between the two.
    const double gap = scaledToWidth(kChartSetPrice.choiceGap);
    // Sell on the left and buy on the right in every language, as the prices are quoted.
    m_sellButton->remakeConstraints([this, gap](kit::ConstraintMaker& make) {
        make.top().bottom().left().equalToSuperview();
        make.right().equalTo(anchors().centerX()).offset(-gap);
    });
    m_buyButton->remakeConstraints([this, gap](kit::ConstraintMaker& make) {
        make.top().bottom().right().equalToSuperview();
        make.left().equalTo(anchors().centerX()).offset(gap);
    });
}

#include "moc_BVChartSetPriceView.cpp"
