#include "positions/history/BVPSHistoryDetailContentView.h"

#include "base/display/RightToLeft.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/button/BVShareButton.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ImageView.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"

using BVOrderCardStyle::cs;

namespace BVHistoryCard {

QString instrumentRoute(const std::optional<std::pair<QString, QString>>& pushInfo) {
    if (!pushInfo) return {};
    return QStringLiteral("bv://trade/product/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(pushInfo->first)) +
           QStringLiteral("&b=") + QString::fromUtf8(QUrl::toPercentEncoding(pushInfo->second));
}

void openInstrumentOnTap(kit::View* card, std::function<QString()> route) {
    auto* tap = new kit::TapGestureRecognizer;
    QPointer<kit::View> weak(card);
    tap->addAction([weak, route = std::move(route)](kit::GestureRecognizer*) {
        if (!weak) return;
        const QString target = route();
        kit::ViewController* owner = owningViewController(weak);
        if (target.isEmpty() || !owner || !owner->navigationController()) return;
        BVURLNavigator::shared().open(target, owner->navigationController());
    });
    card->addGestureRecognizer(tap);
}

kit::ImageView* chevron() {
    kit::Image arrow = kit::Image::named(QStringLiteral("ps_detail_right"));
    if (isInterfaceRightToLeft()) arrow = arrow.horizontallyFlipped();
    return new kit::ImageView(arrow);
}

void styleCard(kit::View* card) {
    card->setCornerRadius(14);
    card->setClipsToBounds(true);
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
}

double labelHeight(kit::Label* label, double width) { return std::ceil(label->sizeThatFits({std::max(1.0, width), 10000}).height()); }

} // namespace BVHistoryCard

BVPSHistoryDetailContentView::BVPSHistoryDetailContentView(QWidget* parent) : kit::View(parent) {
    BVHistoryCard::styleCard(this);
    m_titleLabel = BVOrderCardStyle::label(14, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_rightImageView = BVHistoryCard::chevron();
    m_shareButton = makeShareButton();
    m_shareButton->setHitAreaInsets({-cs(10), -cs(16), -cs(16), -cs(14)});
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = BVOrderCardStyle::label(10, kit::FontWeight::Regular, GlobalPicker::themePositionsHint());
    m_lineView = BVOrderCardStyle::hairline();
    for (kit::View*& line : m_columnLines) line = BVOrderCardStyle::hairline();
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_rightImageView, m_shareButton, m_stateView, m_leverView,
                                                             m_effortLabel, m_lineView, m_columnLines[0], m_columnLines[1]})
        addSubview(view);
    const char* captions[3] = {"开仓价格", "平仓价格", "平仓净盈亏"};
    for (int i = 0; i < 3; ++i) {
        m_captions[i] = BVOrderCardStyle::label(11, kit::FontWeight::Regular, GlobalPicker::themePositionsSoftTitle());
        m_captions[i]->setNumberOfLines(0);
        m_captions[i]->setText(sys::localized(QString::fromUtf8(captions[i])));
        m_values[i] = BVOrderCardStyle::label(13, kit::FontWeight::Semibold, GlobalPicker::themeTextPrimary());
        addSubview(m_captions[i]);
        addSubview(m_values[i]);
    }
    m_infoImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_infoImageView->setTintColor(GlobalPicker::inactiveGrey());
    m_infoButton = new kit::Button;
    m_infoButton->setBackgroundColor(Qt::transparent);
    addSubview(m_infoImageView);
    addSubview(m_infoButton);
    QPointer<BVPSHistoryDetailContentView> weak(this);
    m_infoButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->presentNetPLExplain();
    });
    BVHistoryCard::openInstrumentOnTap(this, [weak] { return weak ? weak->instrumentRoute() : QString(); });
}

BVPSHistoryDetailContentView::~BVPSHistoryDetailContentView() = default;

QString BVPSHistoryDetailContentView::floatValueText(const QString& ykprice) {
    const auto value = strictDouble(ykprice);
    return (value && *value > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + formattedDecimal(ykprice, 2, true);
}

void BVPSHistoryDetailContentView::configure(const BVPSPositionItemModel& model) {
    m_pushInfo = std::make_pair(model.qhid, model.prono);
    m_titleLabel->setText(model.qhname);
    m_effortLabel->setText(localizedDecimalText(model.nums) + QLatin1Char(' ') + model.tradeUnit);
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_values[0]->setText(formattedText(model.price, int(model.priceDigits)));
    m_values[1]->setText(formattedText(model.saleprice, int(model.priceDigits)));
    m_values[2]->setText(floatValueText(model.ykprice));
    const auto profit = strictDouble(model.ykprice);
    m_values[2]->setTextColor(profit ? detailProfitColor(*profit) : GlobalPicker::unchangedGrey());
    setNeedsLayout();
}

QString BVPSHistoryDetailContentView::instrumentRoute() const { return BVHistoryCard::instrumentRoute(m_pushInfo); }

void BVPSHistoryDetailContentView::presentNetPLExplain() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVPLExplainViewController;
    sheet->titleStr = sys::localized(QStringLiteral("平仓净盈亏"));
    sheet->reloadValues(values);
    presentPanModal(owner, sheet);
}

double BVPSHistoryDetailContentView::heightForWidth(double width) const {
    const double column = (width - cs(32)) / 3;
    double captions = 0;
    for (int i = 0; i < 2; ++i) captions = std::max(captions, BVHistoryCard::labelHeight(m_captions[i], column - cs(6)));
    captions = std::max(captions, BVHistoryCard::labelHeight(m_captions[2], column - cs(6) - cs(16)));
    const double lineY = cs(10) + cs(20) + cs(4) + cs(15) + cs(10);
    return lineY + cs(14) + cs(18) + cs(6) + captions + cs(14);
}

void BVPSHistoryDetailContentView::layoutSubviews() {
    const double width = bounds().width();
    const BVOrderCardStyle::Placer place(width);
    const double shareX = width - cs(14) - cs(16);
    const double titleWidth = std::min(m_titleLabel->intrinsicContentSize().width(), shareX - cs(8) - cs(7) - cs(6) - cs(16));
    place(m_titleLabel, cs(16), cs(10), std::max(0.0, titleWidth), cs(20));
    place(m_rightImageView, cs(16) + titleWidth + cs(6), cs(20) - cs(6), cs(7), cs(12));
    place(m_shareButton, shareX, cs(30) + cs(2) - cs(8), cs(16), cs(16));
    const double badgeCenter = cs(10) + cs(20) + cs(4) + cs(7.5);
    const double stateWidth = place.fit(m_stateView, cs(16), badgeCenter, cs(15));
    const double leverWidth = place.fit(m_leverView, cs(16) + stateWidth + cs(4), badgeCenter, cs(15));
    place.fit(m_effortLabel, cs(16) + stateWidth + cs(4) + leverWidth + cs(4), badgeCenter, cs(15));
    const double lineY = badgeCenter + cs(7.5) + cs(10);
    const double lineWidth = std::max(0.0, width - cs(32));
    place(m_lineView, cs(16), lineY, lineWidth, BVOrderCardStyle::hairlineWidth());
    const double column = lineWidth / 3;
    const double valuesY = lineY + cs(14), captionsY = valuesY + cs(18) + cs(6);
    const double bottom = bounds().height() - cs(10);
    for (int i = 0; i < 2; ++i)
        place(m_columnLines[i], cs(16) + column * (i + 1), lineY + cs(10), BVOrderCardStyle::hairlineWidth(), std::max(0.0, bottom - lineY - cs(10)));
    // Opening price at the start, closing price in the middle, the result at the end.
    place(m_values[0], cs(16), valuesY, column, cs(18));
    place(m_captions[0], cs(16), captionsY, column - cs(6), BVHistoryCard::labelHeight(m_captions[0], column - cs(6)));
    place(m_values[1], cs(16) + column, valuesY, column, cs(18));
    m_values[1]->setTextAlignment(kit::TextAlignment::Center);
    m_captions[1]->setTextAlignment(kit::TextAlignment::Center);
    place(m_captions[1], cs(16) + column + cs(6), captionsY, column - cs(12), BVHistoryCard::labelHeight(m_captions[1], column - cs(12)));
    const bool rtl = place.rightToLeft;
    const auto trailing = rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right;
    m_values[2]->setTextAlignment(trailing);
    m_captions[2]->setTextAlignment(trailing);
    place(m_values[2], cs(16) + 2 * column, valuesY, column, cs(18));
    const double infoWidth = cs(12) + cs(4);
    const double captionWidth = std::min(m_captions[2]->intrinsicContentSize().width(), column - cs(6) - infoWidth);
    const double captionHeight = BVHistoryCard::labelHeight(m_captions[2], captionWidth);
    const double end = cs(16) + lineWidth;
    place(m_captions[2], end - infoWidth - captionWidth, captionsY, captionWidth, captionHeight);
    place(m_infoImageView, end - cs(12), captionsY + (captionHeight - cs(12)) / 2, cs(12), cs(12));
    place(m_infoButton, end - cs(6) - cs(18), captionsY + captionHeight / 2 - cs(18), cs(36), cs(36));
}

#include "moc_BVPSHistoryDetailContentView.cpp"
