/*
 * Shows the chart of an order's instrument with the period buttons, and below it a card with the
 * order's main figures. The card is filled through its setters and opens the instrument page or
 * the net profit explanation on taps. The header rebuilds the chart's groups whenever new bars are
 * set, and live quotes then extend or replace the newest bar. It reports outwards through
 * loadMoreData, shareTrigger and cardOutgrewHeader. Chart mode and candle period come from the
 * stored user settings, so these must be written before the data or quote that relies on them
 * arrives.
 */
#include "positions/detail/BVPositionDetailHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/button/BVShareButton.h"
#include "chart/host/BVCandleFeed.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVChartNewestInView.h"
#include "chart/host/BVChartNoDataView.h"
#include "chart/host/BVChartSetup.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "chart/model/BVChartConfiguration.h"
#include "chart/model/NumberFormatter.h"
#include "chart/overlays/OrderPriceIndicator.h"
#include "chart/render/ChartGroup.h"
#include "chart/host/ChartSetup.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPSPositionsButtonViewV2.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "positions/detail/BVPositionDetailFigures.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QMetaObject>
#include <QUrl>

namespace {

// Design lengths of the order's card and of the chart header above it, scaled to the screen width where used.
struct PositionDetailHeaderStyle {
    // The card
    double cardInset = 16;           // the title, the hairline and the first column from the card's sides
    double titleTop = 10;
    double titleHeight = 20;
    double titleFont = Design::bodyFont;
    double arrowGap = 6;             // between the title and its arrow
    double arrowWidth = 7;
    double arrowHeight = 12;
    double shareTrailing = 14;
    // With the title from 10 to 30 below the card's top, the centre lies at 32, so the 16-unit
    // button spans 24 to 40, beside both the title and the badges.
    double shareBelowTitle = 2;      // the share button's centre under the title's bottom
    double shareSide = 16;
    double shareHitTop = 10;         // the share button's touch area grown on each side
    double shareHitLeft = 16;
    double shareHitBottom = 16;
    double shareHitRight = 14;
    double badgeTop = 4;             // the type badge under the title
    double badgeHeight = 15;
    double badgeGap = 4;             // between the badges and before the volume
    double effortFont = 10;
    double hairlineGap = 10;         // the hairline under the badges
    double columnTop = 14;           // the figures under the hairline
    double valueFont = 13;
    double captionFont = 11;
    double captionTop = 6;           // a caption under its figure
    // The tallest of the three captions applies this gap and so decides the card's height.
    double captionBottom = 14;       // the least gap under a caption
    double openCaptionTrailing = 6;
    // Half of the icon and its gap, (12 + 4) / 2 = 8, so that caption and icon are centred as a
    // pair. It has to follow any change of iconSide or iconGap.
    double nowCaptionShift = 8;      // the current price's caption off its column's centre, towards the start
    // Room for the icon and its gap, 16, plus 6 at each side of the column: 16 + 6 + 6 = 28.
    double nowCaptionNarrowing = 28; // taken off the column's width for the caption and its icon
    double iconSide = 12;
    double iconGap = 4;              // between a caption and its information icon
    double nowIconHitTop = 32;       // the current price's icon's touch area grown beyond its own square
    double nowIconHitLeft = 26;
    double nowIconHitBottom = 12;
    double nowIconHitRight = 16;
    double floatIconHit = 12;        // the net profit's icon's touch area grown on each side
    double floatIconTop = 8;
    // The caption ends 16 before the column's trailing edge, for icon and gap, so 22 leaves at
    // least 6 free at the column's start.
    double floatCaptionNarrowing = 22;
    double columnLineInset = 10;     // the column dividers from the hairline and the card's bottom
    // The chart header
    double chartHeight = 278;
    double buttonsHeight = 24;
    double buttonsDividerGap = 6;    // the divider under the period buttons
    double infoInset = 16;           // the card from the header's sides
    double infoTop = 10;
    // Also added in contentHeight(), so the measured height includes the same margin as the
    // layout.
    double infoBottom = 6;
    double chartCaptionFont = 8;
    // The price chart and the time axis fill the chart view exactly: 260 + 18 = 278, the
    // chartHeight above. A change to one of the three needs a matching change in another.
    double mainChartHeight = 260;
    double timeAxisHeight = 18;
};
constexpr PositionDetailHeaderStyle kPositionDetailHeader{};

// Unscaled: the card's corner radius, the period buttons' gap under the chart, the chart's caption padding
// and grid height, the price chart's top and bottom padding, and the open price label's height and widths.
constexpr double kDetailCardRadius = 14;
// Being unscaled, this gap stays 6 on wide and narrow screens, while the chart above it and the
// buttons below it grow with the width.
constexpr double kDetailButtonsTop = 6;
constexpr double kDetailChartCaptionPadding = 60;
constexpr double kDetailChartGridHeight = 60;
constexpr double kMainChartPaddingTop = 10;
constexpr double kMainChartPaddingBottom = 20;
constexpr double kOpenPriceLabelHeight = 14;
constexpr double kOpenPriceLabelMinWidth = 36;
constexpr double kOpenPriceLabelMaxWidth = 80;

// Scales the size itself, so callers pass the plain design size. The label is not added to a
// parent here; the card does that for its views in one loop.
kit::Label* infoLabel(double size, kit::FontWeight weight, double alpha = 1) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    return label;
}

kit::View* infoHairline(const kit::ColorPicker& colour) {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, colour);
    return line;
}

// The grey is applied to the image itself and is a fixed colour, not a theme binding. The button
// has no size of its own here; its place and 12-unit side come from the caller's constraints.
kit::Button* infoIconButton() {
    auto* button = new kit::Button;
    button->setImage(kit::Image::named(QStringLiteral("trade_info")).withTintColor(GlobalPicker::inactiveGrey()));
    return button;
}

} // namespace

// Works in three stages: create the views, add them to the card, then constrain them and attach
// the taps. Values stay empty until setPosition() and setNetProfitLoss() are called.
BVPositionDetailInfoView::BVPositionDetailInfoView(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kDetailCardRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    const bool rtl = isInterfaceRightToLeft();
    m_titleLabel = infoLabel(kPositionDetailHeader.titleFont, kit::FontWeight::Medium);
    m_shareButton = makeShareButton();
    // This free function takes positive amounts for growth, whereas the button's own
    // setHitAreaInsets(), used for the net profit icon below, takes negative ones.
    setHitAreaInsets(m_shareButton, {scaledToWidth(kPositionDetailHeader.shareHitTop), scaledToWidth(kPositionDetailHeader.shareHitLeft), scaledToWidth(kPositionDetailHeader.shareHitBottom),
                                     scaledToWidth(kPositionDetailHeader.shareHitRight)});
    m_rightImageView = new kit::ImageView;
    kit::Image arrow = kit::Image::named(QStringLiteral("ps_detail_right"));
    // The picture points one way, so it is mirrored by hand for right-to-left layouts.
    m_rightImageView->setImage(rtl ? arrow.horizontallyFlipped() : arrow);
    m_effortLabel = infoLabel(kPositionDetailHeader.effortFont, kit::FontWeight::Regular, 0.5);
    m_leverView = new BVPositionLeverView;
    m_stateView = new BVPositionTypeStateView;
    kit::View* line = infoHairline(GlobalPicker::themePositionsFigureDivider());
    m_openValueLabel = infoLabel(kPositionDetailHeader.valueFont, kit::FontWeight::Semibold);
    kit::Label* openLabel = infoLabel(kPositionDetailHeader.captionFont, kit::FontWeight::Regular, 0.9);
    openLabel->setText(sys::localized(QStringLiteral("开仓价格")));
    openLabel->setNumberOfLines(0);
    m_nowValueLabel = infoLabel(kPositionDetailHeader.valueFont, kit::FontWeight::Semibold);
    m_nowValueLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::Label* nowLabel = infoLabel(kPositionDetailHeader.captionFont, kit::FontWeight::Regular, 0.9);
    nowLabel->setText(sys::localized(QStringLiteral("当前价格")));
    nowLabel->setNumberOfLines(0);
    m_nowInfoButton = infoIconButton();
    // A 36-point square on the 12-point icon, grown further by 32 above, 26 before, 12 below, 16 after.
    const double square = scaledToWidth(kPositionDetailHeader.iconSide);
    setHitAreaInsets(m_nowInfoButton, {square + scaledToWidth(kPositionDetailHeader.nowIconHitTop), square + scaledToWidth(kPositionDetailHeader.nowIconHitLeft),
                                       square + scaledToWidth(kPositionDetailHeader.nowIconHitBottom), square + scaledToWidth(kPositionDetailHeader.nowIconHitRight)});
    // Built by hand and not through infoLabel(), because its colour shows the sign of the profit.
    // A theme binding would put the ordinary text colour back at the next theme change.
    m_floatValueLabel = new kit::Label;
    m_floatValueLabel->setFont(appFont(scaledToWidth(kPositionDetailHeader.valueFont), kit::FontWeight::Semibold));
    m_floatValueLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    // Left and Right are fixed sides, so the alignment is chosen by hand to keep the figure at the
    // card's trailing edge in both directions.
    m_floatValueLabel->setTextAlignment(rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    kit::Label* floatLabel = infoLabel(kPositionDetailHeader.captionFont, kit::FontWeight::Regular, 0.9);
    floatLabel->setText(sys::localized(QStringLiteral("浮动净盈亏")));
    floatLabel->setNumberOfLines(0);
    floatLabel->setTextAlignment(rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    m_floatInfoButton = infoIconButton();
    m_floatInfoButton->setHitAreaInsets(kit::Insets::all(-scaledToWidth(kPositionDetailHeader.floatIconHit)));
    kit::View* leftLine = infoHairline(GlobalPicker::themePositionsFigureDivider());
    kit::View* rightLine = infoHairline(GlobalPicker::themePositionsFigureDivider());
    // All views join the card before any constraint is made, since the constraints refer to
    // anchors of siblings in the same parent.
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_rightImageView, m_shareButton, m_stateView, m_leverView,
                                                          m_effortLabel, line, m_openValueLabel, openLabel, m_nowValueLabel, nowLabel,
                                                          m_nowInfoButton, m_floatValueLabel, floatLabel, m_floatInfoButton, leftLine,
                                                          rightLine})
        addSubview(v);

    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionDetailHeader.cardInset));
        make.top().equalToSuperview().offset(scaledToWidth(kPositionDetailHeader.titleTop));
        make.height().equalTo(scaledToWidth(kPositionDetailHeader.titleHeight));
    });
    m_rightImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(kPositionDetailHeader.arrowGap));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
        make.width().equalTo(scaledToWidth(kPositionDetailHeader.arrowWidth));
        make.height().equalTo(scaledToWidth(kPositionDetailHeader.arrowHeight));
    });
    m_shareButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionDetailHeader.shareTrailing));
        make.centerY().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.shareBelowTitle));
        make.width().equalTo(scaledToWidth(kPositionDetailHeader.shareSide));
        make.height().equalTo(scaledToWidth(kPositionDetailHeader.shareSide));
    });
    m_stateView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.badgeTop));
        make.height().equalTo(scaledToWidth(kPositionDetailHeader.badgeHeight));
    });
    m_leverView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_stateView->anchors().trailing()).offset(scaledToWidth(kPositionDetailHeader.badgeGap));
        make.centerY().equalTo(m_stateView->anchors().centerY());
        make.height().equalTo(scaledToWidth(kPositionDetailHeader.badgeHeight));
    });
    m_effortLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_leverView->anchors().trailing()).offset(scaledToWidth(kPositionDetailHeader.badgeGap));
        make.centerY().equalTo(m_stateView->anchors().centerY());
    });
    line->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionDetailHeader.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionDetailHeader.cardInset));
        // In design units the line lies 10 + 20 + 4 + 15 + 10 = 59 below the card's top: title
        // inset and height, badge gap and height, then this gap.
        make.top().equalTo(m_stateView->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.hairlineGap));
        make.height().equalTo(hairlineWidth());
    });
    // Shared by the three figures. Each is a third of the hairline's width, and they sit at its
    // start, centre and end, so they meet without gaps. On a card 332 wide with insets of 16 the
    // line is 300 and each column 100.
    const auto column = [line](kit::ConstraintMaker& make) {
        make.width().equalTo(line->anchors().width()).multipliedBy(1.0 / 3);
        make.top().equalTo(line->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.columnTop));
    };
    m_openValueLabel->makeConstraints([column](kit::ConstraintMaker& make) {
        column(make);
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionDetailHeader.cardInset));
    });
    openLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_openValueLabel->anchors().leading());
        make.trailing().equalTo(m_openValueLabel->anchors().trailing()).offset(-scaledToWidth(kPositionDetailHeader.openCaptionTrailing));
        make.top().equalTo(m_openValueLabel->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.captionTop));
        // An inequality, because any of the three captions may be the one that wraps furthest.
        // Each keeps its distance from the card's bottom, and the longest pushes the card taller.
        make.bottom().lessThanOrEqualToSuperview().offset(-scaledToWidth(kPositionDetailHeader.captionBottom));
    });
    m_nowValueLabel->makeConstraints([column](kit::ConstraintMaker& make) {
        column(make);
        make.centerX().equalToSuperview();
    });
    // The caption and its icon together are centred under the price, the icon after the caption.
    nowLabel->makeConstraints([this, rtl](kit::ConstraintMaker& make) {
        const double shift = scaledToWidth(kPositionDetailHeader.nowCaptionShift);
        // A centre offset runs along the plain horizontal axis and does not mirror like a leading
        // offset, so its sign is switched for right-to-left.
        make.centerX().equalTo(m_nowValueLabel->anchors().centerX()).offset(rtl ? shift : -shift);
        make.width().lessThanOrEqualTo(m_nowValueLabel->anchors().width()).offset(-scaledToWidth(kPositionDetailHeader.nowCaptionNarrowing));
        make.top().equalTo(m_nowValueLabel->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.captionTop));
        make.bottom().lessThanOrEqualToSuperview().offset(-scaledToWidth(kPositionDetailHeader.captionBottom));
    });
    m_nowInfoButton->makeConstraints([nowLabel](kit::ConstraintMaker& make) {
        make.leading().equalTo(nowLabel->anchors().trailing()).offset(scaledToWidth(kPositionDetailHeader.iconGap));
        make.centerY().equalTo(nowLabel->anchors().centerY());
        make.width().equalTo(scaledToWidth(kPositionDetailHeader.iconSide));
        make.height().equalTo(scaledToWidth(kPositionDetailHeader.iconSide));
    });
    m_floatValueLabel->makeConstraints([column, line](kit::ConstraintMaker& make) {
        column(make);
        make.trailing().equalTo(line->anchors().trailing());
    });
    // This column is laid out inwards from its trailing edge, icon first and then the caption, the
    // reverse of the current price's column. The icon hangs from the figure, so it stays by the
    // first line when the caption wraps.
    m_floatInfoButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_floatValueLabel->anchors().trailing());
        make.top().equalTo(m_floatValueLabel->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.floatIconTop));
        make.width().equalTo(scaledToWidth(kPositionDetailHeader.iconSide));
        make.height().equalTo(scaledToWidth(kPositionDetailHeader.iconSide));
    });
    // The captions wrap within their columns (long translations) rather than run into the next.
    floatLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.width().lessThanOrEqualTo(m_floatValueLabel->anchors().width()).offset(-scaledToWidth(kPositionDetailHeader.floatCaptionNarrowing));
        make.trailing().equalTo(m_floatInfoButton->anchors().leading()).offset(-scaledToWidth(kPositionDetailHeader.iconGap));
        make.top().equalTo(m_floatValueLabel->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.captionTop));
        make.bottom().lessThanOrEqualToSuperview().offset(-scaledToWidth(kPositionDetailHeader.captionBottom));
    });
    // The dividers stand on the two edges of the middle column, which are also the inner edges of
    // its neighbours. They are tied to the card's top line and bottom, so they stretch when a
    // caption wraps.
    for (auto [view, leading] : {std::pair<kit::View*, bool>{leftLine, true}, {rightLine, false}})
        view->makeConstraints([this, line, leading](kit::ConstraintMaker& make) {
            make.top().equalTo(line->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.columnLineInset));
            make.bottom().equalToSuperview().offset(-scaledToWidth(kPositionDetailHeader.columnLineInset));
            make.width().equalTo(hairlineWidth());
            if (leading) make.leading().equalTo(m_nowValueLabel->anchors().leading());
            else make.trailing().equalTo(m_nowValueLabel->anchors().trailing());
        });

    auto* tap = new kit::TapGestureRecognizer;
    // The callbacks hold a guarded pointer that turns null once the card is destroyed, and each
    // checks it before touching the card.
    QPointer<BVPositionDetailInfoView> weak(this);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->openInstrument();
    });
    addGestureRecognizer(tap);
    m_nowInfoButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        // The heading and the explanation travel as query items of the route. The helper appends
        // them, so the localized texts are not pasted into the address by hand.
        const QString route = appendingQueryItems(QStringLiteral("bv://page/keywords"),
                                                  {{QStringLiteral("a"), sys::localized(QStringLiteral("说明"))},
                                                   {QStringLiteral("b"), sys::localized(QStringLiteral("持仓当前价格说明"))}});
        BVURLNavigator::shared().open(route, owningViewController(weak));
    });
    m_floatInfoButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->floatInfoButtonAction();
    });
}

// The explanation sheet is created without a parent, so the card deletes it here. If it was not
// created, the pointer is null and the delete does nothing.
BVPositionDetailInfoView::~BVPositionDetailInfoView() { delete m_netPLExplainVC.data(); }

void BVPositionDetailInfoView::layoutSubviews() {
    kit::View::layoutSubviews();
    // Runs after the base class has laid out the card, so the listener reads the new frame. The
    // header uses it to notice a card that has become too tall.
    if (laidOut) laidOut();
}

// Creates the sheet on first use. Both setNetPLModel() and the information button come through
// here, so values set before the sheet is first opened are already in it.
BVPLExplainViewController* BVPositionDetailInfoView::netPLExplainVC() {
    if (!m_netPLExplainVC) {
        m_netPLExplainVC = new BVPLExplainViewController;
        m_netPLExplainVC->titleStr = sys::localized(QStringLiteral("浮动净盈亏"));
    }
    return m_netPLExplainVC;
}

// Fills what belongs to the order itself and enables the instrument route. The net profit and its
// explanation are not touched; they need setNetProfitLoss() and setNetPLModel().
void BVPositionDetailInfoView::setPosition(const BVPSPositionItemModel& order) {
    m_futureId = order.futureId;
    m_productCode = order.productCode;
    m_hasOrder = true;
    m_stateView->setOrderType(order.orderType);
    m_leverView->setLeverage(order.multi);
    m_titleLabel->setText(order.futureName);
    m_effortLabel->setText(localizedDecimalText(order.nums) + order.tradeUnit);
    m_openValueLabel->setText(formattedText(order.price, int(order.priceDigits)));
    // Shows the price at which the position would close: the sell price for a buy, the buy price
    // for a sell. Later quotes replace it through setCurrentPrice().
    m_nowValueLabel->setText(formattedText(order.isBuy() ? order.sellPrice : order.buyPrice, int(order.priceDigits)));
}

void BVPositionDetailInfoView::setCurrentPrice(const QString& text) { m_nowValueLabel->setText(text); }

// Text and colour come from the same number through the same helpers as the profit row, so card
// and list agree on sign and colour.
void BVPositionDetailInfoView::setNetProfitLoss(double value) {
    m_floatValueLabel->setText(detailMoneyText(value));
    m_floatValueLabel->setTextColor(detailProfitColor(value));
}

void BVPositionDetailInfoView::setNetPLModel(const QList<BVPLExplainModel>& values) { netPLExplainVC()->reloadValues(values); }

// Returns an empty string until an order is set. The codes are percent-encoded because "&" or "="
// in one would otherwise split the query: "A&B" becomes "A%26B".
QString BVPositionDetailInfoView::instrumentRoute() const {
    if (!m_hasOrder) return {};
    return QStringLiteral("bv://trade/product/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(m_futureId))
           + QStringLiteral("&b=") + QString::fromUtf8(QUrl::toPercentEncoding(m_productCode));
}

// A tap before the first order does nothing.
void BVPositionDetailInfoView::openInstrument() {
    const QString route = instrumentRoute();
    if (route.isEmpty()) return;
    kit::ViewController* owner = owningViewController(this);
    // The page is opened from the navigation controller, so a card whose screen is not inside one
    // ignores the tap.
    if (!owner || !owner->navigationController()) return;
    BVURLNavigator::shared().open(route, owner->navigationController());
}

void BVPositionDetailInfoView::floatInfoButtonAction() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    BVPLExplainViewController* sheet = netPLExplainVC();
    // A second tap while the sheet is up ends here, so the one shared sheet is not presented
    // twice.
    if (sheet->presentingViewController()) return;
    presentPanModal(owner, sheet);
}

// Sets up the views and their layout first, then the chart's look and descriptor, and last the
// callbacks. The chart thus has its groups before setLineData() brings any bars.
BVPositionDetailHeaderView::BVPositionDetailHeaderView(QWidget* parent) : kit::View(parent) {
    m_isTimeShare = BVUserDefaults::integer(BVUserDefaultsKey::kLineIndex) == 1;
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_chartOptions = BVChartSetup::storedMainChartOptions();
    m_chartView = new ChartView;
    kit::View* kLineLine = infoHairline(GlobalPicker::themePositionsDivider());
    kit::View* topLine = infoHairline(GlobalPicker::themePositionsChartTopLine());
    m_buttonView = new BVPSPositionsButtonViewV2;
    kit::View* dividLine = infoHairline(GlobalPicker::themePositionsDivider());
    m_noDataView = new BVChartNoDataView;
    m_noDataView->setHidden(true);
    m_loadingView = new BVChartLoadingView;
    m_loadingView->setHidden(true);
    m_infoView = new BVPositionDetailInfoView;
    m_infoView->laidOut = [this] {
        // Reports growth beyond the header's present height; a card that became smaller is not
        // reported. Differences up to 0.25 are ignored: at a height of 500, 500.2 passes in
        // silence and 501 is reported.
        if (cardOutgrewHeader && contentHeight() > frame().height() + 0.25) cardOutgrewHeader();
    };
    // Later views lie above earlier ones, so the no-data and loading views cover the chart when
    // they are shown.
    for (kit::View* v : std::initializer_list<kit::View*>{m_chartView, kLineLine, topLine, m_buttonView, dividLine, m_noDataView,
                                                          m_loadingView, m_infoView})
        addSubview(v);
    m_chartView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kPositionDetailHeader.chartHeight));
    });
    kLineLine->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.bottom().equalTo(m_chartView->anchors().bottom());
        make.height().equalTo(hairlineWidth());
    });
    topLine->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(hairlineWidth());
    });
    m_buttonView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.height().equalTo(scaledToWidth(kPositionDetailHeader.buttonsHeight));
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_chartView->anchors().bottom()).offset(kDetailButtonsTop);
    });
    dividLine->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.bottom().equalTo(m_buttonView->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.buttonsDividerGap));
        make.height().equalTo(hairlineWidth());
    });
    m_noDataView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        // Ends above the period buttons, so another period can still be picked when this one has
        // no data.
        make.bottom().equalTo(m_buttonView->anchors().top());
    });
    m_loadingView->makeConstraints([dividLine](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        // Reaches down to the divider and so covers the period buttons as well while data is
        // loading.
        make.bottom().equalTo(dividLine->anchors().bottom());
    });
    m_infoView->makeConstraints([dividLine](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionDetailHeader.infoInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionDetailHeader.infoInset));
        // At scale 1 the chart ends at 278, the buttons run from 284 to 308, the divider ends at
        // 314 and the card starts at 324.
        make.top().equalTo(dividLine->anchors().bottom()).offset(scaledToWidth(kPositionDetailHeader.infoTop));
        // The low priority lets this edge yield while the header is still too short for the card.
        // The card then keeps its natural height, which contentHeight() measures.
        make.bottom().equalToSuperview().offset(-scaledToWidth(kPositionDetailHeader.infoBottom)).priority(kit::Priority::low);
    });

    kit::themeBackgroundColor(m_chartView, GlobalPicker::themeBackgroundPage());
    // This is a copy, so the changes take effect with the setConfiguration() call below. Starting
    // from the current configuration keeps the values that are not set here.
    BVChartConfiguration configuration = m_chartView->configuration();
    configuration.captionPadding = QMarginsF(0, 0, kDetailChartCaptionPadding, 0);
    configuration.style.upColor = BVTradeColorManager::shared().selfUpColor();
    configuration.style.downColor = BVTradeColorManager::shared().selfDownColor();
    // The grid is a fifth of the screen wide, and the right content inset below uses the same
    // fifth: at a width of 375 both are 75, one grid column left free beside the newest bar.
    configuration.gridInterval = {screenWidth() / 5, kDetailChartGridHeight};
    configuration.captionFont = appFont(scaledToWidth(kPositionDetailHeader.chartCaptionFont));
    m_chartView->setConfiguration(configuration);
    m_chartView->setContentInset(QMarginsF(0, 0, screenWidth() / 5, 0));
    reloadDescriptor();
    QPointer<BVPositionDetailHeaderView> weak(this);
    m_chartView->onWillDisplayRange = [weak](BarRange range) {
        // The empty check must come before front(), which needs at least one bar.
        if (!weak || weak->m_chartView->data().empty() || !weak->m_chartView->isAtLeadingEdge(range)) return;
        // Sends the start of the oldest loaded bar, the point from which older bars are wanted. It
        // goes out for each reported range that touches the leading edge; the answer comes back
        // through prependData().
        weak->loadMoreData.onNext(weak->m_chartView->data().front().start);
    };
    m_infoView->shareButton()->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->shareTrigger.onNext(rx::Unit());
    }).disposed(m_bag);
}

// Removes the callback before the header's own members go, so the chart cannot call into a header
// that is being torn down.
BVPositionDetailHeaderView::~BVPositionDetailHeaderView() { m_chartView->onWillDisplayRange = nullptr; }

// The groups read the open price and the time-share mode when they are built.
void BVPositionDetailHeaderView::reloadDescriptor() {
    BVChartSetup::State state;
    state.chartOptions = m_chartOptions;
    state.isTimeShare = m_isTimeShare;
    state.mainHeight = scaledToWidth(kPositionDetailHeader.mainChartHeight);
    state.pricePrecision = m_pricePrecision;
    // A long press shows the plain price tag, without the price-alert button.
    state.plainSelectedPrice = true;
    std::vector<AnyChartRenderer> renderers = BVChartSetup::makeMainChartRenderers(state);
    // The open price goes right after the price content, before the latest-price line and the two
    // selection overlays that end the list.
    auto openLine = std::make_shared<BVOpenPriceIndicator>(kOpenPriceLabelHeight, kOpenPriceLabelMinWidth, kOpenPriceLabelMaxWidth, m_openPrice);
    // The last three renderers keep their places: with 8 in the list the open price goes in at
    // index 5. With fewer than three it goes at the end, which also keeps the unsigned subtraction
    // from wrapping round.
    const size_t at = renderers.size() >= 3 ? renderers.size() - 3 : renderers.size();
    renderers.insert(renderers.begin() + std::ptrdiff_t(at), AnyChartRenderer(openLine));
    std::vector<ChartGroup> groups;
    // The list is moved into the group, so the insertion above has to come first and `renderers`
    // must not be used afterwards.
    groups.push_back(ChartGroup{scaledToWidth(kPositionDetailHeader.mainChartHeight), {kMainChartPaddingTop, kMainChartPaddingBottom}, std::move(renderers),
                                NumberFormatter::fixedFractionDigits(m_pricePrecision)});
    groups.push_back(ChartGroup{scaledToWidth(kPositionDetailHeader.timeAxisHeight), {0, 0}, makeTimeAxisChartGroup(), std::make_shared<NumberFormatter>()});
    m_chartView->setDescriptor(ChartDescriptor(0, std::move(groups)));
}

// The mode is read anew, since the stored line index may have changed since the last load. The
// descriptor is rebuilt before the bars go in, so they are drawn by the renderers of the right
// mode.
void BVPositionDetailHeaderView::setLineData(const QuoteList& bars) {
    m_isTimeShare = BVUserDefaults::integer(BVUserDefaultsKey::kLineIndex) == 1;
    reloadDescriptor();
    m_chartView->replaceData(bars);
}

// Adds older bars in front and leaves the descriptor alone, because the mode stays that of the
// bars already loaded.
void BVPositionDetailHeaderView::prependData(const QuoteList& bars) { m_chartView->prependData(bars); }

// Reads the card's frame, so the result is right once the card has been laid out; before that it
// reflects the old frame.
double BVPositionDetailHeaderView::contentHeight() const { return m_infoView->frame().bottom() + scaledToWidth(kPositionDetailHeader.infoBottom); }

void BVPositionDetailHeaderView::setNoData(bool noData) { m_noDataView->setHidden(!noData); }

void BVPositionDetailHeaderView::setLoading(bool loading) { m_loadingView->setHidden(!loading); }

void BVPositionDetailHeaderView::updateQuote(const BVMarketSocketModel& quote) {
    QPointer<BVPositionDetailHeaderView> weak(this);
    // The quote is copied and handled in a later pass of the header's event loop. It is therefore
    // merged with the bars present at that time, not with those at the time of the call.
    QMetaObject::invokeMethod(
        this, [weak, quote] {
            if (weak) weak->applyQuote(quote);
        },
        Qt::QueuedConnection);
}

// The quote's candle of the stored period continues the newest bar or opens a new one; a candle that
// starts before the newest bar is dropped, not merged.
void BVPositionDetailHeaderView::applyQuote(const BVMarketSocketModel& quote) {
    // A quote needs a newest bar to be merged with, so quotes that arrive before the history are
    // dropped.
    if (m_chartView->data().empty()) return;
    QString period = BVUserDefaults::string(BVUserDefaultsKey::kLinePeriod);
    // With no stored period the quote is cut into five-minute candles, which should match the bars
    // loaded in that case.
    if (period.isEmpty()) period = QStringLiteral("5m");
    const auto merged = BVCandleFeed::mergeLiveQuote(m_chartView->data().back(), quote, period, !m_isBuyPrice);
    if (!merged) return;
    // With five-minute bars and a newest one from 10:00, a quote at 10:03 replaces that bar and
    // one at 10:05 appends a new one.
    if (merged->appended) m_chartView->append(merged->bar);
    else m_chartView->replaceLast(merged->bar);
}

#include "moc_BVPositionDetailHeaderView.cpp"
