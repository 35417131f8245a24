/*
 * Lays out the landscape chart's top bar and fills it with names, quotes and the day's figures.
 * Two chains of constraints run towards each other: switch button, name, demo tag and price from
 * the leading end; close button, buy, sell and the value pairs from the trailing end. Where they
 * meet, the name gives way. Data comes in through the setters and setPanelData, taps go out
 * through the callbacks, and two subscriptions keep the demo tag and the trade buttons' colours
 * current.
 */
#include "trade/landscape/BVLandscapeScreenKLineNavBar.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/stores/BVAccountStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "trade/panels/BVOpenInfoView.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>

namespace {

// Design lengths of the landscape chart's top bar, scaled to the screen width where used.
struct LandscapeKLineBarStyle {
    // The name and the demo tag
    double switchSide = 16;
    double titleFontSize = Design::subtitleFont;
    double titleGap = 4;             // the name after the switch button
    double demoFontSize = 10;
    double demoGap = 6;              // the tag after the name
    double demoHeight = 14;
    double demoMinWidth = 26;
    // The price block
    double priceFontSize = 20;
    double changeFontSize = Design::captionFont;
    double priceLeading = 14;        // after the demo tag
    // A positive offset moves down, so the price's bottom edge lies slightly below the middle.
    double priceDrop = 2;            // the price's bottom under the bar's middle
    double changeLeading = 10;       // after the demo tag
    double changeTop = 2;            // under the price
    // Spare room, so that the measured text does not fill its label to the last point.
    double priceWidthPadding = 6;    // added to the wider of the price and the change
    double priceEndGap = 12;         // the price block's end before the inner column of pairs
    // The columns of pairs
    double pairsTrailing = 20;       // the outer column before the sell button
    double highTop = 2;              // under the sell button's top
    double lowBottom = 1;            // over the sell button's bottom
    double pairColumnGap = 16;
    double pairInitialWidth = 20;
    // The trade buttons and the close button
    double tradeButtonWidth = 94;
    double tradeButtonHeight = 36;
    double tradeButtonGap = 16;
    double tradeTitleFontSize = 10;
    double tradePriceFontSize = Design::bodyFont;
    double tradeLabelInset = 3;      // the title from the top, the price from the bottom
    // Taken off once in all, not once per side: 94 - 6 leaves 88 for the price.
    double tradePriceSides = 6;      // the price's width short of the button's
    double closeWidth = 58;
    double closeIconSide = 15;
};
constexpr LandscapeKLineBarStyle kLandscapeKLineBar;

// Unscaled: the switch button's reach, the demo tag's and trade buttons' corners, the price's width before the
// first quote, and the gap between the value columns (narrower for a long price).
constexpr kit::Insets kLandscapeKLineSwitchReach{-20, -20, -12, -50};
constexpr double kLandscapeKLineDemoRadius = 2;
constexpr double kLandscapeKLineTradeButtonRadius = 6;
constexpr double kLandscapeKLineInitialPriceWidth = 10;
constexpr double kLandscapeKLineColumnGap = 16;
// Used from nine characters on, see panelColumnGap.
constexpr double kLandscapeKLineColumnGapLongPrice = 10;

} // namespace

// The order matters: the siblings are added before they are constrained to each other, and the
// pairs are made before the price block is limited by them. The two trade price labels come from
// makeTradeButton, so nothing may touch them before it has run.
BVLandscapeScreenKLineNavBar::BVLandscapeScreenKLineNavBar(QWidget* parent)
    : kit::View(parent), m_switchButton(new kit::Button), m_titleLabel(new kit::Label),
      m_demoLabel(new kit::Label(sys::localized(QStringLiteral("模拟")))), m_closeButton(new kit::Button),
      m_nowPriceLabel(new kit::Label), m_riseLabel(new kit::Label) {
    const LandscapeKLineBarStyle& st = kLandscapeKLineBar;
    setBackgroundColor(Qt::transparent);
    m_switchButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_product_switch"))
                                           .withRenderingMode(kit::Image::RenderingMode::Template)
                                           .imageFlippedForRightToLeftLayoutDirection());
    // The button pointer is copied into the closure under its own name, as a member cannot be
    // captured directly. The colour is looked up by theme index each time the binding runs.
    kit::Theme::bind(m_switchButton, QStringLiteral("tint"), [b = m_switchButton](int i) { b->setTintColor(GlobalPicker::themeTextPrimary().at(i)); });
    // Negative insets let taps beside the small icon count as taps on it.
    m_switchButton->setHitAreaInsets(kLandscapeKLineSwitchReach);
    // The callback is tested at the tap, so it may be set after construction or left empty.
    m_switchButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (onSwitch) onSwitch();
    });
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_demoLabel->setFont(appFont(scaledToWidth(st.demoFontSize)));
    m_demoLabel->setTextColor(GlobalPicker::textOnAccent());
    m_demoLabel->setTextAlignment(kit::TextAlignment::Center);
    m_demoLabel->setBackgroundColor(GlobalPicker::demoPurple());
    m_demoLabel->setCornerRadius(kLandscapeKLineDemoRadius);
    m_demoLabel->setClipsToBounds(true);
    // Keeps the tag from being stretched when the row has room to spare.
    m_demoLabel->setContentHuggingPriority(1000, kit::Axis::Horizontal);
    // Weak vertical resistance lets the fixed height win over the text's natural height.
    m_demoLabel->setCompressionResistancePriority(250, kit::Axis::Vertical);
    auto* closeImage = new kit::ImageView;
    // The cross is drawn dark; over the dark theme's page it takes its light drawing.
    kit::Theme::bind(closeImage, QStringLiteral("closeImage"), [closeImage](int theme) {
        closeImage->setImage(kit::Image::named(theme == 0 ? QStringLiteral("country_close_lt") : QStringLiteral("country_close")));
    });
    m_closeButton->addSubview(closeImage);
    closeImage->makeConstraints([&st](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(st.closeIconSide), scaledToWidth(st.closeIconSide)));
    });
    // Each call returns the button and also sets the price label passed by reference, which
    // setSalePrice and setBuyPrice write to later.
    m_sellView = makeTradeButton(QStringLiteral("卖出"), m_salePrice);
    m_buyView = makeTradeButton(QStringLiteral("买入"), m_buyPrice);
    m_sellView->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (onSell) onSell();
    });
    m_buyView->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (onBuy) onBuy();
    });
    for (kit::View* v : std::initializer_list<kit::View*>{m_switchButton, m_titleLabel, m_demoLabel, m_sellView, m_buyView, m_closeButton})
        addSubview(v);

    m_switchButton->makeConstraints([&st](kit::ConstraintMaker& make) {
        // The status bar's height serves here as a horizontal inset and is not scaled again.
        make.leading().equalToSuperview().offset(statusBarHeight());
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(st.switchSide), scaledToWidth(st.switchSide)));
    });
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    // The name may shrink to 60 percent before it is cut: a 20-point font goes down to 12.
    m_titleLabel->setMinimumScaleFactor(0.6);
    m_titleLabel->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_switchButton->anchors().trailing()).offset(scaledToWidth(st.titleGap));
        make.centerY().equalToSuperview();
    });
    // A shown tag keeps its size.
    m_demoLabel->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(st.demoGap));
        make.centerY().equalToSuperview();
        make.height().equalTo(scaledToWidth(st.demoHeight));
        // A minimum only, so a longer translation widens the tag instead of being squeezed.
        make.width().greaterThanOrEqualTo(scaledToWidth(st.demoMinWidth));
    });
    m_closeButton->makeConstraints([&st](kit::ConstraintMaker& make) {
        make.trailing().top().bottom().equalToSuperview();
        make.width().equalTo(scaledToWidth(st.closeWidth));
    });
    m_buyView->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_closeButton->anchors().leading());
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(st.tradeButtonWidth), scaledToWidth(st.tradeButtonHeight)));
    });
    // Placed from the buy button, not from the bar. In design lengths its leading edge lies 58 +
    // 94 + 16 + 94 = 262 from the bar's trailing end, and the pairs begin 20 further in.
    m_sellView->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyView->anchors().leading()).offset(-scaledToWidth(st.tradeButtonGap));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(st.tradeButtonWidth), scaledToWidth(st.tradeButtonHeight)));
    });

    // The price block after the demo tag, then the value columns before the sell button.
    m_nowPriceLabel->setFont(appFont(scaledToWidth(st.priceFontSize), kit::FontWeight::Semibold));
    m_riseLabel->setFont(appFont(scaledToWidth(st.changeFontSize)));
    // A starting colour only; setPanelData replaces it once a record brings its own.
    m_nowPriceLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    m_riseLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    addSubview(m_nowPriceLabel);
    addSubview(m_riseLabel);
    m_nowPriceLabel->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_demoLabel->anchors().trailing()).offset(scaledToWidth(st.priceLeading));
        make.bottom().equalTo(anchors().centerY()).offset(scaledToWidth(st.priceDrop));
        // The constraint is kept so that setPanelData can change this width alone as quotes
        // arrive.
        m_nowPriceWidth = make.width().equalTo(kLandscapeKLineInitialPriceWidth).constraint();
    });
    m_riseLabel->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        // Starts 4 design units before the price, because the two lines have separate leading
        // offsets from the tag.
        make.leading().equalTo(m_demoLabel->anchors().trailing()).offset(scaledToWidth(st.changeLeading));
        make.top().equalTo(m_nowPriceLabel->anchors().bottom()).offset(scaledToWidth(st.changeTop));
    });
    // Two columns of title/value pairs before the sell button: open over previous close, high
    // over low, each column as wide as its texts need (20 until the first record).
    const char* titles[] = {"最高", "最低", "今开", "昨收"};
    // The titles stand in index order, and high, low, open and close index the same array, so the
    // two orders must stay in step.
    for (int c = 0; c < 4; ++c) {
        m_pairs[size_t(c)] = makeOpenValueView(QString::fromUtf8(titles[c]));
        addSubview(m_pairs[size_t(c)]);
    }
    // A separate pass, so that all four pairs are already subviews of the bar when one is tied to
    // another.
    for (int c = 0; c < 4; ++c) {
        BVOpenValueView* pair = m_pairs[size_t(c)];
        pair->makeConstraints([=, this](kit::ConstraintMaker& make) {
            if (c == high || c == low) {
                make.trailing().equalTo(m_sellView->anchors().leading()).offset(-scaledToWidth(st.pairsTrailing));
                if (c == high) make.top().equalTo(m_sellView->anchors().top()).offset(scaledToWidth(st.highTop));
                else make.bottom().equalTo(m_sellView->anchors().bottom()).offset(-scaledToWidth(st.lowBottom));
            } else {
                // Two less gives the pair of the same line in the outer column: open (2) takes its
                // place from high (0), and previous close (3) from low (1).
                BVOpenValueView* outer = m_pairs[size_t(c - 2)];
                make.trailing().equalTo(outer->anchors().leading()).offset(-scaledToWidth(st.pairColumnGap));
                make.centerY().equalTo(outer->anchors().centerY());
            }
            // A provisional width, which setPanelData updates through the same constraint.
            make.width().equalTo(scaledToWidth(st.pairInitialWidth));
        });
    }
    // The price block ends before the open and previous-close column: a long name with the demo
    // tag shrinks its font (and at last cuts its end) rather than push the price over the values.
    m_titleLabel->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    // Adds to the constraints made earlier. This limit could not be set there, because the pairs
    // did not exist yet.
    m_nowPriceLabel->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.trailing().lessThanOrEqualTo(m_pairs[size_t(open)]->anchors().leading()).offset(-scaledToWidth(st.priceEndGap));
    });
    m_riseLabel->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.trailing().lessThanOrEqualTo(m_pairs[size_t(close)]->anchors().leading()).offset(-scaledToWidth(st.priceEndGap));
    });

    rx::DisposeBag& bag = objectDisposeBag(this);
    // Only the exact text "0" hides the tag; other values, an empty one included, show it.
    BVAccountStore::shared().demoAccount().asObservable()
        .subscribe([this](const QString& demoMode) { m_demoLabel->setHidden(demoMode == QLatin1String("0")); })
        .disposed(bag);
    // Both subscriptions capture this and go into the bar's own dispose bag.
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchTradeColor,
                                                         [this](const sys::Notification&) { applyTradeColors(); }, bag);
    // The observer acts only on a later change, so the buttons get their first colours here.
    applyTradeColors();
}

// The new price label is handed back through the reference parameter, while the title stays
// reachable only as a child of the button. The title text given is the localization key.
kit::Button* BVLandscapeScreenKLineNavBar::makeTradeButton(const QString& titleSource, kit::Label*& priceLabel) {
    const LandscapeKLineBarStyle& st = kLandscapeKLineBar;
    auto* button = new kit::Button;
    button->setCornerRadius(kLandscapeKLineTradeButtonRadius);
    button->setClipsToBounds(true);
    auto* title = new kit::Label(sys::localized(titleSource));
    title->setFont(appFont(scaledToWidth(st.tradeTitleFontSize)));
    title->setTextColor(GlobalPicker::textOnAccent());
    // Stands in until the first price is set.
    priceLabel = new kit::Label(QStringLiteral("--"));
    priceLabel->setTag(1);
    priceLabel->setFont(appFont(scaledToWidth(st.tradePriceFontSize), kit::FontWeight::Semibold));
    priceLabel->setTextColor(GlobalPicker::textOnAccent());
    priceLabel->setTextAlignment(kit::TextAlignment::Center);
    priceLabel->setAdjustsFontSizeToFitWidth(true);
    // A long price shrinks to as little as half its size to stay within the width set below.
    priceLabel->setMinimumScaleFactor(0.5);
    button->addSubview(title);
    button->addSubview(priceLabel);
    title->makeConstraints([&st](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(st.tradeLabelInset));
        make.centerX().equalToSuperview();
    });
    priceLabel->makeConstraints([&st](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.tradeLabelInset));
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().offset(-scaledToWidth(st.tradePriceSides));
    });
    return button;
}

// Buy takes the rise colour and sell the fall colour. The price and change texts are not touched:
// they keep the colour last given by a record.
void BVLandscapeScreenKLineNavBar::applyTradeColors() {
    m_buyView->setBackgroundColor(BVTradeColorManager::shared().selfUpColor());
    m_sellView->setBackgroundColor(BVTradeColorManager::shared().selfDownColor());
}

void BVLandscapeScreenKLineNavBar::setName(const QString& name) { m_titleLabel->setText(name); }
void BVLandscapeScreenKLineNavBar::setBuyPrice(const QString& price) { m_buyPrice->setText(price); }
void BVLandscapeScreenKLineNavBar::setSalePrice(const QString& price) { m_salePrice->setText(price); }

// Counts characters, the decimal point included: "1234.567" has 8 and gets the wide gap,
// "12345.678" has 9 and gets the narrow one. The result is unscaled.
double BVLandscapeScreenKLineNavBar::panelColumnGap(const QString& current) { return current.size() < 9 ? kLandscapeKLineColumnGap : kLandscapeKLineColumnGapLongPrice; }

// The column must be one of the four indices filled in the constructor; it is not checked.
kit::Label* BVLandscapeScreenKLineNavBar::valueLabel(int column) const { return m_pairs[size_t(column)]->valueLabel(); }
BVOpenValueView* BVLandscapeScreenKLineNavBar::pairView(int column) const { return m_pairs[size_t(column)]; }

// Texts are set first, then widths are fitted to them, so a longer quote widens its block in the
// same call.
void BVLandscapeScreenKLineNavBar::setPanelData(const BVTradeDetailsPanelDataShowModel& panel) {
    m_nowPriceLabel->setText(panel.current.value);
    // A record without a colour leaves the previous one in place; the same holds for the change
    // and the values below.
    if (panel.current.color) m_nowPriceLabel->setTextColor(*panel.current.color);
    m_riseLabel->setText(panel.rate.value);
    if (panel.rate.color) m_riseLabel->setTextColor(*panel.rate.color);
    // Measured with the label's own font, which is already scaled, so only the padding is scaled
    // afterwards.
    const double price = QFontMetricsF(m_nowPriceLabel->font()).horizontalAdvance(panel.current.value);
    const double rise = QFontMetricsF(m_riseLabel->font()).horizontalAdvance(panel.rate.value);
    // The wider text decides: a price of 80 and a change of 95 give 95 plus the scaled padding.
    m_nowPriceWidth.updateOffset(std::max(price, rise) + scaledToWidth(kLandscapeKLineBar.priceWidthPadding));

    const BVOpenPairColumns::Widths widths = m_columns.widths(panel);
    for (int c = 0; c < 4; ++c) {
        // Both pairs of a column get the same width, so their leading edges line up.
        const double width = c == high || c == low ? widths.highLow : widths.openClose;
        // Updates the width made in the constructor; adding a second one would conflict with it.
        m_pairs[size_t(c)]->updateConstraints([width](kit::ConstraintMaker& make) { make.width().equalTo(width); });
    }
    // The table points into panel, so it is good for this call only. The previous close is left
    // out because its colour does not follow the record.
    const std::pair<PanelColumn, const BVTradeDetailsPanelDataItemModel*> items[] = {
        {high, &panel.max}, {low, &panel.min}, {open, &panel.open}};
    for (const auto& [column, item] : items) {
        kit::Label* label = valueLabel(column);
        label->setText(item->value);
        if (item->color) label->setTextColor(*item->color);
    }
    // The previous close keeps a quiet theme colour whatever the record says.
    valueLabel(close)->setText(panel.close.value);
    kit::themeTextColor(valueLabel(close), GlobalPicker::themeTextLandscapeClose());
}

#include "moc_BVLandscapeScreenKLineNavBar.cpp"
