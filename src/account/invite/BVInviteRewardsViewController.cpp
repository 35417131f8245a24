/*
 * Runs the invite page, a scrolling column of picture, slogan, code card and ranking under a
 * navigation bar that fades in. viewDidLoad builds the views before it binds the view model,
 * because the view model takes the taps of those views as its inputs. Its outputs then fill the
 * code card and the ranking or open popups and further screens. The ranking's row count decides
 * the height of the page, so its arrival asks for a new layout. Two subjects carry results back
 * into the view model: the confirmed withdrawal amount, and the money reported by the balance
 * screens opened from here.
 */
#include "account/invite/BVInviteRewardsViewController.h"

#include "account/invite/BVCommissionTransferFlow.h"
#include "account/invite/BVCommissionTransferService.h"
#include "account/invite/BVInviteRewardsCodeView.h"
#include "account/invite/BVInviteRewardsRankView.h"
#include "account/invite/BVInviteRewardsViewModel.h"
#include "base/display/DesignValues.h"
#include "base/popup/BVRewardDescriptionView.h"
#include "account/invite/BVRewardsInfoView.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/model/SubscribeFor.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/display/RightToLeft.h"
#include "base/button/ButtonLayout.h"
#include "base/screen/LoadingBinding.h"
#include "account/palette/AccountPalette.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/TextColors.h"

#include <QLocale>
#include <QPointer>

namespace {

// Design lengths of the invite page, scaled to the screen's width.
struct InviteRewardsStyle {
    double posterHeight = 693;      // the picture at the top
    double sloganFont = 35;         // on one line
    double twoLineSloganFont = 28;
    // The pill under the slogan.
    double pillFont = 20;
    double pillPadding = 16;        // its text from its sides
    double pillTextTop = 6;         // its text from its top (and bottom)
    double pillGap = 2;             // under the slogan
    // The code card ends this far into the picture (below it on a tablet).
    double codeHeight = 230;
    // At design scale the card ends at 693 - 56 = 637 and starts 230 higher, at 407. On a tablet
    // it ends at 693 + 166 = 859 and starts at 629.
    double codeRise = 56;
    double tabletCodeDrop = 166;
    double rankGap = 12;            // between the code card and the ranking
    // Close to the height of ten rows, which would be 319 + 400 = 719.
    double rankDesignHeight = 721;  // the ranking's before it has arrived
    double contentBottom = 16;      // under the ranking, besides the fixed room
    double rulesFont = Design::captionFont; // the rules button in the bar
    double rulesReachTrailing = 16; // the rules button's touch area beyond its trailing side
};
constexpr InviteRewardsStyle kInviteRewards;
// Not scaled.
constexpr double kSloganSide = 10;      // the slogan from the screen's sides
constexpr double kSloganDrop = 10;      // a one-line slogan under the bar
constexpr double kPillRoom = 30;        // the widest pill leaves this of the screen's width
constexpr double kCardSide = 20;        // the code card and the ranking from the screen's sides
constexpr double kContentBottom = 34;   // under the ranking
constexpr double kRulesTrailing = 16;   // the rules button from the bar's trailing side
constexpr double kRulesGap = 6;         // after the bar's title
// The rules button's touch area beyond its top, leading side and bottom.
constexpr double kRulesReachTop = 10;
constexpr double kRulesReachLeading = 20;
constexpr double kRulesReachBottom = 10;

// A fraction as a whole percentage in the interface language's locale ("30%", "%30").
QString rebatePercentText(double fraction) {
    const QLocale locale(sys::Localization::language());
    // Rounding matters, as a fraction like 0.29 times 100 can come out just below 29 and would be
    // cut to 28.
    const QString number = locale.toString(qRound(fraction * 100));
    // Turkish writes the sign before the number; the other languages get it after. The digits and
    // the sign both come from the locale.
    return locale.language() == QLocale::Turkish ? locale.percent() + number : number + locale.percent();
}
} // namespace

struct BVInviteRewardsViewController::Private {
    rx::PublishSubject<QString> withDrawConfirm;
    rx::PublishSubject<QString> peopleCallbackMoney;
    // Holds the subscriptions to the balance screens opened from this page. Each opening adds one,
    // and they last until this page is destroyed.
    rx::DisposeBag openedScreens;
};

BVInviteRewardsViewController::BVInviteRewardsViewController(QObject* parent)
    : BVBaseViewController<BVInviteRewardsViewModel>(parent), d(std::make_unique<Private>()) {}

BVInviteRewardsViewController::~BVInviteRewardsViewController() {
    // The page is the scroll view's delegate, so the link is cut before the page goes, or a late
    // scroll event could call into a destroyed object. The pointer is null when the view was never
    // loaded.
    if (m_bgScrollView) m_bgScrollView->setDelegate(nullptr);
}

rx::PublishSubject<QString>& BVInviteRewardsViewController::withDrawConfirm() { return d->withDrawConfirm; }
rx::PublishSubject<QString>& BVInviteRewardsViewController::peopleCallbackMoney() { return d->peopleCallbackMoney; }

double BVInviteRewardsViewController::rankViewDesignHeight() const {
    // The flag tells a ranking that has not arrived from one that arrived empty: the first gets
    // 721, the second 319. Five rows give 319 + 200 = 519.
    return m_rankingArrived ? BVInviteRewardsRankView::designHeight(m_rankViewCount) : kInviteRewards.rankDesignHeight;
}

void BVInviteRewardsViewController::viewDidLoad() {
    BVBaseViewController<BVInviteRewardsViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("邀请有奖")));
    BaseNavigationBar* bar = xNavBar();
    bar->setTitle(title());
    // The title starts invisible because the page opens at the top, where the slogan is on show;
    // scrollViewDidScroll brings it in together with the bar's background.
    bar->titleLabel()->setAlpha(0);
    bar->titleLabel()->setTextColor(GlobalPicker::textOnAccent());
    bar->setXtintColor(kit::ColorPicker{GlobalPicker::textOnAccent(), GlobalPicker::textOnAccent()});
    // setupUI has to come first: bindViewModel reads the rules button and the ranking view that it
    // creates.
    setupUI();
    bindViewModel();
    // The scroll view was added after the bar and fills the whole view, so the bar has to be
    // raised over it to be seen and tapped.
    view()->bringSubviewToFront(bar);
}

void BVInviteRewardsViewController::setupUI() {
    m_bgScrollView = new kit::ScrollView;
    kit::themeBackgroundColor(m_bgScrollView, GlobalPicker::themeInvitePage());
    m_bgScrollView->setDelegate(this);
    m_bgScrollView->setAlwaysBounceVertical(true);
    view()->addSubview(m_bgScrollView);
    m_showImageView = new kit::ImageView;
    kit::themeImage(m_showImageView, kit::ImagePicker{QStringLiteral("invite_rewards_bg_lt"), QStringLiteral("invite_rewards_bg")});
    m_showImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_showImageView->setClipsToBounds(true);
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("邀请好友 共享收益")));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.1);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeInviteHighlight());
    m_twentyView = new kit::View;
    kit::themeBackgroundColor(m_twentyView, GlobalPicker::themeInviteHighlight());
    m_twentyView->setClipsToBounds(true);
    m_twentyLeftLabel = new kit::Label(sys::localized(QStringLiteral("最高享受30%返利")).arg(rebatePercentText(0.3)));
    m_twentyLeftLabel->setTextColor(GlobalPicker::inviteRebateOrange());
    m_twentyLeftLabel->setAdjustsFontSizeToFitWidth(true);
    m_twentyLeftLabel->setMinimumScaleFactor(0.5);
    m_twentyLeftLabel->setTextAlignment(kit::TextAlignment::Center);
    m_twentyView->addSubview(m_twentyLeftLabel);
    m_codeView = new BVInviteRewardsCodeView;
    // The ranking is handed the user feed as it is built and follows it for its earnings card; the
    // other figures are pushed in from bindViewModel.
    m_rankView = new BVInviteRewardsRankView(viewModel().user());
    for (kit::View* v : std::initializer_list<kit::View*>{m_showImageView, m_titleLabel, m_twentyView, m_codeView, m_rankView})
        m_bgScrollView->addSubview(v);
    m_rightButton = new kit::Button(sys::localized(QStringLiteral("返利规则")));
    m_rightButton->setTitleColor(GlobalPicker::textOnAccent());
    m_rightButton->titleLabel()->setNumberOfLines(0);
    // The title keeps to the bar's trailing edge, whichever way the language reads.
    m_rightButton->titleLabel()->setTextAlignment(isInterfaceRightToLeft() ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    xNavBar()->contentView()->addSubview(m_rightButton);
    kit::Label* barTitle = xNavBar()->titleLabel();
    // The button is held between the bar title's trailing edge and the bar's own, so a long text
    // wraps in that space instead of running over the title.
    m_rightButton->makeConstraints([barTitle](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-kRulesTrailing);
        make.centerY().equalToSuperview();
        make.leading().equalTo(barTitle->anchors().trailing()).offset(kRulesGap);
    });
    // The bar's background is the fade, in place of its own page colour, and takes the new theme's
    // colour at once, wherever the page is scrolled.
    kit::Theme::bind(xNavBar(), QStringLiteral("backgroundColor"), [weak = QPointer<BVInviteRewardsViewController>(this)](int) {
        // Repaints through the scroll handler, which works the fade out again from the present
        // offset. The weak pointer covers a theme change after the page has gone.
        if (weak && weak->m_bgScrollView) weak->scrollViewDidScroll(weak->m_bgScrollView);
    });
}

void BVInviteRewardsViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVInviteRewardsViewModel>::viewDidLayoutSubviews();
    // A layout may run before setupUI has made the views.
    if (!m_bgScrollView) return;
    const QRectF b = view()->bounds();
    m_bgScrollView->setFrame(b);
    const double width = b.width();
    m_showImageView->setFrame({0, 0, width, scaledToWidth(kInviteRewards.posterHeight)});
    // The slogan: 35 on one line, 10 lower; 28 when it needs two.
    m_titleLabel->setFont(appFont(scaledToWidth(kInviteRewards.sloganFont), kit::FontWeight::Semibold));
    const double titleWidth = std::max(0.0, width - 2 * kSloganSide);
    // One line's height, taken with practically no limit on the width, is compared with the height
    // at the real width. More than one and a half times as much means that the slogan wrapped, and
    // then the smaller font is used and the drop of 10 left out.
    const double lineHeight = m_titleLabel->sizeThatFits({1e6, 1e6}).height();
    const bool twoLines = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height() > lineHeight * 1.5;
    if (twoLines) m_titleLabel->setFont(appFont(scaledToWidth(kInviteRewards.twoLineSloganFont), kit::FontWeight::Semibold));
    const double titleTop = navigationBarTotalHeight() + (twoLines ? 0 : kSloganDrop);
    // The height is taken after the final font is chosen, because the pill is placed right under
    // it.
    const double titleHeight = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
    m_titleLabel->setFrame({kSloganSide, titleTop, titleWidth, titleHeight});
    m_twentyLeftLabel->setFont(appFont(scaledToWidth(kInviteRewards.pillFont), kit::FontWeight::Medium));
    const QSizeF pill = m_twentyLeftLabel->intrinsicContentSize();
    // With a width of 375 at scale 1, a text of 200 gives a pill of 232, and a long one stops at
    // 345. The text stays on one line and shrinks inside the pill when it is held at that limit.
    const double pillWidth = std::min(width - kPillRoom, pill.width() + scaledToWidth(2 * kInviteRewards.pillPadding));
    const double pillHeight = pill.height() + scaledToWidth(2 * kInviteRewards.pillTextTop);
    m_twentyView->setFrame({(width - pillWidth) / 2, titleTop + titleHeight + scaledToWidth(kInviteRewards.pillGap), pillWidth, pillHeight});
    // Half the height as the radius gives fully round ends, so it has to be set again whenever the
    // height changes.
    m_twentyView->setCornerRadius(pillHeight / 2);
    m_twentyLeftLabel->setFrame({scaledToWidth(kInviteRewards.pillPadding), scaledToWidth(kInviteRewards.pillTextTop), std::max(0.0, pillWidth - scaledToWidth(2 * kInviteRewards.pillPadding)), pill.height()});
    const double cardWidth = std::max(0.0, width - 2 * kCardSide);
    const double codeHeight = scaledToWidth(kInviteRewards.codeHeight);
    const double codeBottom = scaledToWidth(kInviteRewards.posterHeight) + (isIPad() ? scaledToWidth(kInviteRewards.tabletCodeDrop) : -scaledToWidth(kInviteRewards.codeRise));
    m_codeView->setFrame({kCardSide, codeBottom - codeHeight, cardWidth, codeHeight});
    const double rankTop = codeBottom + scaledToWidth(kInviteRewards.rankGap);
    const double rankHeight = scaledToWidth(rankViewDesignHeight());
    m_rankView->setFrame({kCardSide, rankTop, cardWidth, rankHeight});
    // On a phone at scale 1 with five rows, the ranking starts at 637 + 12 = 649 and ends at 1168;
    // the 34 and 16 below it make the content 1218 high. The ranking does not scroll by itself, so
    // a content size that is too small would put its last rows out of reach.
    m_bgScrollView->setContentSize({width, rankTop + rankHeight + kContentBottom + scaledToWidth(kInviteRewards.contentBottom)});
    m_rightButton->titleLabel()->setFont(appFont(scaledToWidth(kInviteRewards.rulesFont)));
    setHitAreaInsets(m_rightButton, {kRulesReachTop, kRulesReachLeading, kRulesReachBottom, scaledToWidth(kInviteRewards.rulesReachTrailing)});
}

void BVInviteRewardsViewController::scrollViewDidScroll(kit::ScrollView* scrollView) {
    if (scrollView->contentOffset().y() <= 0) {
        // A pull beyond the top is put back to 0, so no gap opens above the picture. The test is
        // strict, so if setting the offset calls this method again, that call finds 0 and sets
        // nothing.
        if (scrollView->contentOffset().y() < 0) scrollView->setContentOffset({scrollView->contentOffset().x(), 0});
    }
    const double total = navigationBarTotalHeight();
    // The fade runs over one bar height: with a bar of 88, an offset of 22 gives 0.25 and anything
    // from 88 on gives 1. A bar without height stays clear, which also avoids dividing by zero.
    const double alpha = total > 0 ? std::clamp(scrollView->contentOffset().y() / total, 0.0, 1.0) : 0;
    QColor bar = GlobalPicker::themeInviteBar().at(kit::Theme::index());
    bar.setAlphaF(alpha);
    xNavBar()->setBackgroundColor(bar);
    xNavBar()->titleLabel()->setAlpha(alpha);
}

void BVInviteRewardsViewController::openBalanceScreen(const QString& screenName, const QString& balance) {
    kit::NavigationController* navigation = navigationController();
    QObject* made = BVRouteScreens::makeScreen(screenName);
    // The screen is made by name, so its type is checked here. It must be a view controller that
    // can be pushed and also offer the balance interface, which is tested with a second cast on
    // the same object.
    auto* screen = qobject_cast<kit::ViewController*>(made);
    auto* balanceScreen = dynamic_cast<BVCommissionBalanceScreen*>(made);
    if (!navigation || !screen || !balanceScreen) {
        // Until it is pushed the new screen belongs to this method, so it is deleted on failure;
        // deleting null is harmless when nothing was made.
        delete made;
        return;
    }
    // The balance and the transfer service are handed over before the push, so they are in place
    // by the time the screen is shown. It gets the same service whose busy state drives this
    // page's progress overlay.
    balanceScreen->setMoney(balance);
    balanceScreen->setTransferService(viewModel().transferService());
    // The callback captures a copy of the subject and not this page. What the opened screen
    // reports goes back into the view model through the input that transform receives below.
    const rx::PublishSubject<QString> back = peopleCallbackMoney();
    d->openedScreens.insert(balanceScreen->callbackMoney().subscribe([back](const QString& money) { back.onNext(money); }));
    navigation->pushViewController(screen, true);
}

void BVInviteRewardsViewController::bindViewModel() {
    BVInviteRewardsViewModel& vm = viewModel();
    // Bound before the outputs are made, so that a load that fails at once still shows the error
    // view, raised over the page laid over it. The overlay also follows the transfers, so it is
    // bound below.
    LoadingBinding coverAndErrors;
    coverAndErrors.overlay = false;
    bindLoadingViews(this, vm, coverAndErrors);
    // The inputs are matched by position, so their order must follow the view model's input type.
    // The last and the third are the page's own subjects, which is how later results re-enter the
    // view model.
    const auto output = vm.transform({m_rightButton->tap(), m_rankView->infoView()->drawButton()->tap(), withDrawConfirm().asObservable(),
                                      m_rankView->peopleTapSubject(), m_rankView->detailTapSubject(), peopleCallbackMoney().asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVInviteRewardsViewController> weak(this);
    subscribeFor(this, output.rewardModel, [](BVInviteRewardsViewController& screen, const BVInviteRewardsModel& model) {
        screen.m_codeView->setCode(model.recom);
        screen.m_codeView->setLink(model.recomUrl);
        screen.m_rankView->setPeople(model.childNums);
        screen.m_rankView->setMoney(model.rewardMoney);
    });
    subscribeFor(this, output.advertUser, [](BVInviteRewardsViewController& screen, const QList<BVInviteRewardsUser>& users) {
        screen.m_codeView->setUsers(users);
    });
    subscribeFor(this, output.recomMoney, [](BVInviteRewardsViewController& screen, const QString& money) {
        screen.m_rankView->infoView()->setAmount(money);
    });
    subscribeFor(this, output.rankUser, [](BVInviteRewardsViewController& screen, const QList<BVInviteRewardsUser>& rows) {
        // The flag and the count are set before the layout is requested, because the new height is
        // worked out from them. An empty list counts as arrived too and shrinks the block from 721
        // to 319.
        screen.m_rankingArrived = true;
        screen.m_rankViewCount = int(rows.size());
        screen.m_rankView->setList(rows);
        screen.view()->setNeedsLayout();
    });
    const std::shared_ptr<BVCommissionTransferService> transfer = vm.transferService();
    // One overlay serves both sources, the view model's own loading and the transfers in progress,
    // including those started from a balance screen with the shared service.
    BVProgressHUD::loadingBinder(rx::merge(vm.hudLoading.asObservable(), transfer->busy())).disposed(bag);
    output.rightAction.subscribe([](const BVInviteRewardsViewModel::RulesTexts& rules) {
        auto* popup = new BVRewardDescriptionView;
        popup->setContent(rules.title, rules.content, rules.moreTitle, rules.moreContent);
        BVAlertView::showAlert(popup);
    }).disposed(bag);
    const rx::PublishSubject<QString> confirm = withDrawConfirm();
    // The amount is confirmed later, from the dialog, so the callback keeps the subject and not
    // the page. The confirmed amount returns to the view model as its withdrawal input; if the
    // page has already gone, no dialog is offered.
    output.withdrawAction.subscribe([weak, confirm](const BVInviteRewardsViewModel::WithdrawRequest& request) {
        if (!weak) return;
        BVCommissionTransferFlow::offer(weak, request.balance, request.isRealName, [confirm](const QString& amount) { confirm.onNext(amount); });
    }).disposed(bag);
    output.pushFundsDetail.subscribe([weak](const QString& logId) {
        if (weak) BVCommissionTransferFlow::openDetail(weak, logId);
    }).disposed(bag);
    // Both detail outputs carry a balance and go through openBalanceScreen; the screen name is
    // what differs between them.
    subscribeFor(this, output.pushPeopleDetailVC, [](BVInviteRewardsViewController& screen, const QString& balance) {
        screen.openBalanceScreen(BVScreenName::inviteMembers, balance);
    });
    subscribeFor(this, output.pushDetailVC, [](BVInviteRewardsViewController& screen, const QString& balance) {
        screen.openBalanceScreen(BVScreenName::earningsMain, balance);
    });
}

#include "moc_BVInviteRewardsViewController.cpp"
