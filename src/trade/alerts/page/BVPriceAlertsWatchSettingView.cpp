/*
 * Draws the market-watch tab's frequency card with its two options and reports the user's choice.
 * A tap on an option goes through buttonAction, which publishes the value on the relay and then
 * moves the mark. showFrequency moves the mark alone, so a stored setting can be displayed without
 * looking like a user's choice.
 */
#include "trade/alerts/page/BVPriceAlertsWatchSettingView.h"

#include "base/display/DesignValues.h"
#include "trade/alerts/page/BVPriceAlertsFrequencyParts.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "base/model/BVHasDisposeBag.h"
#include "kit/control/Control.h"
#include "rx/Observable.h"

namespace {

// Design lengths of the market-watch tab's frequency card beside those the cards share, scaled to the screen width where used.
struct WatchCardStyle {
    double titleFontSize = Design::captionFont;
    double onceTop = 46;             // the first option from the card's top
    double optionGap = 12;           // between the options
    double titleMarkGap = 7;         // between an option's title and its mark
};
constexpr WatchCardStyle kWatchCard{};

} // namespace

// One option of the market-watch frequency: a wrapping title and the mark.
class WatchSettingButton : public kit::Control {
public:
    // The mark has to be created before the title is constrained, because the title's trailing
    // edge is pinned to it.
    explicit WatchSettingButton(const QString& source) {
        BVPriceAlertsFrequencyParts::styleOption(this);
        titleLabel = BVPriceAlertsFrequencyParts::optionTitle(source);
        // Zero means no line limit, so a long translation wraps instead of being cut off.
        titleLabel->setNumberOfLines(0);
        stateImageView = BVPriceAlertsFrequencyParts::optionMark(this);
        addSubview(titleLabel);
        titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(BVPriceAlertsFrequencyParts::kFrequencyCard.optionTextInset));
            make.trailing().equalTo(stateImageView->anchors().leading()).offset(-scaledToWidth(kWatchCard.titleMarkGap));
            make.centerY().equalToSuperview();
            // Pinning the title at top and bottom makes the option's height follow its text, so a
            // title on two lines gives a taller option.
            make.top().equalToSuperview().offset(scaledToWidth(BVPriceAlertsFrequencyParts::kFrequencyCard.optionPaddingY));
            make.bottom().equalToSuperview().offset(-scaledToWidth(BVPriceAlertsFrequencyParts::kFrequencyCard.optionPaddingY));
        });
        showFrequencyChoice(stateImageView, true);
    }
    kit::Label* titleLabel;
    kit::ImageView* stateImageView;
};

BVPriceAlertsWatchSettingView::BVPriceAlertsWatchSettingView(QWidget* parent) : kit::View(parent) {
    BVPriceAlertsFrequencyParts::styleCard(this);
    m_titleLabel = BVPriceAlertsFrequencyParts::cardTitle(kWatchCard.titleFontSize);
    m_onceButton = new WatchSettingButton(QStringLiteral("一天最多一次"));
    m_everyButton = new WatchSettingButton(QStringLiteral("不限制提醒频率"));
    BVPriceAlertsFrequencyParts::layoutFrequencyCard(this, m_titleLabel, m_onceButton, m_everyButton, kWatchCard.onceTop, kWatchCard.optionGap);
    // Both options share one handler, and the captured pointer tells it which was tapped.
    for (WatchSettingButton* option : {m_onceButton, m_everyButton})
        option->controlEvent(kit::ControlEvent::TouchUpInside)
            .subscribe([this, option](const rx::Unit&) { buttonAction(option); })
            .disposed(objectDisposeBag(this));
}

// Returned as the base type because WatchSettingButton is defined only in this source file;
// callers can observe the control but not reach its label or mark.
kit::Control* BVPriceAlertsWatchSettingView::onceButton() const { return m_onceButton; }
kit::Control* BVPriceAlertsWatchSettingView::everyButton() const { return m_everyButton; }

void BVPriceAlertsWatchSettingView::buttonAction(kit::Control* sender) {
    // Any sender other than the first option counts as the second, giving "2".
    const bool once = sender == m_onceButton;
    frequencyRelay.accept(once ? QStringLiteral("1") : QStringLiteral("2"));
    // The relay does not move the marks itself, so both calls are needed. Subscribers of the relay
    // hear of the choice before the marks change.
    showFrequency(once ? QStringLiteral("1") : QStringLiteral("2"));
}

// Exactly one option ends up marked. Only "1" selects the first; "2", an empty string or any
// unknown value selects the second.
void BVPriceAlertsWatchSettingView::showFrequency(const QString& frequency) {
    const bool once = frequency == QLatin1String("1");
    showFrequencyChoice(m_onceButton->stateImageView, once);
    showFrequencyChoice(m_everyButton->stateImageView, !once);
}

#include "moc_BVPriceAlertsWatchSettingView.cpp"
