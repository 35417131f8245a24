/*
 * Builds the withdrawal page by hand and connects it to its view model, which holds the withdrawal
 * logic. Loading the view creates the controls and then binds them: taps, the typed amount and the
 * picked account go into one `transform` call, and the streams it returns set the texts, the
 * button state and the navigation. The balance takes a shorter path, straight from the shared
 * funds store to its label. Constraints place the cards from top to bottom, but the scrolled
 * content's size is worked out in the layout pass, since it depends on how high the tips turn out.
 */
#include "account/withdraw/BVWithdrawFundsViewController.h"

#include "account/withdraw/BVWDWayView.h"
#include "account/withdraw/BVWFAmountView.h"
#include "account/withdraw/BVWithdrawFundsViewModel.h"
#include "account/withdraw/BVWithdrawalReceivedView.h"
#include "account/withdraw/BVWithdrawButtons.h"
#include "account/withdraw/BVWithdrawRules.h"
#include "account/withdraw/BVWithdrawalManagerViewController.h"
#include "base/screen/BVDetailViews.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/route/BVCustomerService.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/alert/BVToastService.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/money/BVDepositSSLView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/routing/BVRouteScreens.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/anim/Clock.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Lengths of the page, in design points scaled where they are used.
struct WithdrawPageStyle {
    // The balance card, the account card and the tips from the page's sides. The layout pass also
    // measures the tips with it, so their constraints and that measurement must keep using the
    // same value.
    double margin = 14;
    // Vertical only: above the balance card, and between the cards that follow it.
    double gap = 12;
    double balanceHeight = 100;
    double receivedHeight = 122;
    double buttonHeight = Design::buttonHeight;
    double recordsFont = Design::captionFont; // the records button in the bar
    double recordsTrailing = 16;
    double balanceFont = 20;
    double balanceSymbolFont = Design::titleFont; // the "$" before it
    double balanceCaptionFont = Design::bodyFont;
    double balanceTextInset = 24;  // the balance from the card's top, its caption from the bottom
    double warningFont = 10;
    double warningInset = 32;      // the warning from the page's sides
    double warningGap = 2;         // between the warning and the amount card
    double cardSide = 16;          // the amount and received cards and the button from the page's sides
    double buttonFont = Design::subtitleFont;
    double buttonTop = 24;         // under the received card
    double tipsFont = Design::captionFont;
    double tipsTop = 46;           // under the button
    double contentBottom = 36;     // under the tips, above the safe area
};
// Lives as long as the program, so the theme closure for the tips can read it long after
// `buildViews` has returned.
constexpr WithdrawPageStyle kWithdrawStyle;

// Unscaled: the corner radius of the balance card, and of the button; the tips' line spacing, and
// the room added under their text.
constexpr double kWithdrawCardRadius = 14;
constexpr double kWithdrawButtonRadius = 22;
constexpr double kWithdrawTipsLineSpacing = 6;
constexpr double kWithdrawTipsExtraHeight = 10;

} // namespace

// The two inputs that come from no control: an account picked on the pushed list screen, and the
// request for the first load. Neither subject replays, so a value sent before the view model has
// subscribed is lost.
struct BVWithdrawFundsViewController::Private {
    rx::PublishSubject<BVWithdrawalUserWallets> selectCallIndex;
    rx::PublishSubject<rx::Unit> getData;
};

// Only the subjects exist from here on. The view pointers stay null until `viewDidLoad` has run.
BVWithdrawFundsViewController::BVWithdrawFundsViewController(QObject* parent)
    : BVBaseViewController<BVWithdrawFundsViewModel>(parent), d(std::make_unique<Private>()) {}

// Defined here, where `Private` is a complete type. The header only declares it, and
// `std::unique_ptr` can't destroy an incomplete type.
BVWithdrawFundsViewController::~BVWithdrawFundsViewController() = default;

// The amount card's own formatter answers, so the page keeps no second copy of the calculation.
QString BVWithdrawFundsViewController::marginLevelText(double equity, double margin, const QString& amount) {
    return BVWFAmountView::marginLevelText(equity, margin, amount);
}

// The views must exist before the binding, which reads taps and the amount from them and writes to
// them.
void BVWithdrawFundsViewController::viewDidLoad() {
    BVBaseViewController<BVWithdrawFundsViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("出金")));
    buildViews();
    bindViewModel();
}

void BVWithdrawFundsViewController::buildViews() {
    const WithdrawPageStyle& s = kWithdrawStyle;
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundPage());

    m_records = new kit::Button(sys::localized(QStringLiteral("出金记录")));
    m_records->titleLabel()->setFont(appFont(scaledToWidth(s.recordsFont)));
    kit::themeTitleColor(m_records, GlobalPicker::themeTextWithdrawRecords());
    m_records->setAlpha(Opacity::restingBarButton);
    xNavBar()->contentView()->addSubview(m_records);
    m_records->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.recordsTrailing));
        make.centerY().equalToSuperview();
    });
    BVDepositSSLView::addUnderTitle(xNavBar()->contentView(), xNavBar()->titleLabel());
    // The cards scroll under the navigation bar, so that a short screen or the keyboard hides none.
    m_scroll = new kit::ScrollView;
    // Without the bounce, a page whose content fits the screen could not be pulled down, and the
    // pull is what reloads the list.
    m_scroll->setAlwaysBounceVertical(true);
    m_scroll->setKeyboardDismissMode(kit::KeyboardDismissMode::OnDrag);
    m_content = new kit::View;
    m_scroll->addSubview(m_content);
    root->addSubview(m_scroll);
    m_scroll->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
    m_refreshHeader = new BVRefreshHeader;
    m_refreshHeader->attach(m_scroll);

    // The real account's balance.
    kit::View* balanceCard = new kit::View;
    // The card and its picture take the same radius and both clip, so no square corner of the
    // picture shows past the card's rounded one.
    balanceCard->setCornerRadius(kWithdrawCardRadius);
    balanceCard->setClipsToBounds(true);
    // The card's picture, the theme's own, filling it under the texts.
    m_balanceBackground = new kit::ImageView;
    m_balanceBackground->setContentMode(kit::ContentMode::ScaleToFill);
    m_balanceBackground->setCornerRadius(kWithdrawCardRadius);
    m_balanceBackground->setClipsToBounds(true);
    kit::themeImage(m_balanceBackground, kit::ImagePicker({QStringLiteral("property_bg_lt"), QStringLiteral("property_bg")}));
    balanceCard->addSubview(m_balanceBackground);
    m_balance = new kit::Label;
    m_balance->setFont(appFont(scaledToWidth(s.balanceFont), kit::FontWeight::Medium));
    m_balance->setTextColor(GlobalPicker::textOnAccent());
    auto* balanceCaption = new kit::Label(sys::localized(QStringLiteral("账户余额")) + QStringLiteral("(USD)"));
    balanceCaption->setFont(appFont(scaledToWidth(s.balanceCaptionFont)));
    balanceCaption->setTextColor(GlobalPicker::textOnAccent());
    balanceCard->addSubview(m_balance);
    balanceCard->addSubview(balanceCaption);

    // The chosen account, or the tile that adds one.
    m_way = new BVWDWayView;

    // Empty unless the view model sends a hold message. Zero lines means no limit, so a long
    // message wraps instead of being cut.
    m_warning = new kit::Label;
    m_warning->setFont(appFont(scaledToWidth(s.warningFont), kit::FontWeight::Medium));
    m_warning->setTextColor(GlobalPicker::warningRed());
    m_warning->setNumberOfLines(0);

    // The amount, its rate and the margin level it leaves; the amount received.
    m_amountView = new BVWFAmountView;
    m_receivedView = new BVWithdrawalReceivedView;

    // Off (no wallet, an amount under the minimum, the hold after a change), the button shows it
    // is, the warning line above saying why.
    m_next = BVWithdrawButtons::accentButton(sys::localized(QStringLiteral("立即出金")), scaledToWidth(s.buttonFont), kWithdrawButtonRadius);

    // The tips; their customer-service phrase opens customer service.
    m_tips = new kit::Label;
    m_tips->setNumberOfLines(0);
    m_tips->setLineSpacing(kWithdrawTipsLineSpacing);
    const QString tips = sys::localized(QStringLiteral("出金提示语"));
    const QString phrase = sys::localized(QStringLiteral("出金提示客服"));
    // An empty phrase would be found at 0 and make an empty link, so it counts as not found. With
    // -1 the tips stay plain text and nothing in them can be tapped.
    const qsizetype at = phrase.isEmpty() ? -1 : tips.indexOf(phrase);
    // Built for each theme: the text in the theme's faded primary colour, the phrase in the accent.
    kit::Theme::bind(m_tips, QStringLiteral("tips"), [label = m_tips, tips, phrase, at](int index) {
        kit::TextAttributes plain;
        // Reads the constant directly rather than through `s`, a local of `buildViews`: this
        // closure runs again on later theme changes.
        plain.font = appFont(scaledToWidth(kWithdrawStyle.tipsFont));
        plain.color = GlobalPicker::themeTextWithdrawTips().at(index);
        kit::AttributedText text(tips, plain);
        if (at >= 0) {
            kit::TextAttributes link;
            link.font = appFont(scaledToWidth(kWithdrawStyle.tipsFont), kit::FontWeight::Medium);
            link.color = GlobalPicker::themeBlueColor();
            // The text is rebuilt from three pieces. With the phrase at 12 and 4 characters long,
            // they are `left(12)`, the phrase and `mid(16)`, so the characters stay those of
            // `tips` and only their look differs.
            text = kit::AttributedText(tips.left(at), plain);
            text.append(phrase, link);
            text.append(tips.mid(at + phrase.size()), plain);
        }
        label->setAttributedText(text);
    });
    // The range counts characters of `tips`. It stays right when the theme changes, because the
    // rebuilt text has the same characters in the same places.
    if (at >= 0) {
        QPointer<BVWithdrawFundsViewController> weak(this);
        m_tips->addTappableRange(int(at), int(phrase.size()), [weak] {
            if (weak) openCustomerService(weak);
        });
    }

    // All are added before the first constraint is made, since the constraints refer to the
    // superview and to the sibling above.
    for (kit::View* v : std::initializer_list<kit::View*>{balanceCard, m_way, m_warning, m_amountView, m_receivedView, m_next, m_tips})
        m_content->addSubview(v);
    const double side = scaledToWidth(s.margin);
    balanceCard->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(s.gap));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.height().equalTo(scaledToWidth(s.balanceHeight));
    });
    m_balanceBackground->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    m_balance->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(scaledToWidth(s.balanceTextInset));
    });
    balanceCaption->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-scaledToWidth(s.balanceTextInset));
    });
    // No height is given here, nor for the warning or the amount card: each takes what its own
    // content needs, and whatever hangs below it moves along.
    m_way->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(balanceCard->anchors().bottom()).offset(scaledToWidth(s.gap));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    m_warning->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_way->anchors().bottom()).offset(scaledToWidth(s.gap));
        make.leading().equalToSuperview().offset(scaledToWidth(s.warningInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.warningInset));
    });
    m_amountView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_warning->anchors().bottom()).offset(scaledToWidth(s.warningGap));
        make.leading().equalToSuperview().offset(scaledToWidth(s.cardSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.cardSide));
    });
    m_receivedView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_amountView->anchors().bottom()).offset(scaledToWidth(s.gap));
        make.leading().equalToSuperview().offset(scaledToWidth(s.cardSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.cardSide));
        make.height().equalTo(scaledToWidth(s.receivedHeight));
    });
    m_next->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_receivedView->anchors().bottom()).offset(scaledToWidth(s.buttonTop));
        make.leading().equalToSuperview().offset(scaledToWidth(s.cardSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.cardSide));
        make.height().equalTo(scaledToWidth(s.buttonHeight));
    });
    // The height is missing on purpose: `viewDidLayoutSubviews` sets it once the page's width is
    // known. Nothing ties the tips to the content's bottom either, so that pass reads where they
    // end and sizes the content from it.
    m_tips->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_next->anchors().bottom()).offset(scaledToWidth(s.tipsTop));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
}

// The content is as wide as the page and ends under the tips. Laying it out runs this again: the
// inner pass only lays out.
void BVWithdrawFundsViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVWithdrawFundsViewModel>::viewDidLayoutSubviews();
    // A layout pass may come before `buildViews` has made the scroll view. The flag stops the pass
    // that `layoutIfNeeded` or a new frame below sets off from measuring again inside this one.
    if (!m_scroll || m_sizingContent) return;
    m_sizingContent = true;
    // The scroll view's own frame may not be laid out yet: the page's width is its width.
    const double width = view()->bounds().width();
    // The width must be right before the constraints are solved. The height is provisional, at
    // least the page's own, and is replaced once the tips have been placed.
    if (m_content->frame().width() != width)
        m_content->setFrame({0, 0, width, std::max(m_content->frame().height(), view()->bounds().height())});
    // The tips as high as their text needs at the page's width, and 10 more.
    const double tipsWidth = std::floor(width - 2 * scaledToWidth(kWithdrawStyle.margin));
    // The width is rounded down and the height up, so that rounding can't cut off the last line;
    // 1e6 stands for unlimited height. Text needing 53.2 gives 54, and 64 with the extra room.
    const double tipsHeight = std::ceil(m_tips->sizeThatFits({tipsWidth, 1e6}).height()) + kWithdrawTipsExtraHeight;
    // `m_tipsHeight` starts at -1, which no measured height equals, so the first pass sets the
    // constraint. Later passes touch it only when the height changes, as after a change of width.
    if (tipsHeight != m_tipsHeight) {
        m_tipsHeight = tipsHeight;
        m_tips->updateConstraints([&](kit::ConstraintMaker& make) { make.height().equalTo(tipsHeight); });
    }
    // Solves the constraints now. Read any earlier, the bottom of the tips below would still be
    // that of the previous layout.
    m_content->layoutIfNeeded();
    // With the tips ending at 700, a scale of 1 and a safe area of 34, the content is 700 + 36 +
    // 34 = 770 high.
    const double height = m_tips->frame().bottom() + scaledToWidth(kWithdrawStyle.contentBottom) + bottomSafeAreaInset();
    if (m_content->frame().size() != QSizeF(width, height)) {
        m_content->setFrame({0, 0, width, height});
        m_scroll->setContentSize({width, height});
    }
    m_sizingContent = false;
}

// This accessor and those after it reach into the cards, so they may be called only once the view
// has loaded; before that the card pointers are null.
kit::TextField* BVWithdrawFundsViewController::amountField() const { return m_amountView->textField(); }
kit::Label* BVWithdrawFundsViewController::rateLabel() const { return m_amountView->rateLabel(); }
kit::Label* BVWithdrawFundsViewController::marginCaptionLabel() const { return m_amountView->cashTitleLabel(); }
kit::Label* BVWithdrawFundsViewController::marginValueLabel() const { return m_amountView->cashValueLabel(); }
kit::Label* BVWithdrawFundsViewController::receivedLabel() const { return m_receivedView->valueLabel(); }
kit::Label* BVWithdrawFundsViewController::receivedUnitLabel() const { return m_receivedView->unitLabel(); }
kit::Label* BVWithdrawFundsViewController::minimumTipLabel() const { return m_receivedView->lowTipsLabel(); }
kit::Label* BVWithdrawFundsViewController::methodNameLabel() const { return m_way->changeButton()->titleLabel(); }
kit::Label* BVWithdrawFundsViewController::methodNumberLabel() const { return m_way->changeButton()->subTitleLabel(); }
BVWithdrawChangeButton* BVWithdrawFundsViewController::changeButton() const { return m_way->changeButton(); }
BVWithdrawAddButton* BVWithdrawFundsViewController::addTile() const { return m_way->addButton(); }

void BVWithdrawFundsViewController::bindViewModel() {
    QPointer<BVWithdrawFundsViewController> weak(this);
    // The subscriptions belong to the view model's bag, not to the page, so each callback holds
    // the page weakly and checks it before touching a view.
    rx::DisposeBag& bag = viewModel().disposeBag();
    // The inputs are matched by position, so their order must follow the fields of the input
    // struct.
    const auto out = viewModel().transform({d->getData.asObservable(), d->selectCallIndex.asObservable(), m_way->addButton()->tap(), m_way->changeButton()->controlEvent(kit::ControlEvent::TouchUpInside),
                                            m_amountView->amount(), m_next->tap()});
    // Starts the first load, under the loading cover. It must come after `transform`, which
    // subscribes to the subject. The drivers bound below miss nothing, as the view model replays
    // its latest list and choice.
    d->getData.onNext({});
    bag.insert(out.warningMessage.drive([weak](const QString& text) {
        if (weak) weak->m_warning->setText(text);
    }));
    // True once some kind in the list holds an account of the user. The list starts empty, so the
    // tile shows until a load brings one.
    bag.insert(out.hasMethod.drive([weak](bool has) {
        if (weak) weak->m_way->addButton()->setHidden(has);
    }));
    // Holds no wallet at first. Then it is the user's default account or else the first one, until
    // another is picked by hand.
    bag.insert(out.nowMethod.drive([weak](const std::optional<BVWithdrawalUserWallets>& wallet) {
        if (weak) weak->m_way->changeButton()->configure(wallet);
    }));
    // On only while the amount reaches the minimum, an account is chosen, the hold allows it and
    // no earlier withdrawal is waiting for its outcome. The view model checks the same state again
    // when the tap comes.
    bag.insert(out.buttonEnable.drive([weak](bool enabled) {
        if (weak) weak->m_next->setEnabled(enabled);
    }));
    bag.insert(out.currencySymbol.drive([weak](const QString& code) {
        if (weak) weak->m_receivedView->showCurrency(code);
    }));
    bag.insert(out.receiveMoney.drive([weak](const QString& money) {
        if (weak) weak->m_receivedView->showReceived(money);
    }));
    // The rate and its currency code, in that order; both are empty while no account is chosen.
    bag.insert(out.rateValue.drive([weak](const std::pair<QString, QString>& rate) {
        if (weak) weak->m_amountView->showRate(rate);
    }));
    bag.insert(out.below.drive([weak](bool below) {
        if (weak) weak->m_receivedView->showBelow(below);
    }));
    // Comes from the add tile and the change button alike, with the list as it stands at the tap.
    // Before the first load has answered, that list is empty.
    bag.insert(out.pushMethods.drive([weak](const QList<BVWithdrawalManagerModel>& list) {
        if (weak) weak->openMethods(list);
    }));
    // Comes only when the server has accepted the withdrawal. A refusal, a failure or too small a
    // balance ends in the view model and never gets here.
    bag.insert(out.submitSuccess.drive([weak](const rx::Unit&) {
        if (!weak) return;
        // The delay is in milliseconds. The field is cleared and the records are opened first, in
        // this same call, and the toast follows. It captures nothing of the page, so it shows even
        // if the page has gone by then.
        kit::Clock::scheduler()->scheduleAfter(rx::Duration(100), [] {
            BVToastService::app()->show(BVToastService::Message, sys::localized(QStringLiteral("订单提交成功")));
        });
        // The order is made: its amount leaves the field, so that coming back offers no second
        // withdrawal of it by a single tap.
        weak->m_amountView->clearAmount();
        weak->openRecords();
    }));
    // Comes when the answer to a withdrawal was lost, so the money may already be on its way. The
    // amount leaves the field, but the page stays, with no success toast and no jump to the
    // records.
    bag.insert(out.clearAmount.drive([weak](const rx::Unit&) {
        if (!weak) return;
        weak->m_amountView->clearAmount();
    }));
    // The load under the inline cover and the error view with its retry; a submission under the overlay.
    bindLoadingAndErrorViews();
    // A pull loads the list again; its answer, or any failure of the page's loads, ends it.
    bindPullToRefresh(this, viewModel(), m_refreshHeader);
    bag.insert(m_records->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->openRecords();
    }));
    // The balance follows the real account.
    bag.insert(BVFundsStore::shared().userBillInfo().asDriver().drive([weak](const std::optional<BVBillInfo>& bill) {
        // An empty bill leaves the last balance standing. The view model writes to this same store
        // when it reloads the bill after a withdrawal, so the new balance arrives here without a
        // request from the page.
        if (weak && bill) weak->showBalance(QStringLiteral("$") + formattedDecimal(bill->amount, 2, true));
    }));
}

void BVWithdrawFundsViewController::openMethods(const QList<BVWithdrawalManagerModel>& list) {
    if (!navigationController()) return;
    // The list and the callback are set before the push, so that the screen has both by the time
    // it appears.
    auto* methods = new BVWithdrawalManagerViewController;
    methods->methodList = list;
    QPointer<BVWithdrawFundsViewController> weak(this);
    // Held weakly, because the callback belongs to the other screen and must not count on this
    // page still being there.
    methods->selectCallBack = [weak](const BVWithdrawalUserWallets& wallet) {
        // The view model takes the pick as the chosen account at once and, if its id differs from
        // the last choice, sends it to the server as the default. A later list load or change of
        // the user chooses anew, and the stored default is what keeps the pick in place.
        if (weak) weak->d->selectCallIndex.onNext(wallet);
    };
    navigationController()->pushViewController(methods, true);
}

// Shared by the button in the bar and by an accepted withdrawal, so both lead to the same records
// page.
void BVWithdrawFundsViewController::openRecords() {
    BVURLNavigator::shared().open(QStringLiteral("bv://account/transaction/details?a=3"), navigationController());
}

// "$" a size smaller than the amount after it, both white and medium.
void BVWithdrawFundsViewController::showBalance(const QString& text) {
    kit::TextAttributes symbol;
    symbol.font = appFont(scaledToWidth(kWithdrawStyle.balanceSymbolFont), kit::FontWeight::Medium);
    symbol.color = GlobalPicker::textOnAccent();
    // Copied from the symbol's attributes so that the colour is set once; only the font is
    // replaced.
    kit::TextAttributes amount = symbol;
    amount.font = appFont(scaledToWidth(kWithdrawStyle.balanceFont), kit::FontWeight::Medium);
    // Splits after the first character, so "$12.50" becomes "$" and "12.50". The caller must pass
    // a symbol of exactly one character; a longer one would have its rest drawn in the amount's
    // size.
    kit::AttributedText shown(text.left(1), symbol);
    shown.append(text.mid(1), amount);
    m_balance->setAttributedText(shown);
}

#include "moc_BVWithdrawFundsViewController.cpp"
