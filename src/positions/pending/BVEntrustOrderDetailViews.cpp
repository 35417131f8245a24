#include "positions/pending/BVEntrustOrderDetailViews.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "chart/host/BVCandleFeed.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVChartNewestInView.h"
#include "chart/host/BVChartNoDataView.h"
#include "chart/host/BVChartSetup.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/model/InstrumentReference.h"
#include "chart/model/KLineModelV2.h"
#include "chart/overlays/OrderPriceIndicator.h"
#include "chart/host/ChartSetup.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/view/ChartView.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVPSPositionsButtonViewV2.h"
#include "positions/pending/BVEntrustDeleteAlertView.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QUrl>
#include <algorithm>

namespace {

// Design lengths of the pending order's card, chart header and bottom bar, scaled to the screen width
// where used.
struct EntrustOrderDetailViewsStyle {
    // The chart header
    double chartHeight = 278;
    double mainChartHeight = 260;
    double stripHeight = 24;      // the period strip
    double dividerGap = 6;        // the divider under the strip
    double cardTop = 10;          // the card under the divider
    double cardInset = 16;        // the card from the header's sides
    double cardBottom = 6;
    // The bottom bar
    double buttonInset = 16;      // the buttons from the bar's sides
    double buttonGap = 8;         // each button from the bar's centre
    double buttonTop = 10;
    double buttonHeight = Design::buttonHeight;
    double buttonFont = Design::bodyFont;
};
constexpr EntrustOrderDetailViewsStyle kEntrustOrderDetailViews{};

// Design lengths of the detail's information card, scaled to the screen width where used.
struct PendingInfoCardStyle {
    double side = Design::sideInset; // the name, the badges and the hairline from the card's sides
    double titleTop = 10;
    double titleHeight = 20;
    double arrowGap = 6;          // the arrow after the name
    double arrowWidth = 7;
    double arrowHeight = 12;
    double spacerGap = 4;         // the spacer after the arrow, to 14 before the trailing edge
    double spacerTrailing = 14;
    double badgeTop = 4;          // the badges under the name
    double badgeHeight = 15;
    double badgeGap = 4;          // between the badges and before the lots
    double lineGap = 10;          // the hairline under the badges
    double valueTop = 14;         // the figures under the hairline
    double captionTop = 6;        // a caption under its figure
    double captionInset = 6;      // the pending price's caption inside its figure's edges
    double iconSide = 12;
    double iconGap = 4;           // the information icon after its caption
    double iconTrailing = 6;      // and before the caption box's end
    double infoButtonSide = 36;   // the icon's touch square, centred on it
    double dividerInset = 10;     // the column divider from the hairline and the card's bottom
};
constexpr PendingInfoCardStyle kPendingInfoCard{};

// Unscaled: the card's corner radius, the chart's caption padding, caption font and grid height, the
// pending price label's height and widths, the strip's gap under the chart, the card's least width,
// and the bottom buttons' border and corner radius.
constexpr double kPendingCardRadius = 14;
constexpr double kPendingChartCaptionPadding = 60;
constexpr double kPendingChartCaptionFont = 8;
constexpr double kPendingChartGridHeight = 60;
constexpr double kPriceLabelHeight = 14;
constexpr double kPriceLabelMinWidth = 36;
constexpr double kPriceLabelMaxWidth = 80;
constexpr double kPendingStripTop = 6;
constexpr double kPendingCardMinWidth = 200;
constexpr double kPendingBottomButtonBorder = 1;
constexpr double kPendingBottomButtonRadius = 10;

} // namespace

BVEntrustOrderDetailInfoView::BVEntrustOrderDetailInfoView(QWidget* parent) : BVEntrustOrderEditSynopsisView(parent) {
    setCornerRadius(kPendingCardRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    auto* tap = new kit::TapGestureRecognizer;
    QPointer<BVEntrustOrderDetailInfoView> weak(this);
    tap->addAction([weak](kit::GestureRecognizer* recognizer) {
        if (!weak || recognizer->state() != kit::GestureRecognizer::State::Ended || weak->m_route.isEmpty()) return;
        kit::ViewController* owner = owningViewController(weak);
        BVURLNavigator::shared().open(weak->m_route, owner ? owner->navigationController() : nullptr);
    });
    addGestureRecognizer(tap);
    m_infoImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_infoImageView->setTintColor(GlobalPicker::infoIconGrey());
    m_infoButton = new kit::Button;
    m_infoButton->setBackgroundColor(Qt::transparent);
    const kit::Image arrow = kit::Image::named(QStringLiteral("ps_detail_right"));
    m_rightImageView = new kit::ImageView(isInterfaceRightToLeft() ? arrow.horizontallyFlipped() : arrow);
    // The card's separators are a shade stronger than the summary's.
    kit::themeBackgroundColor(lineView(), GlobalPicker::themePositionsFigureDivider());
    kit::themeBackgroundColor(verticalLineView(), GlobalPicker::themePositionsFigureDivider());
    for (kit::Label* label : {nowValueLabel(), ballValueLabel(), ballLabel()}) label->setTextAlignment(kit::TextAlignment::Center);
    nowLabel()->setNumberOfLines(0);
    ballLabel()->setNumberOfLines(0);
    addSubview(m_rightImageView);
    addSubview(m_infoImageView);
    addSubview(m_infoButton);
    m_infoButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        if (kit::ViewController* owner = owningViewController(weak)) BVURLNavigator::shared().open(priceExplanationRoute(), owner);
    });
}

QString BVEntrustOrderDetailInfoView::priceExplanationRoute() {
    return appendingQueryItems(QStringLiteral("bv://page/keywords"), {{QStringLiteral("a"), sys::localized(QStringLiteral("说明"))},
                                                                      {QStringLiteral("b"), sys::localized(QStringLiteral("挂单当前价格说明"))}});
}

void BVEntrustOrderDetailInfoView::configure(const BVPSPositionItemModel& model) {
    BVEntrustOrderEditSynopsisView::configure(model);
    m_route = QStringLiteral("bv://trade/product/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(model.futureId)) +
              QStringLiteral("&b=") + QString::fromUtf8(QUrl::toPercentEncoding(model.productCode));
}

// The card's own layout over the summary's views: the first row (name, arrow), the badges and lots,
// a hairline, then two price columns about the centre, each caption under its figure.
void BVEntrustOrderDetailInfoView::layoutSubviews() {
    const PendingInfoCardStyle& k = kPendingInfoCard;
    const double width = bounds().width(), height = bounds().height();
    const BVOrderCardStyle::Placer place(width);
    const double side = scaledToWidth(k.side);
    // First row: the name gives way to the arrow and the spacer before the trailing edge.
    const double titleRoom = std::max(0.0, width - side - scaledToWidth(k.arrowGap) - scaledToWidth(k.arrowWidth) - scaledToWidth(k.spacerGap) - scaledToWidth(k.spacerTrailing));
    const double titleWidth = std::min(titleRoom, titleLabel()->intrinsicContentSize().width());
    const double titleTop = scaledToWidth(k.titleTop), titleHeight = scaledToWidth(k.titleHeight);
    place(titleLabel(), side, titleTop, titleWidth, titleHeight);
    place(m_rightImageView, side + titleWidth + scaledToWidth(k.arrowGap), titleTop + (titleHeight - scaledToWidth(k.arrowHeight)) / 2, scaledToWidth(k.arrowWidth),
          scaledToWidth(k.arrowHeight));
    // Badges and lots.
    const double badge = scaledToWidth(k.badgeHeight);
    const double badgeCenter = titleTop + titleHeight + scaledToWidth(k.badgeTop) + badge / 2;
    const double stateWidth = place.fit(stateView(), side, badgeCenter, badge);
    const double leverX = side + stateWidth + scaledToWidth(k.badgeGap);
    const double leverWidth = place.fit(leverView(), leverX, badgeCenter, badge);
    place.fit(effortLabel(), leverX + leverWidth + scaledToWidth(k.badgeGap), badgeCenter, badge);
    // The hairline and the two columns under it.
    const double lineY = badgeCenter + badge / 2 + scaledToWidth(k.lineGap);
    const double hair = BVOrderCardStyle::hairlineWidth();
    const double lineWidth = std::max(0.0, width - 2 * side);
    place(lineView(), side, lineY, lineWidth, hair);
    const double column = lineWidth / 2, centre = side + column;
    const double valueTop = lineY + hair + scaledToWidth(k.valueTop);
    const double nowHeight = nowValueLabel()->intrinsicContentSize().height();
    place(nowValueLabel(), side, valueTop, column, nowHeight);
    const double ballHeight = ballValueLabel()->intrinsicContentSize().height();
    place(ballValueLabel(), centre, valueTop, column, ballHeight);
    // The current price's caption with its icon, centred under the figure and no wider than it.
    const double iconSide = scaledToWidth(k.iconSide), iconRoom = scaledToWidth(k.iconGap) + iconSide + scaledToWidth(k.iconTrailing);
    const double captionWidth = std::min(nowLabel()->intrinsicContentSize().width(), std::max(0.0, column - iconRoom));
    const double captionHeight = nowLabel()->sizeThatFits({captionWidth, 1e6}).height();
    const double contentWidth = captionWidth + iconRoom;
    const double contentX = side + (column - contentWidth) / 2;
    const double captionTop = valueTop + nowHeight + scaledToWidth(k.captionTop);
    place(nowLabel(), contentX, captionTop, captionWidth, captionHeight);
    const double iconX = contentX + captionWidth + scaledToWidth(k.iconGap);
    const double iconY = captionTop + (captionHeight - iconSide) / 2;
    place(m_infoImageView, iconX, iconY, iconSide, iconSide);
    const double halfButton = scaledToWidth(k.infoButtonSide / 2);
    place(m_infoButton, iconX + iconSide / 2 - halfButton, iconY + iconSide / 2 - halfButton, 2 * halfButton, 2 * halfButton);
    // The pending price's caption, 6 inside its figure's edges.
    const double ballWidth = std::max(0.0, column - 2 * scaledToWidth(k.captionInset));
    place(ballLabel(), centre + scaledToWidth(k.captionInset), valueTop + ballHeight + scaledToWidth(k.captionTop), ballWidth,
          ballLabel()->sizeThatFits({ballWidth, 1e6}).height());
    // The divider between the columns, 10 from the hairline and from the card's bottom.
    const double dividerTop = lineY + hair + scaledToWidth(k.dividerInset);
    place(verticalLineView(), width / 2, dividerTop, hair, std::max(0.0, height - scaledToWidth(k.dividerInset) - dividerTop));
}

BVEntrustOrderDetailHeaderView::BVEntrustOrderDetailHeaderView(QWidget* parent)
    : kit::View(parent), m_chartView(new ChartView), m_kLineLineView(BVOrderCardStyle::hairline()),
      m_topLineView(new kit::View), m_buttonView(new BVPSPositionsButtonViewV2), m_dividLineView(BVOrderCardStyle::hairline()),
      m_noDataView(new BVChartNoDataView), m_loadingView(new BVChartLoadingView),
      m_infoView(new BVEntrustOrderDetailInfoView) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::themeBackgroundColor(m_chartView, GlobalPicker::themeBackgroundPage());
    kit::themeBackgroundColor(m_topLineView, GlobalPicker::themePositionsChartTopLine());
    for (kit::View* part : std::initializer_list<kit::View*>{m_chartView, m_kLineLineView, m_topLineView, m_buttonView, m_dividLineView,
                                                             m_noDataView, m_loadingView, m_infoView})
        addSubview(part);
    // Both covers stand until their binding targets first hide them.
    BVChartConfiguration configuration = m_chartView->configuration();
    configuration.captionPadding = QMarginsF(0, 0, kPendingChartCaptionPadding, 0);
    configuration.captionFont = appFont(kPendingChartCaptionFont);
    configuration.style.upColor = BVTradeColorManager::shared().selfUpColor();
    configuration.style.downColor = BVTradeColorManager::shared().selfDownColor();
    configuration.gridInterval = {screenWidth() / 5, kPendingChartGridHeight};
    m_chartView->setConfiguration(configuration);
    m_chartView->setContentInset(QMarginsF(0, 0, screenWidth() / 5, 0));
    QPointer<BVEntrustOrderDetailHeaderView> weak(this);
    m_chartView->onWillDisplayRange = [weak](BarRange range) {
        if (weak && weak->m_chartView->isAtLeadingEdge(range) && !weak->m_chartView->data().empty())
            weak->loadMoreData.onNext(weak->m_chartView->data().front().start);
    };
    m_isTimeShare = BVKLinePeriods::isTimeShare();
    m_chartOptions = BVChartSetup::storedMainChartOptions();
    rebuild();
}

BVEntrustOrderDetailHeaderView::~BVEntrustOrderDetailHeaderView() { m_chartView->onWillDisplayRange = nullptr; }

// The price pane with the pending-price line over the bars and indicators, and the time axis.
void BVEntrustOrderDetailHeaderView::rebuild() {
    BVChartSetup::State state;
    state.chartOptions = m_chartOptions;
    state.isTimeShare = m_isTimeShare;
    state.mainHeight = scaledToWidth(kEntrustOrderDetailViews.mainChartHeight);
    state.pricePrecision = priceDigits();
    // A long press shows the plain price tag, without the price-alert button.
    state.plainSelectedPrice = true;
    ChartGroup main = BVChartSetup::makeMainChartGroup(state);
    // The pending price goes right after the price content, before the latest-price line and the
    // two long-press overlays that end the list.
    const size_t at = main.charts.size() >= 3 ? main.charts.size() - 3 : main.charts.size();
    main.charts.insert(main.charts.begin() + std::ptrdiff_t(at),
                       AnyChartRenderer(std::make_shared<BVEntrustPriceIndicator>(kPriceLabelHeight, kPriceLabelMinWidth, kPriceLabelMaxWidth, m_openPrice)));
    std::vector<ChartGroup> groups;
    groups.push_back(std::move(main));
    groups.push_back(BVChartSetup::makeChartGroups(state).at(1));
    m_chartView->setDescriptor(ChartDescriptor(0, std::move(groups)));
}

void BVEntrustOrderDetailHeaderView::setOpenPrice(double price) {
    if (price == m_openPrice) return;
    m_openPrice = price;
    rebuild();
}

void BVEntrustOrderDetailHeaderView::replaceKLineData(const QuoteList& bars) {
    m_isTimeShare = BVKLinePeriods::isTimeShare();
    rebuild();
    m_chartView->replaceData(bars);
    m_noDataView->setHidden(!bars.empty());
}

void BVEntrustOrderDetailHeaderView::prependKLineData(const QuoteList& bars) { m_chartView->prependData(bars); }

void BVEntrustOrderDetailHeaderView::setOrderType(const QString& orderType) { m_isBuyPrice = orderType == QLatin1String("1"); }

// A quote within the newest bar updates it, one past its end opens a bar, an older one is dropped.
void BVEntrustOrderDetailHeaderView::applyLiveQuote(const BVMarketSocketModel& quote) {
    if (m_chartView->data().empty()) return;
    const auto merged = BVCandleFeed::mergeLiveQuote(m_chartView->data().back(), quote, BVKLinePeriods::storedPeriod(), m_isBuyPrice);
    if (!merged) return;
    if (merged->appended) m_chartView->append(merged->bar);
    else m_chartView->replaceLast(merged->bar);
}

void BVEntrustOrderDetailHeaderView::setLoading(bool loading) { m_loadingView->setHidden(!loading); }

void BVEntrustOrderDetailHeaderView::layoutSubviews() {
    const double width = bounds().width();
    const double chartHeight = scaledToWidth(kEntrustOrderDetailViews.chartHeight);
    m_chartView->setFrame({0, 0, width, chartHeight});
    m_kLineLineView->setFrame({0, chartHeight - BVOrderCardStyle::hairlineWidth(), width, BVOrderCardStyle::hairlineWidth()});
    m_topLineView->setFrame({0, 0, width, BVOrderCardStyle::hairlineWidth()});
    // The period strip under the chart; the no-data cover ends above it, so that another period
    // can still be chosen, and the loading cover spans both.
    const double stripTop = chartHeight + kPendingStripTop;
    m_buttonView->setFrame({0, stripTop, width, scaledToWidth(kEntrustOrderDetailViews.stripHeight)});
    const double dividerBottom = stripTop + scaledToWidth(kEntrustOrderDetailViews.stripHeight) + scaledToWidth(kEntrustOrderDetailViews.dividerGap);
    m_dividLineView->setFrame({0, dividerBottom - BVOrderCardStyle::hairlineWidth(), width, BVOrderCardStyle::hairlineWidth()});
    m_noDataView->setFrame({0, 0, width, stripTop});
    m_loadingView->setFrame({0, 0, width, dividerBottom});
    const double infoTop = dividerBottom + scaledToWidth(kEntrustOrderDetailViews.cardTop);
    m_infoView->setFrame({scaledToWidth(kEntrustOrderDetailViews.cardInset), infoTop, std::max(kPendingCardMinWidth, width - scaledToWidth(2 * kEntrustOrderDetailViews.cardInset)),
                         std::max(0.0, bounds().height() - infoTop - scaledToWidth(kEntrustOrderDetailViews.cardBottom))});
    keepNewestBarInView(*m_chartView, m_laidOutChartWidth);
}

BVEntrustOrderDetailBottomView::BVEntrustOrderDetailBottomView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    const auto outlined = [](const char* text) {
        auto* button = new kit::Button(sys::localized(QString::fromUtf8(text)));
        button->setTitleColor(GlobalPicker::themeBlueColor());
        button->titleLabel()->setFont(appFont(scaledToWidth(kEntrustOrderDetailViews.buttonFont), kit::FontWeight::Medium));
        button->setBorderColor(GlobalPicker::themeBlueColor());
        button->setBorderWidth(kPendingBottomButtonBorder);
        button->setCornerRadius(kPendingBottomButtonRadius);
        button->setClipsToBounds(true);
        return button;
    };
    m_editButton = outlined("修改");
    m_deleteButton = outlined("撤销");
    addSubview(m_editButton);
    addSubview(m_deleteButton);
    m_deleteButton->addAction(kit::ControlEvent::TouchUpInside, [this] { deleteButtonAction(); });
}

void BVEntrustOrderDetailBottomView::deleteButtonAction() {
    QPointer<BVEntrustOrderDetailBottomView> weak(this);
    BVAlertView::showAlert(new BVEntrustDeleteAlertView(title, [weak] {
        if (weak) weak->deleteTrigger.onNext(rx::Unit());
    }));
}

void BVEntrustOrderDetailBottomView::layoutSubviews() {
    const double inset = scaledToWidth(kEntrustOrderDetailViews.buttonInset);
    const double gap = scaledToWidth(kEntrustOrderDetailViews.buttonGap);
    const double centre = bounds().width() / 2;
    const double half = std::max(0.0, centre - inset - gap);
    const BVOrderCardStyle::Placer place(bounds().width());
    place(m_editButton, inset, scaledToWidth(kEntrustOrderDetailViews.buttonTop), half, scaledToWidth(kEntrustOrderDetailViews.buttonHeight));
    place(m_deleteButton, centre + gap, scaledToWidth(kEntrustOrderDetailViews.buttonTop), half, scaledToWidth(kEntrustOrderDetailViews.buttonHeight));
}

#include "moc_BVEntrustOrderDetailViews.cpp"
