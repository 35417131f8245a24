/*
 * Shows two reminder options as an exclusive choice and publishes the chosen one through
 * frequencyRelay. The shared frequency parts provide the looks and the layout, and a tap on either
 * option goes through buttonAction, which updates the relay and both marks.
 */
#include "trade/alerts/page/BVPriceAlertsSettingView.h"

#include "base/model/BVHasDisposeBag.h"
#include "kit/control/Button.h"
#include "kit/text/Label.h"
#include "rx/Observable.h"
#include "trade/alerts/page/BVPriceAlertsFrequencyParts.h"
#include "trade/alerts/page/SettingEveryButton.h"
#include "trade/alerts/page/SettingOnceButton.h"

namespace {

// Design lengths of the price tab's frequency card beside those the cards share (scaled where the card is laid out).
struct PriceCardStyle {
    double titleFontSize = 13;
    double onceTop = 42;             // the first option from the card's top
    double optionGap = 8;            // between the options
};
constexpr PriceCardStyle kPriceCard{};

} // namespace

BVPriceAlertsSettingView::BVPriceAlertsSettingView(QWidget* parent) : kit::View(parent) {
    BVPriceAlertsFrequencyParts::styleCard(this);
    m_titleLabel = BVPriceAlertsFrequencyParts::cardTitle(kPriceCard.titleFontSize);
    m_onceButton = new SettingOnceButton;
    m_everyButton = new SettingEveryButton;
    BVPriceAlertsFrequencyParts::layoutFrequencyCard(this, m_titleLabel, m_onceButton, m_everyButton, kPriceCard.onceTop, kPriceCard.optionGap);
    // Matches the relay's initial 1. The marks are set directly, so nothing is published here.
    showFrequencyChoice(m_onceButton->stateImageView, true);
    showFrequencyChoice(m_everyButton->stateImageView, false);
    m_onceButton->tap().subscribe([this](const rx::Unit&) { buttonAction(m_onceButton); }).disposed(objectDisposeBag(this));
    m_everyButton->tap().subscribe([this](const rx::Unit&) { buttonAction(m_everyButton); }).disposed(objectDisposeBag(this));
}

// A sender other than the once button counts as the daily option. The relay is updated first, so
// its subscribers run before the marks change. Tapping the chosen option publishes its value
// again.
void BVPriceAlertsSettingView::buttonAction(kit::Button* sender) {
    const bool once = sender == m_onceButton;
    frequencyRelay.accept(once ? 1 : 2);
    showFrequencyChoice(m_onceButton->stateImageView, once);
    showFrequencyChoice(m_everyButton->stateImageView, !once);
}

#include "moc_BVPriceAlertsSettingView.cpp"
