/*
 * Builds a one-line frequency option, a title at the leading side and a state mark, with style,
 * title and mark made by the parts helper; the constructor only places the title.
 */
#include "trade/alerts/page/SettingEveryButton.h"

#include "trade/alerts/page/BVPriceAlertsFrequencyParts.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"

SettingEveryButton::SettingEveryButton(QWidget* parent) : kit::Button(parent) {
    BVPriceAlertsFrequencyParts::styleOption(this);
    tempTitleLabel = BVPriceAlertsFrequencyParts::optionTitle(QStringLiteral("每日一次"));
    addSubview(tempTitleLabel);
    // Set after addSubview, since both constraints refer to the superview. The title is centred
    // vertically, as no tip stands below it.
    tempTitleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(BVPriceAlertsFrequencyParts::kFrequencyCard.optionTextInset));
        make.centerY().equalToSuperview();
    });
    stateImageView = BVPriceAlertsFrequencyParts::optionMark(this);
}

#include "moc_SettingEveryButton.cpp"
