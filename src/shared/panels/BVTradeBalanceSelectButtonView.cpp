/*
 * Builds the three funds buttons, decides which of them show, and turns a tap into a closed
 * drop-down and a newly opened screen. Two subscriptions feed it: the user model fills
 * m_isRealName, and the demo flag paired with the server's switch sets the hidden states. Withdraw
 * and deposit taps go through fundsAction, which needs a navigation controller from
 * selectedNavigation and then branches on m_isRealName; the demo reset skips that branch. The
 * strip holds no pointer to the drop-down and closes it by posting balanceInfo.
 */
#include "shared/panels/BVTradeBalanceSelectButtonView.h"

#include "base/display/DesignValues.h"
#include "base/route/BVVerificationRoutes.h"
#include "shared/panels/BVAccountPayoutButton.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "kit/text/Label.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/SharingScheduler.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the funds drop-down's buttons, scaled to the screen width where used.
struct BalanceSelectButtonsStyle {
    double sideInset = Design::sideInset;
    double gap = 5;            // each button's distance from the centre
    // The drop-down gives the strip a height of 56 and the buttons start at y 0, so at a scale of
    // 1 they leave 16 free below them.
    double buttonHeight = 40;
    double resetFont = Design::bodyFont;
};
constexpr BalanceSelectButtonsStyle kBalanceSelectButtons{};

// Unscaled: the corner radius of the bar's bottom corners and of the reset button.
constexpr double kBalanceSelectButtonsRadius = 20;

// Closes the funds drop-down at once.
void closeDropDownAtOnce(QObject* sender) {
    // The drop-down listens for this notice and, with animated set to false, hides without its 0.3
    // second slide. A null sender is posted as an empty QVariant.
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::balanceInfo,
              BVPanelToggle{.open = false, .animated = false}, sender ? QVariant::fromValue<QObject*>(sender) : QVariant());
}

} // namespace

BVTradeBalanceSelectButtonView::BVTradeBalanceSelectButtonView(QWidget* parent)
    : BVTradeBalanceSelectButtonView(&BVSessionStore::shared(), &BVAccountStore::shared(), &BVUIConfigStore::shared(), parent) {}

BVTradeBalanceSelectButtonView::BVTradeBalanceSelectButtonView(BVSessionStore* session, BVAccountStore* account,
                                                               BVUIConfigStore* uiConfig, QWidget* parent)
    : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    setCornerRadius(kBalanceSelectButtonsRadius);
    setMaskedCorners(kit::BottomCorners);
    m_withdrawButton = new BVAccountPayoutButton;
    m_depositButton = new BVAccountDepositButton;
    m_demoAddButton = new kit::Button(sys::localized(QStringLiteral("重置余额")));
    m_demoAddButton->setTitleColor(GlobalPicker::textOnAccent());
    m_demoAddButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_demoAddButton->setCornerRadius(kBalanceSelectButtonsRadius);
    m_demoAddButton->setClipsToBounds(true);

    // The buttons keep these handlers, so each holds a QPointer and does nothing once the strip is
    // destroyed.
    QPointer<BVTradeBalanceSelectButtonView> weak(this);
    m_withdrawButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->withdrawAction();
    });
    m_depositButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->depositAction();
    });
    m_demoAddButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->demoAddButtonAction();
    });

    const rx::SchedulerPtr main = rx::SharingScheduler::current();
    // compactMap drops an absent user, so m_isRealName changes only when a model arrives. Until
    // the first one it is an empty string, which fundsAction treats as not verified.
    subscribeFor(this,
                 session->userModel().asObservable().compactMap([](const std::optional<BVUserModel>& user) { return user; }).observeOn(main),
                 [](BVTradeBalanceSelectButtonView& buttons, const BVUserModel& user) { buttons.m_isRealName = user.isRealName; });
    // Withdraw and deposit show on any account but the demo one (the real one, or one not known
    // yet) while the server's switch is not closed; the demo reset shows on the demo account.
    subscribeFor(this, rx::combineLatest(account->demoAccount().asObservable(), uiConfig->uiConfigClose().asObservable()).observeOn(main),
                 [](BVTradeBalanceSelectButtonView& buttons, const std::tuple<QString, bool>& state) {
                     // combineLatest emits only once both sources have given a value. Kind "1"
                     // shows the reset alone whatever the switch says; any other kind shows the
                     // pair, or no button when closed is true. The reset and the pair lie over the
                     // same row, so they must not show together.
                     const auto& [kind, closed] = state;
                     const bool demo = kind == QLatin1String("1");
                     buttons.m_demoAddButton->setHidden(!demo);
                     buttons.m_depositButton->setHidden(demo || closed);
                     buttons.m_withdrawButton->setHidden(demo || closed);
                 });
    setupUI();
}

BVTradeBalanceSelectButtonView::~BVTradeBalanceSelectButtonView() = default;

void BVTradeBalanceSelectButtonView::setupUI() {
    addSubview(m_depositButton);
    addSubview(m_withdrawButton);
    addSubview(m_demoAddButton);
}

// The pair shares the row evenly around its centre. With a width of 400, an inset of 15 and a gap
// of 5, withdraw runs from 15 to 195 and deposit from 205 to 385, both 180 wide.
void BVTradeBalanceSelectButtonView::layoutSubviews() {
    const double width = bounds().width();
    const double inset = scaledToWidth(kBalanceSelectButtons.sideInset);
    const double gap = scaledToWidth(kBalanceSelectButtons.gap);
    const double height = scaledToWidth(kBalanceSelectButtons.buttonHeight);
    const double centre = width / 2;
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    place(m_withdrawButton, inset, 0, centre - gap - inset, height);
    place(m_depositButton, centre + gap, 0, width - inset - centre - gap, height);
    // Inset equally on both sides, the reset button needs no mirroring and takes its frame
    // directly.
    m_demoAddButton->setFrame({inset, 0, width - 2 * inset, height});
    m_demoAddButton->titleLabel()->setFont(appFont(scaledToWidth(kBalanceSelectButtons.resetFont), kit::FontWeight::Medium));
}

// Climbs from the view itself through its superviews to the window, then goes down through the
// root tab bar controller to the selected tab. Returns null when the view is null or in no window,
// when the root is not a tab bar controller, and when the selected index lies outside the list.
kit::NavigationController* BVTradeBalanceSelectButtonView::selectedNavigation(const kit::View* view) {
    const kit::Window* window = nullptr;
    for (const kit::View* v = view; v && !window; v = v->superview()) window = qobject_cast<const kit::Window*>(v);
    if (!window) return nullptr;
    auto* tabs = qobject_cast<kit::TabBarController*>(window->rootViewController());
    if (!tabs) return nullptr;
    const std::vector<kit::ViewController*> screens = tabs->viewControllers();
    const int index = tabs->selectedIndex();
    if (index < 0 || index >= int(screens.size())) return nullptr;
    return qobject_cast<kit::NavigationController*>(screens[size_t(index)]);
}

// Without a navigation controller the tap does nothing and the drop-down stays open. Only the
// exact text "1" counts as verified, and then the close is posted before the route opens. Any
// other text, the empty one included, leads to the sheet with the given tip.
void BVTradeBalanceSelectButtonView::fundsAction(const QString& route, const QString& tip) {
    QPointer<kit::NavigationController> navigation = selectedNavigation(this);
    if (!navigation) return;
    if (m_isRealName == QLatin1String("1")) {
        closeDropDownAtOnce(this);
        BVURLNavigator::shared().open(route, navigation);
        return;
    }
    kit::ViewController* top = navigation->topViewController();
    if (!top) return;
    auto* sheet = new BVAlertsNotPassedViewController;
    sheet->tipsStr = tip;
    QPointer<BVTradeBalanceSelectButtonView> weak(this);
    // Runs later, when the strip may be gone, hence the QPointer. m_isRealName is read at that
    // moment and not at the tap, so a status that arrived while the sheet was up is the one passed
    // on; without the strip, the status is empty and the notice has no sender.
    sheet->completion = [weak, navigation] {
        closeDropDownAtOnce(weak);
        BVVerificationRoutes::openForStatus(navigation, weak ? weak->m_isRealName : QString());
    };
    // The drop-down stays open behind the sheet.
    presentPanModal(top, sheet);
}

void BVTradeBalanceSelectButtonView::withdrawAction() {
    fundsAction(QStringLiteral("bv://account/withdraw/funds"), sys::localized(QStringLiteral("请先完成身份验证，再申请出金")));
}

void BVTradeBalanceSelectButtonView::depositAction() {
    fundsAction(QStringLiteral("bv://account/deposit"), sys::localized(QStringLiteral("请先完成身份验证，才能入金交易")));
}

// Makes no identity check, unlike the other two actions. The navigation controller is looked up
// before the close, so when there is none the drop-down is left as it was.
void BVTradeBalanceSelectButtonView::demoAddButtonAction() {
    kit::NavigationController* navigation = selectedNavigation(this);
    if (!navigation) return;
    closeDropDownAtOnce(this);
    BVURLNavigator::shared().open(QStringLiteral("bv://account/adjusting/assets"), navigation);
}

#include "moc_BVTradeBalanceSelectButtonView.cpp"
