/*
 * Builds a two-line frequency option: a title, a smaller tip under it and a state mark that bounds
 * the tip's width. The constructor creates the three parts first and then ties them together with
 * constraints, because the tip is positioned against both the title and the mark.
 */
#include "trade/alerts/page/SettingOnceButton.h"

#include "trade/alerts/page/BVPriceAlertsFrequencyParts.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of the "remind only once" option beside those the options share, scaled to the screen width where used.
struct OnceOptionStyle {
    double tipFontSize = 10;
    double tipGap = 3;               // under the title
    double tipMarkGap = 8;           // between the tip and the mark
};
constexpr OnceOptionStyle kOnceOption{};

} // namespace

SettingOnceButton::SettingOnceButton(QWidget* parent) : kit::Button(parent) {
    BVPriceAlertsFrequencyParts::styleOption(this);
    tempTitleLabel = BVPriceAlertsFrequencyParts::optionTitle(QStringLiteral("仅提醒一次"));
    tipsLabel = new kit::Label(sys::localized(QStringLiteral("仅第一次到价提醒")));
    tipsLabel->setFont(appFont(scaledToWidth(kOnceOption.tipFontSize)));
    kit::themeTextColor(tipsLabel, GlobalPicker::themeTextHint());
    tipsLabel->setNumberOfLines(0);
    tipsLabel->setUserInteractionEnabled(false);
    // Must exist before the tip's constraints are made, as they read its leading anchor.
    stateImageView = BVPriceAlertsFrequencyParts::optionMark(this);
    addSubview(tempTitleLabel);
    addSubview(tipsLabel);
    tempTitleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(BVPriceAlertsFrequencyParts::kFrequencyCard.optionTextInset));
        make.top().equalToSuperview().offset(scaledToWidth(BVPriceAlertsFrequencyParts::kFrequencyCard.optionPaddingY));
    });
    // Closes the vertical chain that begins at the title: padding, title, gap, tip, padding. The
    // button's height and its text therefore depend on each other, and a longer tip needs a taller
    // button.
    tipsLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(BVPriceAlertsFrequencyParts::kFrequencyCard.optionTextInset));
        // Negative offsets move inwards: the tip ends 8 design units before the mark, and its
        // bottom stays one padding above the button's.
        make.trailing().equalTo(stateImageView->anchors().leading()).offset(-scaledToWidth(kOnceOption.tipMarkGap));
        make.top().equalTo(tempTitleLabel->anchors().bottom()).offset(scaledToWidth(kOnceOption.tipGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(BVPriceAlertsFrequencyParts::kFrequencyCard.optionPaddingY));
    });
}

#include "moc_SettingOnceButton.cpp"
