#include "account/deposit/BVDepositViewController.h"
#include "account/deposit/BVDepositViewModel.h"

#include "account/checkout/BVBankCheckoutViewController.h"
#include "account/checkout/BVCheckoutViewController.h"
#include "account/checkout/BVCryptoCheckoutViewController.h"
#include "account/checkout/BVMainDepositViewController.h"
#include "account/checkout/BVWebCheckoutPolicy.h"
#include "account/deposit/BVDepositPanelView.h"
#include "account/deposit/BVDepositRealView.h"
#include "account/deposit/BVDepositRules.h"
#include "account/deposit/BVDepositWaysViewControllerV2.h"
#include "account/deposit/BVDepositWaysView.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/money/BVDepositSSLView.h"
#include "base/money/BVMoneyPageViews.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/refresh/RefreshingEvents.h"
#include "kit/scroll/ScrollView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/BVOutsideServices.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "account/keys/BVAccountNotificationNames.h"

#include <QPointer>

namespace {

// Lengths of the page, in design points scaled where they are used.
struct DepositPageStyle {
    double margin = 16;
    double gap = 12;
    double cardPadding = 14;
    double buttonHeight = Design::buttonHeight;
    double buttonBottom = 6;  // above the bottom safe area
    double panelHeight = 312;
    double realHeight = 123;
    double recordsFont = Design::captionFont; // the records button in the bar
    double recordsLeading = 6;  // after the bar's title
    double recordsTrailing = 16;
    double buttonFont = Design::subtitleFont;
};
constexpr DepositPageStyle kDepositStyle;
constexpr double kDepositNextRadius = 22;  // not scaled

} // namespace

struct BVDepositViewController::Private {
    rx::BehaviorSubject<BVDepositViewModel::WayIndex> index{BVDepositViewModel::WayIndex{0, 0, 0}};
    rx::BehaviorSubject<QList<BVDepositCouponsItemModel>> coupons{{}};
    QString paymentOrder;  // the order whose payment page in the app was opened from here
};

BVDepositViewController::BVDepositViewController(QObject* parent)
    : BVBaseViewController<BVDepositViewModel>(parent), d(std::make_unique<Private>()) {}

BVDepositViewController::~BVDepositViewController() = default;

kit::Label* BVDepositViewController::wayNameLabel() const { return m_waysView->nameLabel(); }

kit::Button* BVDepositViewController::switchButton() const { return m_waysView->changeButton(); }

kit::TextField* BVDepositViewController::amountField() const { return m_panel->textField(); }

kit::Label* BVDepositViewController::voucherNoteLabel() const { return m_realView->giveLabel(); }

void BVDepositViewController::viewDidLoad() {
    BVBaseViewController<BVDepositViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("入金")));
    buildViews();
    bindViewModel();
    bindHeaderRefresh();
    // Vouchers handed in from elsewhere replace those on offer; a notice without them changes nothing.
    QPointer<BVDepositViewController> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::depositCouponUpdate,
        [weak](const sys::Notification& note) {
            if (!weak) return;
            const QVariant coupons = note.userInfo.value(QStringLiteral("coupons"));
            if (coupons.canConvert<QList<BVDepositCouponsItemModel>>()) weak->d->coupons.onNext(coupons.value<QList<BVDepositCouponsItemModel>>());
        },
        viewModel().disposeBag());
    BVOutsideServices::shared().attributionTrackEvent(attributionToken());
}

// A pull reloads the presets, methods and vouchers; the answer or an error ends it.
void BVDepositViewController::bindHeaderRefresh() {
    rx::DisposeBag& bag = viewModel().disposeBag();
    QPointer<BVRefreshHeader> header(m_refreshHeader);
    kit::refreshingEvents(m_refreshHeader).bind(viewModel().baseRefreshInputs.beginHeaderRefresh).disposed(bag);
    viewModel().baserefreshOutputs.endHeaderRefreshRespond.drive([header](const rx::Unit&) {
        if (header) header->endRefreshing();
    }).disposed(bag);
    viewModel().error.asDriver().drive([header](const rx::Error&) {
        if (header) header->endRefreshing();
    }).disposed(bag);
}

// Opened from the verification status screen, back goes to the first screen, not to the status.
void BVDepositViewController::backAction() {
    kit::NavigationController* navigation = navigationController();
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    if (stack.size() < 2) return;
    kit::ViewController* below = stack[stack.size() - 2];
    if (QLatin1String(below->metaObject()->className()) == BVScreenName::verificationStatus) navigation->popToRootViewController(true);
    else navigation->popViewController(true);
}

void BVDepositViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVDepositViewModel>::viewDidLayoutSubviews();
    if (m_scaledWidth != screenWidth() && !m_sizingContent) {
        applyScaledLengths();
        view()->layoutIfNeeded();
    }
    const double width = view()->bounds().width(), height = view()->bounds().height();
    const double top = navigationBarTotalHeight();
    // The pay band stays below the scroll area, which lets the credited card scroll fully into view.
    const double band = bottomSafeAreaInset() + scaledToWidth(kDepositStyle.buttonBottom) + scaledToWidth(kDepositStyle.buttonHeight);
    m_scroll->setFrame({0, top, width, std::max(0.0, height - band - top)});
    // The cards are placed by their constraints within the content's width; the content ends under
    // the credited card. Laying the content out runs this again: the inner pass only lays out.
    if (m_sizingContent) return;
    m_sizingContent = true;
    if (m_content->frame().width() != width) m_content->setFrame({0, 0, width, std::max(m_content->frame().height(), m_scroll->bounds().height())});
    m_content->layoutIfNeeded();
    const double contentHeight = m_realView->frame().bottom() + scaledToWidth(kDepositStyle.gap);
    if (m_content->frame().size() != QSizeF(width, contentHeight)) {
        m_content->setFrame({0, 0, width, contentHeight});
        m_scroll->setContentSize({width, contentHeight});
    }
    m_sizingContent = false;
}

void BVDepositViewController::buildViews() {
    const DepositPageStyle& s = kDepositStyle;
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundPage());

    m_records = new kit::Button(sys::localized(QStringLiteral("入金记录")));
    m_records->titleLabel()->setFont(appFont(scaledToWidth(s.recordsFont)));
    m_records->titleLabel()->setNumberOfLines(0);
    // Its title keeps to the side away from the bar's title.
    m_records->titleLabel()->setTextAlignment(isInterfaceRightToLeft() ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    kit::Theme::bind(m_records, QStringLiteral("recordsTitle"), [button = m_records](int theme) {
        button->setTitleColor(GlobalPicker::themeTextSecondary().at(theme));
    });
    m_records->setAlpha(Opacity::restingBarButton);
    xNavBar()->contentView()->addSubview(m_records);
    m_sslView = BVDepositSSLView::addUnderTitle(xNavBar()->contentView(), xNavBar()->titleLabel());

    // The method and its switch.
    m_waysView = new BVDepositWaysView;
    kit::View* wayCard = m_waysView;

    // The amount card.
    m_panel = new BVDepositPanelView;
    kit::View* panel = m_panel;

    // The credited amount.
    m_realView = new BVDepositRealView;
    m_realView->arrivalValue(QString(), false);
    kit::View* realCard = m_realView;

    m_next = new kit::Button(sys::localized(QStringLiteral("下一步")));
    m_next->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont), kit::FontWeight::Medium));
    m_next->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_next->setBackgroundColor(GlobalPicker::accentDisabled(), kit::StateDisabled);
    m_next->setTitleColor(GlobalPicker::textOnAccent(), kit::StateNormal);
    m_next->setTitleColor(GlobalPicker::textOnAccentDisabled(), kit::StateDisabled);
    m_next->setCornerRadius(kDepositNextRadius);
    m_next->setClipsToBounds(true);
    m_next->setEnabled(false);

    // The three cards scroll, under a pull to refresh; the pay button stays.
    m_scroll = new kit::ScrollView;
    m_scroll->setAlwaysBounceVertical(true);
    m_scroll->setKeyboardDismissMode(kit::KeyboardDismissMode::OnDrag);
    kit::themeBackgroundColor(m_scroll, GlobalPicker::themeBackgroundPage());
    m_refreshHeader = new BVRefreshHeader;
    m_refreshHeader->attach(m_scroll);
    m_content = new kit::View;
    m_scroll->addSubview(m_content);
    root->addSubview(m_scroll);
    for (kit::View* v : std::initializer_list<kit::View*>{wayCard, panel, realCard}) m_content->addSubview(v);
    root->addSubview(m_next);
    applyScaledLengths();
}

// The page's lengths at the screen's width; again after a turn or a change of the window's width.
void BVDepositViewController::applyScaledLengths() {
    const DepositPageStyle& s = kDepositStyle;
    m_scaledWidth = screenWidth();
    m_records->titleLabel()->setFont(appFont(scaledToWidth(s.recordsFont)));
    m_next->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont), kit::FontWeight::Medium));
    m_next->setCornerRadius(kDepositNextRadius);
    m_records->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(xNavBar()->titleLabel()->anchors().trailing()).offset(scaledToWidth(s.recordsLeading));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.recordsTrailing));
        make.centerY().equalToSuperview();
    });
    const double side = scaledToWidth(s.margin);
    m_waysView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(s.gap));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    m_panel->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_waysView->anchors().bottom()).offset(scaledToWidth(s.gap));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        // Its texts' lines may need a few points more than the card's height leaves them.
        make.height().equalTo(scaledToWidth(s.panelHeight)).priority(kit::Priority::high);
    });
    m_realView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_panel->anchors().bottom()).offset(scaledToWidth(s.gap));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.height().equalTo(scaledToWidth(s.realHeight));
    });
    m_next->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.height().equalTo(scaledToWidth(s.buttonHeight));
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(s.buttonBottom)));
    });
}

void BVDepositViewController::bindViewModel() {
    QPointer<BVDepositViewController> weak(this);
    rx::DisposeBag& bag = viewModel().disposeBag();
    const auto out = viewModel().transform({m_waysView->changeButton()->tap(), m_next->tap(), m_panel->depositAmountValue.asObservable(),
                                            m_panel->depositCouponModel.asObservable(), d->index.asObservable(), d->coupons.asObservable()});
    bag.insert(out.payButtonEnable.drive([weak](bool enabled) {
        if (weak) weak->m_next->setEnabled(enabled);
    }));
    bag.insert(out.moneyModel.drive([weak](const BVDepositModel& presets) {
        if (!weak) return;
        weak->m_panel->updateDepositModel(presets);
        weak->view()->setNeedsLayout();
    }));
    bag.insert(out.wayModel.drive([weak](const BVDepositWayModel& way) {
        if (!weak) return;
        weak->m_waysView->showWay(way);
        weak->m_panel->updateWayModel(way);
        weak->view()->setNeedsLayout();
    }));
    bag.insert(out.couponsModel.drive([weak](const QList<BVDepositCouponsItemModel>& vouchers) {
        if (!weak) return;
        weak->m_panel->updateCoupons(vouchers);
        weak->view()->setNeedsLayout();
    }));
    bag.insert(out.lastArrivalValue.drive([weak](const std::pair<QString, bool>& arrival) {
        if (!weak) return;
        weak->m_realView->arrivalValue(arrival.first.isEmpty() ? QString() : BVDepositRules::canonicalMoney(arrival.first), arrival.second);
        weak->view()->setNeedsLayout();
    }));
    bag.insert(out.pushSelectWay.drive([weak](const QList<BVDepositWayListItem>& rows) {
        if (weak) weak->presentMethodChooser(rows);
    }));
    bag.insert(out.orderSubmitSucceed.drive([weak](const BVDepositCheckoutOrder& order) {
        if (weak) weak->openCheckout(order);
    }));
    bag.insert(out.orderSubmitWithThird.drive([weak](const BVThirdPayResultModel& page) {
        if (weak) weak->openPaymentPage(page);
    }));
    // The load under the inline cover and the error view with its retry; a submission under the overlay.
    bindLoadingAndErrorViews();
    bag.insert(m_records->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->openDepositRecords();
    }));
}

// The grouped method sheet, opened on the method chosen so far; every choice it reports (the tap,
// then a method or bank picked in a sheet over it) becomes the page's method.
void BVDepositViewController::presentMethodChooser(const QList<BVDepositWayListItem>& rows) {
    amountField()->resignFirstResponder();  // the keyboard would stand over the sheet
    auto* sheet = new BVDepositWaysViewControllerV2;
    const BVDepositViewModel::WayIndex chosen = d->index.value();
    sheet->wayModels = rows;
    sheet->selectIndex1 = chosen[0];
    sheet->selectIndex2 = chosen[1];
    sheet->selectIndex3 = chosen[2];
    QPointer<BVDepositViewController> weak(this);
    sheet->callBack = [weak](int row, int way, int bank) {
        if (weak) weak->d->index.onNext(BVDepositViewModel::WayIndex{row, way, bank});
    };
    presentPanModal(this, sheet);
}

void BVDepositViewController::openDepositRecords() {
    if (navigationController()) BVURLNavigator::shared().open(QStringLiteral("bv://account/transaction/details?a=2"), navigationController());
}

void BVDepositViewController::openPaymentPage(const BVThirdPayResultModel& page) {
    if (page.isApp && navigationController()) d->paymentOrder = page.orderId;
    BVMainDepositViewController::openPaymentPage(navigationController(), page);
}

// Back from the payment page: the form would read as if nothing had happened, so the deposit's
// record shows whether it was paid, what it credits and the voucher it brings; its amount leaves
// the field, so that the form offers no second deposit of it by a single tap.
void BVDepositViewController::viewDidAppear(bool animated) {
    BVBaseViewController<BVDepositViewModel>::viewDidAppear(animated);
    kit::NavigationController* navigation = navigationController();
    if (d->paymentOrder.isEmpty() || !navigation || navigation->topViewController() != this) return;
    const QString order = std::exchange(d->paymentOrder, QString());
    // Cleared as the user clears it, so that the panel's amount, preset mark and payment line follow.
    amountField()->setText(QString());
    amountField()->sendActions(kit::ControlEvent::EditingChanged);
    auto* record = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(BVScreenName::depositRecordDetail));
    if (!record) return;
    record->setProperty("id", order);
    navigation->pushViewController(record, true);
}

void BVDepositViewController::openCheckout(const BVDepositCheckoutOrder& order) {
    if (!navigationController()) return;
    const bool crypto = order.tag == QLatin1String("usdt");
    auto* checkout = crypto ? static_cast<BVCheckoutViewController*>(new BVCryptoCheckoutViewController)
                            : static_cast<BVCheckoutViewController*>(new BVBankCheckoutViewController);
    if (!crypto) checkout->setTitle(order.name);
    checkout->orderId = order.orderId;
    QPointer<BVDepositViewController> weak(this);
    checkout->toDepositDetail = [weak] {
        if (weak) weak->openDepositRecords();
    };
    navigationController()->pushViewController(checkout, true);
}

#include "moc_BVDepositViewController.cpp"
