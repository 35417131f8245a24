#include "positions/detail/BVPSPositionsEditViewController.h"
#include "base/model/ActivityIndicator.h"

#include "base/display/DesignValues.h"
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "positions/detail/BVEntrustEditNavigationBar.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "positions/detail/BVPSPositionsEditViewModel.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "positions/closing/BVPositionDeliveredViewController.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "positions/detail/BVPositionDetailFigures.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "base/orderform/BVTradeTakeProfitView.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the order's summary and of the screen, scaled to the screen width where used.
struct PositionsEditStyle {
    // The summary: the name, its badges and lots, a divider, then three columns of a value over its caption.
    double side = 32;          // the summary's content from the screen's sides
    double titleTop = 10;
    double titleFont = Design::bodyFont;
    double badgeGap = 4;       // the badges under the name and after each other
    double badgeHeight = 15;
    double effortFont = 10;
    double lineGap = 6;        // the divider under the badges
    double columnsTop = 20;    // the values under the divider; the column lines' inset from top and bottom
    double valueFont = 13;
    double captionFont = Design::captionFont;
    double captionGap = 6;     // a caption under its value, and short of its trailing edge
    double bottom = 24;        // under the captions
    // The screen: the protection blocks under the summary, the save button at the bottom.
    double blockHeight = 50;   // a protection block while closed
    double openBlock = 190;    // a protection block that a price opens
    double shadeHeight = 60;   // the summary's colour behind the panel's rounded top
    double panelHeight = 1000; // the rounded panel behind the blocks, well past the content
    double blocksTop = 10;     // the blocks under the summary
    double blocksMinimum = 146; // the content's least height above the blocks
    double buttonSide = 22;
    double buttonGap = 8;      // above the safe area, and between the page and the button
    double buttonHeight = Design::buttonHeight;
    double buttonFont = Design::bodyFont;
};
constexpr PositionsEditStyle kPositionsEdit;
// Not scaled: the corners and the panel's shadow.
constexpr double kPositionsEditButtonCorner = 12;
constexpr double kPositionsEditBlocksCorner = 16;
constexpr QPointF kPositionsEditPanelShadowOffset{0, -2};
constexpr double kPositionsEditPanelShadowRadius = 20;
constexpr std::chrono::milliseconds kPositionsEditSavedToastDelay{100};

kit::Label* synopsisLabel(double size, kit::FontWeight weight, double alpha = 1) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    return label;
}

kit::View* synopsisHairline() {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themePositionsDivider());
    return line;
}

} // namespace

BVPositionsEditSynopsisView::BVPositionsEditSynopsisView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    const bool rtl = isInterfaceRightToLeft();
    const PositionsEditStyle& s = kPositionsEdit;
    m_titleLabel = synopsisLabel(s.titleFont, kit::FontWeight::Medium);
    m_titleLabel->setText(QStringLiteral("--"));
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = synopsisLabel(s.effortFont, kit::FontWeight::Regular, 0.5);
    kit::View* line = synopsisHairline();
    kit::View* leftLine = synopsisHairline();
    kit::View* rightLine = synopsisHairline();
    m_openValueLabel = synopsisLabel(s.valueFont, kit::FontWeight::Semibold);
    kit::Label* openLabel = synopsisLabel(s.captionFont, kit::FontWeight::Regular, 0.9);
    openLabel->setText(sys::localized(QStringLiteral("开仓价格")));
    openLabel->setNumberOfLines(0);
    m_nowValueLabel = synopsisLabel(s.valueFont, kit::FontWeight::Semibold);
    m_nowValueLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::Label* nowLabel = synopsisLabel(s.captionFont, kit::FontWeight::Regular, 0.9);
    nowLabel->setText(sys::localized(QStringLiteral("当前价格")));
    nowLabel->setNumberOfLines(0);
    nowLabel->setTextAlignment(kit::TextAlignment::Center);
    m_floatValueLabel = new kit::Label;
    m_floatValueLabel->setFont(appFont(scaledToWidth(s.valueFont), kit::FontWeight::Semibold));
    m_floatValueLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    m_floatValueLabel->setTextAlignment(rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    kit::Label* floatLabel = synopsisLabel(s.captionFont, kit::FontWeight::Regular, 0.9);
    floatLabel->setText(sys::localized(QStringLiteral("浮动盈亏")));
    floatLabel->setNumberOfLines(0);
    floatLabel->setTextAlignment(rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    m_captions = {openLabel, nowLabel, floatLabel};
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_stateView, m_leverView, m_effortLabel, line, m_openValueLabel,
                                                          openLabel, m_nowValueLabel, nowLabel, m_floatValueLabel, floatLabel,
                                                          leftLine, rightLine})
        addSubview(v);
    m_titleLabel->makeConstraints([&s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.top().equalToSuperview().offset(scaledToWidth(s.titleTop));
    });
    m_stateView->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(s.badgeGap));
        make.height().equalTo(scaledToWidth(s.badgeHeight));
    });
    m_leverView->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_stateView->anchors().trailing()).offset(scaledToWidth(s.badgeGap));
        make.centerY().equalTo(m_stateView->anchors().centerY());
        make.height().equalTo(scaledToWidth(s.badgeHeight));
    });
    m_effortLabel->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_leverView->anchors().trailing()).offset(scaledToWidth(s.badgeGap));
        make.centerY().equalTo(m_leverView->anchors().centerY());
    });
    line->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
        make.top().equalTo(m_stateView->anchors().bottom()).offset(scaledToWidth(s.lineGap));
        make.height().equalTo(hairlineWidth());
    });
    const auto column = [line, &s](kit::ConstraintMaker& make) {
        make.width().equalTo(line->anchors().width()).multipliedBy(1.0 / 3);
        make.top().equalTo(line->anchors().bottom()).offset(scaledToWidth(s.columnsTop));
    };
    m_openValueLabel->makeConstraints([column, &s](kit::ConstraintMaker& make) {
        column(make);
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
    });
    m_nowValueLabel->makeConstraints([column](kit::ConstraintMaker& make) {
        column(make);
        make.centerX().equalToSuperview();
    });
    m_floatValueLabel->makeConstraints([column, &s](kit::ConstraintMaker& make) {
        column(make);
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
    });
    for (auto [caption, value] : {std::pair<kit::Label*, kit::Label*>{openLabel, m_openValueLabel}, {nowLabel, m_nowValueLabel}})
        caption->makeConstraints([value, &s](kit::ConstraintMaker& make) {
            make.leading().equalTo(value->anchors().leading());
            make.trailing().equalTo(value->anchors().trailing()).offset(-scaledToWidth(s.captionGap));
            make.top().equalTo(value->anchors().bottom()).offset(scaledToWidth(s.captionGap));
        });
    // The profit's caption keeps the full column, its trailing edge with the value's.
    floatLabel->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_floatValueLabel->anchors().leading());
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
        make.top().equalTo(m_openValueLabel->anchors().bottom()).offset(scaledToWidth(s.captionGap));
    });
    for (auto [view, leading] : {std::pair<kit::View*, bool>{leftLine, true}, {rightLine, false}})
        view->makeConstraints([this, line, leading, &s](kit::ConstraintMaker& make) {
            make.top().equalTo(line->anchors().bottom()).offset(scaledToWidth(s.columnsTop));
            make.bottom().equalToSuperview().offset(-scaledToWidth(s.columnsTop));
            make.width().equalTo(hairlineWidth());
            if (leading) make.leading().equalTo(m_nowValueLabel->anchors().leading());
            else make.trailing().equalTo(m_nowValueLabel->anchors().trailing());
        });
}

double BVPositionsEditSynopsisView::preferredHeight(double width) const {
    const PositionsEditStyle& s = kPositionsEdit;
    // Each caption is a third of the hairline's width, the first two short of their column's trailing edge.
    const double column = std::max(0.0, (width - scaledToWidth(2 * s.side)) / 3);
    const double captionWidth = std::max(0.0, column - scaledToWidth(s.captionGap));
    const auto tallest = [](std::initializer_list<const kit::Label*> labels, double width) {
        double height = 0;
        for (const kit::Label* label : labels) height = std::max(height, label->sizeThatFits({width, 1e6}).height());
        return height;
    };
    const double title = tallest({m_titleLabel}, std::max(0.0, width - scaledToWidth(s.side)));
    const double value = tallest({m_openValueLabel, m_nowValueLabel, m_floatValueLabel}, column);
    const double caption = std::max(tallest({m_captions[0], m_captions[1]}, captionWidth), tallest({m_captions[2]}, column));
    return scaledToWidth(s.titleTop) + title + scaledToWidth(s.badgeGap + s.badgeHeight + s.lineGap) + hairlineWidth() + scaledToWidth(s.columnsTop) + value
           + scaledToWidth(s.captionGap) + caption + scaledToWidth(s.bottom);
}

void BVPositionsEditSynopsisView::configure(const BVPSPositionItemModel& order) {
    m_stateView->setOrderType(order.orderType);
    m_leverView->setLeverage(order.multi);
    m_titleLabel->setText(order.futureName);
    m_effortLabel->setText(order.nums + order.tradeUnit);
    m_openValueLabel->setText(formattedText(order.price, int(order.priceDigits)));
    m_nowValueLabel->setText(formattedText(order.isBuy() ? order.sellPrice : order.buyPrice, int(order.priceDigits)));
    m_floatValueLabel->setText(detailMoneyText(order.profitLoss));
    const bool closed = order.status == QLatin1String("0") || order.tradeStatus == QLatin1String("0");
    m_floatValueLabel->setTextColor(closed ? GlobalPicker::inactiveGrey() : detailProfitColor(order.profitLoss));
}

void BVPositionsEditSynopsisView::setCurrentPrice(const QString& text) { m_nowValueLabel->setText(text); }

void BVPositionsEditSynopsisView::setProfitLoss(double value) {
    m_floatValueLabel->setText(detailMoneyText(value));
    m_floatValueLabel->setTextColor(detailProfitColor(value));
}

BVPSPositionsEditViewController::BVPSPositionsEditViewController(QObject* parent)
    : BVBaseViewController<BVPSPositionsEditViewModel>(parent), m_takeProfitHeight(scaledToWidth(kPositionsEdit.blockHeight)),
      m_stopLessHeight(scaledToWidth(kPositionsEdit.blockHeight)) {}

BVPSPositionsEditViewController::~BVPSPositionsEditViewController() {
    if (m_bgScrollView) m_bgScrollView->setDelegate(nullptr);
}

void BVPSPositionsEditViewController::scrollViewDidScroll(kit::ScrollView* scrollView) {
    if (scrollView->contentOffset().y() <= 0) scrollView->setContentOffset({0, 0});
}

void BVPSPositionsEditViewController::viewDidLoad() {
    BVBaseViewController<BVPSPositionsEditViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    setTitle(sys::localized(QStringLiteral("修改持仓单")));
    xNavBar()->setHidden(true);
    m_navBar = new BVEntrustEditNavigationBar;
    m_navBar->setTitle(title());
    m_configButton = new kit::Button(sys::localized(QStringLiteral("保存")));
    m_configButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_configButton->setCornerRadius(kPositionsEditButtonCorner);
    m_configButton->setClipsToBounds(true);
    m_configButton->setTitleColor(GlobalPicker::textOnAccent());
    m_configButton->titleLabel()->setFont(appFont(scaledToWidth(kPositionsEdit.buttonFont), kit::FontWeight::Medium));
    m_bgScrollView = new kit::ScrollView;
    // Placed below the screen's own bar: the summary starts at its top edge.
    m_bgScrollView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    kit::themeBackgroundColor(m_bgScrollView, GlobalPicker::themeBackgroundElevated());
    m_synopsisView = new BVPositionsEditSynopsisView;
    m_bgScrollView->setDelegate(this);
    m_shadeView = new kit::View;
    kit::themeBackgroundColor(m_shadeView, GlobalPicker::themeBackgroundPage());
    m_setView = new kit::View;
    kit::themeBackgroundColor(m_setView, GlobalPicker::themeBackgroundElevatedAlt());
    m_setView->setCornerRadius(kPositionsEditBlocksCorner);
    m_setView->setMaskedCorners(kit::TopCorners);
    m_setView->setShadow({GlobalPicker::positionsEditPanelShadow(), kPositionsEditPanelShadowOffset, kPositionsEditPanelShadowRadius, 1});
    m_takeProfitView = new BVTradeTakeProfitView;
    m_stopLossView = new BVTradeStopLossView;
    for (kit::View* block : std::initializer_list<kit::View*>{m_takeProfitView, m_stopLossView})
        kit::themeBackgroundColor(block, GlobalPicker::themeBackgroundElevatedAlt());
    view()->addSubview(m_configButton);
    view()->addSubview(m_bgScrollView);
    view()->addSubview(m_navBar);
    for (kit::View* v : std::initializer_list<kit::View*>{m_synopsisView, m_shadeView, m_setView, m_takeProfitView, m_stopLossView})
        m_bgScrollView->addSubview(v);

    // The take-profit block animates its changes, the stop-loss block takes them at once.
    QPointer<BVPSPositionsEditViewController> weak(this);
    m_takeProfitView->takeProfitSubject().asObservable().skip(1).subscribe([weak](double h) {
        if (weak) weak->setBlockHeight(true, h, true);
    }).disposed(m_bag);
    m_stopLossView->heights.asObservable().skip(1).subscribe([weak](double h) {
        if (weak) weak->setBlockHeight(false, h, false);
    }).disposed(m_bag);
    bindViewModel();
}

// The take-profit block grows and shrinks over 0.3 s as it asks; the stop-loss block, and a block a
// price opens, take their height at once.
void BVPSPositionsEditViewController::setBlockHeight(bool takeProfit, double height, bool animated) {
    (takeProfit ? m_takeProfitHeight : m_stopLessHeight) = height;
    view()->setNeedsLayout();
    if (animated) kit::animate(0.3, [this] { viewDidLayoutSubviews(); });
    else viewDidLayoutSubviews();
}

void BVPSPositionsEditViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVPSPositionsEditViewModel>::viewDidLayoutSubviews();
    if (!m_bgScrollView) return;
    const PositionsEditStyle& s = kPositionsEdit;
    const QRectF b = view()->bounds();
    const double top = navigationBarTotalHeight();
    m_navBar->setFrame({0, 0, b.width(), top});
    const double buttonTop = b.height() - bottomSafeAreaInset() - scaledToWidth(s.buttonGap) - scaledToWidth(s.buttonHeight);
    m_configButton->setFrame({scaledToWidth(s.buttonSide), buttonTop, b.width() - scaledToWidth(2 * s.buttonSide), scaledToWidth(s.buttonHeight)});
    m_bgScrollView->setFrame({0, top, b.width(), std::max(0.0, buttonTop - scaledToWidth(s.buttonGap) - top)});
    const double synopsis = m_synopsisView->preferredHeight(b.width());
    m_synopsisView->setFrame({0, 0, b.width(), synopsis});
    m_shadeView->setFrame({0, synopsis, b.width(), scaledToWidth(s.shadeHeight)});
    m_setView->setFrame({0, synopsis, b.width(), scaledToWidth(s.panelHeight)});
    const double profit = m_takeProfitHeight;
    const double loss = m_stopLessHeight;
    m_takeProfitView->setFrame({0, synopsis + scaledToWidth(s.blocksTop), b.width(), profit});
    m_stopLossView->setFrame({0, synopsis + scaledToWidth(s.blocksTop) + profit, b.width(), loss});
    m_bgScrollView->setContentSize({b.width(), std::max(synopsis + scaledToWidth(s.blocksTop) + profit + loss, scaledToWidth(s.blocksMinimum) + profit + loss)});
}

void BVPSPositionsEditViewController::bindViewModel() {
    BVPSPositionsEditViewModel& vm = viewModel();
    rx::Observable<BVPSPositionItemModel> order = positionModel ? rx::just(*positionModel) : rx::empty<BVPSPositionItemModel>();
    rx::Observable<BVTradeInfoModel> info = tradeInfoModel ? rx::just(*tradeInfoModel) : rx::empty<BVTradeInfoModel>();
    const auto output = vm.transform({order, info, m_takeProfitView->stopProfitIsOn().asObservable(),
                                      m_takeProfitView->takeProfitOnSubject().asObservable(),
                                      m_takeProfitView->stopProfitPrice().asObservable(), m_stopLossView->isOn.asObservable(),
                                      m_stopLossView->switchedOn.asObservable(), m_stopLossView->price.asObservable(),
                                      m_configButton->tap()});
    QPointer<BVPSPositionsEditViewController> weak(this);
    output.updatePositionModel.subscribe([weak](const BVPSPositionItemModel& o) {
        if (!weak) return;
        weak->m_synopsisView->configure(o);
        weak->view()->setNeedsLayout();  // the summary's height follows its texts
    }).disposed(m_bag);
    output.currentPrice.subscribe([weak](const QString& text) {
        if (!weak || text.isEmpty()) return;
        weak->m_synopsisView->setCurrentPrice(text);
        weak->m_takeProfitView->latestPrice.accept(text);
        weak->m_stopLossView->latestPrice.accept(text);
    }).disposed(m_bag);
    output.profitLoss.subscribe([weak](double value) {
        if (weak) weak->m_synopsisView->setProfitLoss(value);
    }).disposed(m_bag);
    for (BVTradeProtectionView* block : {static_cast<BVTradeProtectionView*>(m_takeProfitView), static_cast<BVTradeProtectionView*>(m_stopLossView)}) {
        QPointer<BVTradeProtectionView> target(block);
        output.openPrice.subscribe([target](const QString& v) {
            if (target) target->currentOrderPrice.accept(v);
        }).disposed(m_bag);
        output.orderType.subscribe([target](int v) {
            if (target) target->orderType.accept(v);
        }).disposed(m_bag);
        output.detailModel.subscribe([target](const BVTradeInfoModel& v) {
            if (target) target->detailModel.accept(v);
        }).disposed(m_bag);
        output.lotSize.subscribe([target](const QString& v) {
            if (target) target->lotSize.accept(v);
        }).disposed(m_bag);
    }
    // A price for a block opens it at 190; a level the order has opens its block on entry.
    output.defaultStopProfitPrice.subscribe([weak](const QString& price) {
        if (!weak) return;
        weak->m_takeProfitView->defaultPrice.accept(price);
        weak->setBlockHeight(true, scaledToWidth(kPositionsEdit.openBlock), false);
    }).disposed(m_bag);
    output.defaultStoplossPrice.subscribe([weak](const QString& price) {
        if (!weak) return;
        weak->m_stopLossView->defaultPrice.accept(price);
        weak->setBlockHeight(false, scaledToWidth(kPositionsEdit.openBlock), false);
    }).disposed(m_bag);
    output.stopProfitDefaultIsOpen.filter([](bool open) { return open; }).subscribe([weak](bool) {
        if (weak) weak->m_takeProfitView->switchOn();
    }).disposed(m_bag);
    output.stopLossDefaultIsOpen.filter([](bool open) { return open; }).subscribe([weak](bool) {
        if (weak) weak->m_stopLossView->switchOn();
    }).disposed(m_bag);
    output.setSuccess.subscribe([weak](const std::pair<QString, QString>& saved) {
        if (weak) {
            if (weak->callback) weak->callback(saved.first, saved.second);
            if (weak->navigationController()) weak->navigationController()->popViewController(true);
        }
        // A moment later on the main queue, whether or not the screen is still there.
        kit::Clock::scheduler()->scheduleAfter(kPositionsEditSavedToastDelay, [] {
            BVProgressHUD::show(BVProgressHUD::Success, sys::localized(QStringLiteral("持仓修改成功")));
        });
    }).disposed(m_bag);
    output.positionDeliveredSubject.subscribe([weak](const QString& number) {
        if (weak) weak->showDelivered(number);
    }).disposed(m_bag);
    BVProgressHUD::loadingBinder(vm.hudLoading.asObservable()).disposed(m_bag);
}

// Back to the screen below the order's detail; without a detail screen in the stack, this screen
// alone is popped.
void BVPSPositionsEditViewController::returnBelowDetail(std::function<void()> then) {
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return;
    const std::vector<kit::ViewController*> stack = navigation->viewControllers();
    for (size_t i = stack.size(); i-- > 0;) {
        if (!dynamic_cast<BVPositionDetailViewController*>(stack[i])) continue;
        if (i == 0) break;
        navigation->popToViewController(stack[i - 1], true, std::move(then));
        return;
    }
    navigation->popViewController(true, std::move(then));
}

void BVPSPositionsEditViewController::showDelivered(const QString& number) {
    auto* notice = new BVPositionDeliveredViewController;
    QPointer<BVPSPositionsEditViewController> weak(this);
    notice->knowBtnClick = [weak] {
        if (weak) weak->returnBelowDetail({});
    };
    notice->completion = [weak, number] {
        if (!weak) return;
        QPointer<kit::NavigationController> navigation = weak->navigationController();
        weak->returnBelowDetail([navigation, number] {
            if (navigation)
                BVURLNavigator::shared().open(QStringLiteral("bv://position/history/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(number)),
                                              navigation);
        });
    };
    presentPanModal(this, notice);
}

#include "moc_BVPSPositionsEditViewController.cpp"
