#include "trade/orderform/BVTradeSuccessViewController.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/device/BVSoundPlayer.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/settings/BVOneClickSetting.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "sys/EventPosting.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QPointer>
#include <QGuiApplication>

namespace {

struct TradeSuccessStyle {
    // The sheet
    double filledHeight = 658;       // a filled order's sheet, without the safe area
    double pendingHeight = 544;      // a pending order's sheet
    double headerHeight = 56;
    double iconSize = 34;
    double iconTitleGap = 10;
    double titleFontSize = Design::subtitleFont;
    double listBottomGap = 6;        // between the rows and the bottom bar
    // The bottom bar, above the safe area
    double barHeight = 96;
    double buttonTop = 10;
    double buttonHeight = Design::buttonHeight;
    double buttonFontSize = Design::bodyFont;
    double buttonGap = 8;            // each button's distance from the bar's centre
    double rememberTop = 10;         // the skip-details box under the buttons
    double rememberFontSize = Design::captionFont;
    // A row
    double sideInset = Design::sideInset; // the bar's and the rows' leading and trailing insets
    double rowPadding = 10;          // above and below a row's title
    double rowFontSize = Design::captionFont; // its title and value
    double valueGap = 4;             // between a value and the leverage tag or copy button before it
    double titleValueGap = 16;       // between a row's title and what stands at its right
    double leverHeight = 15;
    double copySize = 12;
    double copyTouchVertical = 6;    // the copy button's touch area beyond its icon
    double copyTouchHorizontal = 16;
};
constexpr TradeSuccessStyle kSuccess{};

// Unscaled: the buttons' corners and the outlined button's border.
constexpr double kSuccessButtonRadius = 10;
constexpr double kSuccessButtonBorder = 1;

QString successTitle(const char* key) { return sys::localized(QString::fromUtf8(key)) + QLatin1Char(':'); }

QString money(const QString& amount) { return QStringLiteral("$") + formattedDecimal(amount, 2, true); }

// What stands at a row's right keeps its width, 16 after the title where there is room; the title
// gives way first and wraps.
void keepBesideTitle(kit::Label* title, kit::View* right) {
    title->setContentHuggingPriority(kit::Priority::low, kit::Axis::Horizontal);
    title->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    right->setContentHuggingPriority(kit::Priority::high, kit::Axis::Horizontal);
    right->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    right->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalTo(title->anchors().trailing()).offset(scaledToWidth(kSuccess.titleValueGap)).priority(kit::Priority::medium);
    });
}

void keepWidth(kit::View* view) {
    view->setContentHuggingPriority(kit::Priority::high, kit::Axis::Horizontal);
    view->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
}

} // namespace

namespace BVTradeSuccessViewModel {

QList<BVTradeSuccessModel> rows(const BVTradeConfigModel& order) {
    const bool filled = order.buyType == QLatin1String("1");
    const QString unset = sys::localized(QStringLiteral("未设置"));
    // A filled order shows "0" as not set; a pending one only the empty text.
    const auto protection = [&](const QString& value) {
        if (value.isEmpty() || (filled && value == QLatin1String("0"))) return unset;
        return formattedDecimal(value, order.priceDigits, true);
    };
    QList<BVTradeSuccessModel> list{
        {successTitle("交易账户"), sys::localized(order.demoMode == QLatin1String("1") ? QStringLiteral("模拟账户") : QStringLiteral("真实账户"))},
        {successTitle("订单ID"), order.ordersn},
        {successTitle("创建时间"), timestampDateTimeText(order.createTime)},
    };
    if (filled) list.append({successTitle("开仓方式"), sys::localized(QStringLiteral("市价成交"))});
    list.append({successTitle("商品"), order.futureName});
    list.append({successTitle("方向"), order.multi + QLatin1Char(',')
                                          + sys::localized(order.orderType == QLatin1String("1") ? QStringLiteral("买入") : QStringLiteral("卖出"))});
    list.append({successTitle(filled ? "开仓价格" : "挂单价格"), formattedDecimal(order.price, order.priceDigits, true)});
    list.append({successTitle("交易数量"), localizedDecimalText(order.nums) + order.tradeUnit});
    list.append({successTitle("止盈"), protection(order.stopProfit)});
    list.append({successTitle("止损"), protection(order.stoploss)});
    list.append({successTitle("抵金券"), money(order.discount)});
    if (filled) {
        list.append({successTitle("保证金"), money(order.marginAmount)});
        list.append({successTitle("交易费"), money(order.tradingFee)});
    }
    return list;
}

} // namespace BVTradeSuccessViewModel

bool BVTradeSuccessViewController::filled() const { return model && model->buyType == QLatin1String("1"); }

BVPanModalFormHeight BVTradeSuccessViewController::longForm() const {
    return BVPanModalFormHeight::content(scaledToWidth(filled() ? kSuccess.filledHeight : kSuccess.pendingHeight));
}

void BVTradeSuccessViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_rows = model ? BVTradeSuccessViewModel::rows(*model) : QList<BVTradeSuccessModel>();
    kit::View* bottom = makeBottom();
    view()->addSubview(bottom);
    bottom->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(bottomSafeAreaInset() + scaledToWidth(kSuccess.barHeight));
    });
    m_list = new kit::ScrollView;
    // The sheet stands on the bottom bar, clear of the screen's safe areas: the rows start at its top.
    m_list->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    view()->addSubview(m_list);
    m_list->makeConstraints([bottom](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.bottom().equalTo(bottom->anchors().top()).offset(-scaledToWidth(kSuccess.listBottomGap));
    });
    // The rows' view is sized by viewDidLayoutSubviews: as wide as the list, as tall as its rows.
    auto* content = new kit::View;
    m_listContent = content;
    m_list->addSubview(content);
    kit::View* above = makeHeader();
    content->addSubview(above);
    above->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kSuccess.headerHeight));
    });
    for (const BVTradeSuccessModel& row : std::as_const(m_rows)) {
        kit::View* cell = makeRow(row);
        content->addSubview(cell);
        cell->makeConstraints([above](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.top().equalTo(above->anchors().bottom());
        });
        above = cell;
    }
    m_lastRow = above;
    BVSoundPlayer::shared().play(QStringLiteral("order_submit"), QStringLiteral("mp3"), 0, 1.0f);
}

// More rows than the sheet's room scroll: the list's content ends under the last row.
void BVTradeSuccessViewController::viewDidLayoutSubviews() {
    if (!m_list || !m_listContent || m_sizing) return;
    m_sizing = true;
    const double width = m_list->bounds().width();
    if (m_listContent->frame().width() != width) m_listContent->setFrame({0, 0, width, std::max(m_listContent->frame().height(), m_list->bounds().height())});
    m_listContent->layoutIfNeeded();
    const QSizeF size(width, m_lastRow->frame().bottom());
    if (m_listContent->frame().size() != size) m_listContent->setFrame({QPointF(), size});
    m_list->setContentSize(size);
    m_sizing = false;
}

kit::View* BVTradeSuccessViewController::makeHeader() {
    auto* header = new kit::View;
    auto* group = new kit::View;
    header->addSubview(group);
    group->makeConstraints([](kit::ConstraintMaker& make) { make.center().equalToSuperview(); });
    const bool buy = model && model->orderType == QLatin1String("1");
    const auto& colours = BVTradeColorManager::shared();
    auto* icon = new kit::ImageView(kit::Image::named(QStringLiteral("trade_secuess")).withTintColor(buy ? colours.selfUpColor() : colours.selfDownColor()));
    group->addSubview(icon);
    icon->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().top().bottom().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kSuccess.iconSize), scaledToWidth(kSuccess.iconSize)));
    });
    const QString title = sys::localized(filled() ? QStringLiteral("开仓成功") : QStringLiteral("挂单成功"));
    auto* tips = OrderFormStyle::addLabel(group, title, kSuccess.titleFontSize, kit::FontWeight::Medium);
    tips->makeConstraints([icon](kit::ConstraintMaker& make) {
        make.leading().equalTo(icon->anchors().trailing()).offset(scaledToWidth(kSuccess.iconTitleGap));
        make.trailing().centerY().equalToSuperview();
    });
    return header;
}

kit::View* BVTradeSuccessViewController::makeBottom() {
    auto* bar = new kit::View;
    const bool buy = model && model->orderType == QLatin1String("1");
    const auto& colours = BVTradeColorManager::shared();
    m_resume = new kit::Button(sys::localized(QStringLiteral("继续交易")));
    m_resume->setTitleColor(GlobalPicker::textOnAccent());
    m_resume->titleLabel()->setFont(appFont(scaledToWidth(kSuccess.buttonFontSize), kit::FontWeight::Medium));
    m_resume->setBackgroundColor(buy ? colours.selfUpColor() : colours.selfDownColor(), kit::StateNormal);
    m_see = new kit::Button(sys::localized(filled() ? QStringLiteral("查看持仓") : QStringLiteral("查看挂单")));
    m_see->setTitleColor(GlobalPicker::themeBlueColor());
    m_see->titleLabel()->setFont(appFont(scaledToWidth(kSuccess.buttonFontSize), kit::FontWeight::Medium));
    m_see->setBorderWidth(kSuccessButtonBorder);
    m_see->setBorderColor(GlobalPicker::themeBlueColor());
    for (kit::Button* button : {m_resume, m_see}) {
        button->setCornerRadius(kSuccessButtonRadius);
        button->setClipsToBounds(true);
        bar->addSubview(button);
    }
    m_resume->makeConstraints([bar](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kSuccess.buttonTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kSuccess.sideInset));
        make.trailing().equalTo(bar->anchors().centerX()).offset(-scaledToWidth(kSuccess.buttonGap));
        make.height().equalTo(scaledToWidth(kSuccess.buttonHeight));
    });
    m_see->makeConstraints([bar](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kSuccess.buttonTop));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kSuccess.sideInset));
        make.leading().equalTo(bar->anchors().centerX()).offset(scaledToWidth(kSuccess.buttonGap));
        make.height().equalTo(scaledToWidth(kSuccess.buttonHeight));
    });
    m_resume->addAction(kit::ControlEvent::TouchUpInside, [this] { resumeAction(); });
    m_see->addAction(kit::ControlEvent::TouchUpInside, [this] { seeAction(); });

    m_remember = new kit::Button(QStringLiteral(" ") + sys::localized(QStringLiteral("跳过订单详情")));
    m_remember->setImage(kit::Image::named(QStringLiteral("pwd_nol")));
    m_remember->setImage(kit::Image::named(QStringLiteral("pwd_sel")), kit::StateSelected);
    m_remember->setTitleColor(GlobalPicker::themeBlueColor());
    m_remember->titleLabel()->setFont(appFont(scaledToWidth(kSuccess.rememberFontSize)));
    m_remember->setSelected(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    bar->addSubview(m_remember);
    m_remember->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSuccess.sideInset));
        make.top().equalTo(m_resume->anchors().bottom()).offset(scaledToWidth(kSuccess.rememberTop));
    });
    // The box stores its new state at once; turning it on also explains what one-click trading does.
    m_remember->addAction(kit::ControlEvent::TouchUpInside, [this] {
        const bool on = !m_remember->isSelected();
        m_remember->setSelected(on);
        BVOneClickSetting::store(on);
        if (!on) return;
        appNavigator().open(appendingQueryItems(QStringLiteral("bv://page/keywords"),
                                                {{QStringLiteral("a"), sys::localized(QStringLiteral("快捷开仓"))},
                                                 {QStringLiteral("b"), sys::localized(QStringLiteral("快捷开仓描述"))}}),
                            this);
    });
    return bar;
}

kit::View* BVTradeSuccessViewController::makeRow(const BVTradeSuccessModel& row) {
    auto* cell = new kit::View;
    auto* title = OrderFormStyle::addLabel(cell, row.title, kSuccess.rowFontSize, kit::FontWeight::Regular, 0.6);
    title->setNumberOfLines(0);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSuccess.sideInset));
        make.top().equalToSuperview().offset(scaledToWidth(kSuccess.rowPadding));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kSuccess.rowPadding));
    });
    OrderFormStyle::addBottomHairline(cell);
    const QString unset = sys::localized(QStringLiteral("未设置"));
    if (row.title == successTitle("方向")) {
        const QStringList parts = row.value.split(QLatin1Char(','));
        auto* value = OrderFormStyle::addLabel(cell, parts.last(), kSuccess.rowFontSize);
        const auto& colours = BVTradeColorManager::shared();
        value->setTextColor(parts.last() == sys::localized(QStringLiteral("买入")) ? colours.selfUpColor() : colours.selfDownColor());
        value->makeConstraints([](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kSuccess.sideInset));
            make.centerY().equalToSuperview();
        });
        auto* lever = new BVPositionLeverView;
        lever->setLeverage(parts.first());
        cell->addSubview(lever);
        lever->makeConstraints([value](kit::ConstraintMaker& make) {
            make.trailing().equalTo(value->anchors().leading()).offset(-scaledToWidth(kSuccess.valueGap));
            make.height().equalTo(scaledToWidth(kSuccess.leverHeight));
            make.centerY().equalToSuperview();
        });
        keepWidth(value);
        keepBesideTitle(title, lever);
        return cell;
    }
    auto* value = OrderFormStyle::addLabel(cell, row.value, kSuccess.rowFontSize, kit::FontWeight::Regular, row.value == unset ? 0.5 : 1.0);
    if (row.title != successTitle("订单ID")) {
        value->makeConstraints([](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kSuccess.sideInset));
            make.centerY().equalToSuperview();
        });
        keepBesideTitle(title, value);
        return cell;
    }
    auto* copy = new kit::Button;
    copy->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(copy, QStringLiteral("tintColor"), [copy](int theme) { copy->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
    copy->setAlpha(Opacity::fadedIcon);
    copy->setHitAreaInsets({-scaledToWidth(kSuccess.copyTouchVertical), -scaledToWidth(kSuccess.copyTouchHorizontal), -scaledToWidth(kSuccess.copyTouchVertical), -scaledToWidth(kSuccess.copyTouchHorizontal)});
    cell->addSubview(copy);
    copy->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kSuccess.sideInset));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kSuccess.copySize), scaledToWidth(kSuccess.copySize)));
    });
    value->makeConstraints([copy](kit::ConstraintMaker& make) {
        make.trailing().equalTo(copy->anchors().leading()).offset(-scaledToWidth(kSuccess.valueGap));
        make.centerY().equalToSuperview();
    });
    keepBesideTitle(title, value);
    const QString number = row.value;
    copy->addAction(kit::ControlEvent::TouchUpInside, [number] {
        QGuiApplication::clipboard()->setText(number);
        BVProgressHUD::show(3, sys::localized(QStringLiteral("复制成功")));
    });
    return cell;
}

void BVTradeSuccessViewController::resumeAction() {
    const auto after = resumeBlock;
    dismiss(true);
    if (after) after();
}

void BVTradeSuccessViewController::seeAction() {
    const auto after = seeBlock;
    const int index = filled() ? 0 : 1;
    dismiss(true);
    if (after) after();
    BVPositionsStore::shared().positionIndex = index;
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::seePositionEntrustList, BVPositionsListPick{index});
}

#include "moc_BVTradeSuccessViewController.cpp"
