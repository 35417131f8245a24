/*
 * Builds a card with two side buttons and two switch rows, and turns the user's actions into relay
 * values. A row knows nothing of its meaning: its switch calls selectState, and the card sets that
 * callback to write riseIsOpen or priceIsOpen. A tap on a side button goes through buttonAction,
 * which writes priceType and then repaints. updateSideButtons only repaints, so a caller can show
 * a stored side without the choice coming back as user input.
 */
#include "trade/alerts/page/BVWatchAlertsChangeView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/formatting/FormatPercent.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "trade/alerts/page/BVPriceAlertsChangeView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the watch alert's card and its two switch rows, scaled to the screen width where used.
struct WatchChangeStyle {
    double rowInset = 14;            // a row's text and switch from its sides
    double rowVertical = 10;         // above the title and under the description
    double switchGap = 7;            // between the description and the switch
    double descriptionGap = 3;       // between the title and the description
    double cardInset = 16;           // the rows from the card's sides and bottom
    double rowGap = 12;              // above each row
    double titleFont = Design::captionFont;
    double descriptionFont = 10;
};
constexpr WatchChangeStyle kWatchChange{};

// Unscaled: the corner radii of a row, the card and the side buttons.
constexpr double kWatchRowRadius = 10;
constexpr double kWatchCardRadius = 14;
constexpr double kWatchSideButtonRadius = 10;

} // namespace

// Lays out one row with the texts on the leading side and the switch on the trailing side.
// selectState stays empty here; the owner fills it in.
BVWatchAlertsSetView::BVWatchAlertsSetView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeFillSubtle());
    setCornerRadius(kWatchRowRadius);
    setClipsToBounds(true);
    titleLabel = new kit::Label;
    titleLabel->setFont(appFont(scaledToWidth(kWatchChange.titleFont)));
    kit::themeTextColor(titleLabel, GlobalPicker::themeTextPrimary());
    subTitleLabel = new kit::Label;
    subTitleLabel->setFont(appFont(scaledToWidth(kWatchChange.descriptionFont)));
    // Zero lifts the line limit, so a long translation wraps and makes the row taller.
    subTitleLabel->setNumberOfLines(0);
    kit::themeTextColor(subTitleLabel, GlobalPicker::themeTextFaded());
    offSwitch = new kit::Switch;
    offSwitch->setScale(0.8);
    offSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    // The description wraps beside the switch; the switch never gives up its width to it.
    offSwitch->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);
    addSubview(titleLabel);
    addSubview(subTitleLabel);
    addSubview(offSwitch);
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kWatchChange.rowInset));
        make.top().equalToSuperview().offset(scaledToWidth(kWatchChange.rowVertical));
    });
    // Running from the title's bottom to the row's bottom, the description completes a vertical
    // chain that gives the row its height; without the bottom pin nothing would tie that height to
    // the text.
    subTitleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kWatchChange.rowInset));
        make.trailing().equalTo(offSwitch->anchors().leading()).offset(-scaledToWidth(kWatchChange.switchGap));
        make.top().equalTo(titleLabel->anchors().bottom()).offset(scaledToWidth(kWatchChange.descriptionGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kWatchChange.rowVertical));
    });
    offSwitch->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kWatchChange.rowInset));
        make.centerY().equalToSuperview();
    });
    offSwitch->controlEvent(kit::ControlEvent::ValueChanged)
        .subscribe([this](const rx::Unit&) {
            // An empty std::function throws when called, so a row without an owner's callback
            // ignores the toggle.
            if (selectState) selectState(offSwitch->isOn());
        })
        .disposed(objectDisposeBag(this));
}

BVWatchAlertsChangeView::BVWatchAlertsChangeView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kWatchCardRadius);
    setClipsToBounds(true);
    m_sellButton = new kit::Button(sys::localized(QStringLiteral("卖出价")));
    m_buyButton = new kit::Button(sys::localized(QStringLiteral("买入价")));
    for (kit::Button* b : {m_sellButton, m_buyButton}) {
        b->setCornerRadius(kWatchSideButtonRadius);
        b->setClipsToBounds(true);
        addSubview(b);
        // b is captured by value, so each subscription keeps its own button after the loop
        // variable is gone.
        b->tap().subscribe([this, b](const rx::Unit&) { buttonAction(b); }).disposed(objectDisposeBag(this));
    }
    m_fiveView = new BVWatchAlertsSetView;
    m_fiveView->titleLabel->setText(sys::localized(QStringLiteral("快速上涨/下跌")));
    QString rapid = sys::localized(QStringLiteral("5分钟内涨跌幅超过1%"));
    // Only a text that carries the %1 placeholder is filled in, with 0.01 formatted as a
    // percentage; QString::arg would log a warning on a text without one.
    if (rapid.contains(QLatin1String("%1"))) rapid = rapid.arg(formatPercent(0, 0.01));
    m_fiveView->subTitleLabel->setText(rapid);
    m_twoDaysView = new BVWatchAlertsSetView;
    m_twoDaysView->titleLabel->setText(sys::localized(QStringLiteral("48小时新高/新低")));
    m_twoDaysView->subTitleLabel->setText(sys::localized(QStringLiteral("突破48小时内的最高价最低价")));
    // A QPointer turns null once the card is destroyed, so a row's callback that outlives it does
    // nothing.
    QPointer<BVWatchAlertsChangeView> card(this);
    m_fiveView->selectState = [card](bool on) {
        if (card) card->riseIsOpen.accept(on);
    };
    m_twoDaysView->selectState = [card](bool on) {
        if (card) card->priceIsOpen.accept(on);
    };
    addSubview(m_fiveView);
    addSubview(m_twoDaysView);
    layoutSideButtons(this, m_sellButton, m_buyButton);
    // The rows hang one under the other from the sell button, and the last is pinned to the card's
    // bottom, so the card grows with the wrapped descriptions.
    m_fiveView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kWatchChange.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kWatchChange.cardInset));
        make.top().equalTo(m_sellButton->anchors().bottom()).offset(scaledToWidth(kWatchChange.rowGap));
    });
    m_twoDaysView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kWatchChange.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kWatchChange.cardInset));
        make.top().equalTo(m_fiveView->anchors().bottom()).offset(scaledToWidth(kWatchChange.rowGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kWatchChange.cardInset));
    });
    // Highlights buy, in step with priceType's initial 1.
    updateSideButtons(false);
}

// Expects one of the card's two buttons: the buy button gives priceType 1, anything else 2, while
// the repaint tests for the sell button. A third sender would record 2 yet highlight buy.
void BVWatchAlertsChangeView::buttonAction(kit::Button* sender) {
    priceType.accept(sender == m_buyButton ? 1 : 2);
    updateSideButtons(sender == m_sellButton);
}

// Paints the chosen button with the sell or buy colour and passes nullptr for the other, which
// gets no side colour. The colours are read on each call, so the buttons keep those of the last
// repaint.
void BVWatchAlertsChangeView::updateSideButtons(bool isSell) {
    const auto& colors = BVTradeColorManager::shared();
    const QColor side = isSell ? colors.selfDownColor() : colors.selfUpColor();
    styleSideButton(isSell ? m_sellButton : m_buyButton, &side);
    styleSideButton(isSell ? m_buyButton : m_sellButton, nullptr);
}

#include "moc_BVWatchAlertsChangeView.cpp"
