#include "positions/share/BVOrderShareContentView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "positions/share/BVShareLineChartView.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <cmath>

namespace {

// Design lengths of the share card, scaled to the screen width where used.
struct OrderShareContentStyle {
    double inset = 16;          // the chart and the title from the card's sides
    double chartTop = 50;
    double chartHeight = 120;
    double titleGap = 16;       // between the chart and the title
    double titleFont = Design::titleFont;
    double orderTitleFont = Design::subtitleFont;
    double valueFont = 24;
    double demoFont = 10;
    double badgeHeight = 15;    // the badge row's side, leverage and demo tags
    double badgeGap = 4;        // between the row's parts
    double demoPadding = 3;     // the demo tag's text from its sides
    double rowShift = 5;        // the row's centre moved towards the end on a real order
    double rowGap = 10;         // under the title, and under the badge row
};
constexpr OrderShareContentStyle kOrderShareContent{};

// Unscaled: the demo tag's corner radius, and the height the labels are measured in.
constexpr double kShareDemoRadius = 2;
constexpr double kShareMeasureHeight = 1000;

kit::Label* shareLabel(double size, kit::FontWeight weight) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

} // namespace

QString BVOrderShareContentView::amountText(double profit) {
    return QStringLiteral("USD ") + (profit > 0 ? QStringLiteral("+") : QString()) +
           formattedDecimal(QString::number(profit, 'f', 6), 2, true);
}

QString BVOrderShareContentView::percentText(double profit, double margin) {
    if (!(margin > 0)) return QStringLiteral("--%");
    const double printed = profit / margin * 100;
    const double magnitude = std::abs(printed);
    int decimals = 2;
    if (magnitude != 0 && magnitude < 0.01) {
        decimals = 3;
        for (double limit = 0.001; decimals < 8 && magnitude < limit; limit /= 10) ++decimals;
    }
    return (printed < 0 ? QStringLiteral("-") : QStringLiteral("+")) + formattedText(magnitude, decimals) + QStringLiteral("%");
}

BVOrderShareContentView::BVOrderShareContentView(const BVPSPositionItemModel& model, const std::vector<double>& lineData,
                                                 std::optional<double> pl, std::optional<double> closePrice, QWidget* parent)
    : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    const double profit = pl ? *pl : strictDouble(model.ykprice).value_or(0);
    m_inProfit = profit > 0;
    m_percent = percentText(profit, strictDouble(model.marginAmount).value_or(0));
    m_amount = amountText(profit);

    m_lineChartView = new BVShareLineChartView;
    m_titleLabel = shareLabel(kOrderShareContent.titleFont, kit::FontWeight::Semibold);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setText(model.futureName);
    m_bgView = new kit::View;
    m_orderTitle = shareLabel(kOrderShareContent.orderTitleFont, kit::FontWeight::Regular);
    kit::themeTextColor(m_orderTitle, GlobalPicker::themeTextSecondary());
    const char* title = pl ? (m_inProfit ? "当前订单盈利" : "当前订单亏损") : (m_inProfit ? "订单盈利" : "订单亏损");
    m_orderTitle->setText(sys::localized(QString::fromUtf8(title)));
    m_stateView = new BVPositionTypeStateView;
    m_stateView->setOrderType(model.orderType);
    m_leverView = new BVPositionLeverView;
    m_leverView->setLeverage(model.multi);
    m_demoView = new kit::View;
    m_demoView->setBackgroundColor(GlobalPicker::demoPurple());
    m_demoView->setCornerRadius(kShareDemoRadius);
    m_demoView->setClipsToBounds(true);
    m_demoLabel = new kit::Label;
    m_demoLabel->setFont(appFont(scaledToWidth(kOrderShareContent.demoFont)));
    m_demoLabel->setTextColor(GlobalPicker::textOnAccent());
    m_demoLabel->setTextAlignment(kit::TextAlignment::Center);
    const bool demo = model.demoMode == QLatin1String("1");
    m_demoLabel->setText(demo ? sys::localized(QStringLiteral("模拟")) : QString());
    m_demoView->setHidden(!demo);
    m_shiftRow = model.demoMode == QLatin1String("0");
    m_demoView->addSubview(m_demoLabel);
    for (kit::View* v : std::initializer_list<kit::View*>{m_orderTitle, m_stateView, m_leverView, m_demoView}) m_bgView->addSubview(v);
    m_valueLabel = shareLabel(kOrderShareContent.valueFont, kit::FontWeight::Semibold);
    m_valueLabel->setTextAlignment(kit::TextAlignment::Center);
    m_valueLabel->setText(m_amount);
    m_valueLabel->setTextColor(m_inProfit ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor());
    for (kit::View* v : std::initializer_list<kit::View*>{m_lineChartView, m_titleLabel, m_bgView, m_valueLabel}) addSubview(v);

    m_lineChartView->configure(lineData, m_inProfit, int(model.priceDigits), model.createTime, closePrice ? *closePrice : model.saleprice,
                               model.price);
}

BVOrderShareContentView::~BVOrderShareContentView() = default;

void BVOrderShareContentView::layoutSubviews() {
    const double width = bounds().width();
    const double s = scaledToWidth(1);
    const QMarginsF margin = BVShareLineChartView::plotInsets();
    const double inset = kOrderShareContent.inset * s;
    m_lineChartView->setFrame(
        QRectF(inset, kOrderShareContent.chartTop * s, std::max(0.0, width - 2 * kOrderShareContent.inset * s), kOrderShareContent.chartHeight * s).marginsAdded(margin));
    const double titleTop = (kOrderShareContent.chartTop + kOrderShareContent.chartHeight + kOrderShareContent.titleGap) * s;
    const double titleH = std::ceil(m_titleLabel->sizeThatFits({width, kShareMeasureHeight}).height());
    m_titleLabel->setFrame(QRectF(inset, titleTop, std::max(0.0, width - 2 * kOrderShareContent.inset * s), titleH));

    // The badge row: title, side, leverage and (on a demo order) the demo tag, sized by content.
    const double badge = kOrderShareContent.badgeHeight * s;
    const double gap = kOrderShareContent.badgeGap * s;
    const double demoPadding = kOrderShareContent.demoPadding * s;
    const QSizeF titleSize = m_orderTitle->intrinsicContentSize();
    const double rowHeight = std::max(titleSize.height(), badge);
    const double stateWidth = m_stateView->intrinsicContentSize().width();
    const double leverWidth = m_leverView->intrinsicContentSize().width();
    const double demoWidth = m_demoView->isHidden() ? 0 : m_demoLabel->intrinsicContentSize().width() + 2 * kOrderShareContent.demoPadding * s;
    double rowWidth = titleSize.width() + gap + stateWidth + gap + leverWidth;
    if (!m_demoView->isHidden()) rowWidth += gap + demoWidth;
    const kit::LeadingPlacer inRow{rowWidth, isRightToLeft()};
    const auto placeInRow = [&](kit::View* v, double x, double w, double h) { inRow(v, x, (rowHeight - h) / 2, w, h); };
    double x = 0;
    placeInRow(m_orderTitle, x, titleSize.width(), titleSize.height());
    x += titleSize.width() + gap;
    placeInRow(m_stateView, x, stateWidth, badge);
    x += stateWidth + gap;
    placeInRow(m_leverView, x, leverWidth, badge);
    x += leverWidth + gap;
    placeInRow(m_demoView, x, demoWidth, badge);
    m_demoLabel->setFrame(QRectF(demoPadding, 0, std::max(0.0, demoWidth - 2 * kOrderShareContent.demoPadding * s), badge));
    const double rowCentre = width / 2 + (m_shiftRow ? kOrderShareContent.rowShift * s : 0);
    const double rowTop = titleTop + titleH + kOrderShareContent.rowGap * s;
    m_bgView->setFrame(QRectF(rowCentre - rowWidth / 2, rowTop, rowWidth, rowHeight));

    const double valueTop = rowTop + rowHeight + kOrderShareContent.rowGap * s;
    m_valueLabel->setFrame(QRectF(0, valueTop, width, std::ceil(m_valueLabel->sizeThatFits({width, kShareMeasureHeight}).height())));
}

#include "moc_BVOrderShareContentView.cpp"
