/*
 * Lays out the first page of registration and connects it to its view model. setupUI makes the
 * views, then bindViewModel feeds typed text, ticks and taps through relays and subjects into
 * transform, and its outputs enable "next", push the following screens or open a statement. The
 * outside sign-in buttons work in a loop: a tap starts the sign-in with pointers to this screen's
 * subjects, which transform listens to. The referral code has a box that folds open by hand; a
 * code from a deep link takes its selector away.
 */
#include "account/register/BVRegisterViewController.h"

#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/login/BVLoginPhoneSelect.h"
#include "account/login/BVLoginScreens.h"
#include "account/login/BVVerifyPasswordView.h"
#include "account/register/BVRegisterCodeViewController.h"
#include "account/register/BVRegisterViewModel.h"
#include "base/display/DesignValues.h"
#include "base/model/ActivityIndicator.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/anim/Animate.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "kit/control/KeyboardToolbar.h"
#include "rx/BehaviorRelay.h"
#include "sys/BVOutsideServices.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>
#include <QUrlQuery>
#include <cmath>

namespace {

// Design lengths of the registration page, scaled where they are used.
struct RegisterPageStyle {
    double sideInset = 20;    // the column's rows, the check boxes and the divider from the sides
    double titleGap = 32;     // the title under the bar, and the field's caption under the title
    double phoneGap = 10;
    double selectGap = 16;    // the referral selector under the number field
    double nextGapAlone = 26; // "next" under the number field when the selector is gone
    double rowHeight = 50;    // the number field, the referral field and "next"
    double fieldFont = Design::bodyFont;
    double codeInset = 12;    // the referral code inside its field
    double codeBoxOpen = 58;
    double codeBoxClosed = 8;
    double consentFont = Design::captionFont;
    double usTipFont = 10;
    double textLeading = 37;  // the consent lines, after their check boxes
    double textTrailing = 20;
    double agreeTop = 18;
    double usTop = 16;
    double usTipTop = 4;
    double boxSide = 13;
    double dividerBottom = 30; // above the outside sign-in buttons
    double dividerHeight = 20;
};
// It has static storage, so closures that run long after setupUI, such as the theme binding of the
// consent line, can read it without a capture.
constexpr RegisterPageStyle kRegister{};
// Lengths that are not scaled.
constexpr double kArrowGap = 6;
constexpr double kRegisterFieldCornerRadius = 12;
// The wide last value carries the touch area over the arrow, which is a separate view beside the
// button, so a tap on the arrow folds the box too. The signs differ from the insets below because
// the two go to different functions: the button's own setHitAreaInsets here, the free one for the
// check boxes.
const kit::Insets kSelectHitArea{-4, -6, -4, -100};
const kit::Insets kCheckBoxHitArea{8, 16, 8, 30};  // from the leading side

} // namespace

BVRegisterViewController::BVRegisterViewController(QObject* parent) : BVBaseViewController<BVRegisterViewModel>(parent) {}

void BVRegisterViewController::viewDidLoad() {
    BVBaseViewController<BVRegisterViewModel>::viewDidLoad();
    BVLoginForm::paintPage(this);
    // The order matters: bindViewModel uses the views without a null check, and they are null
    // until setupUI has made them.
    setupUI();
    bindViewModel();
    BVOutsideServices::shared().attributionTrackEvent(QStringLiteral("r2gs5t"));
}

void BVRegisterViewController::setupUI() {
    kit::View* root = view();
    const auto& st = kRegister;
    auto* title = BVLoginForm::title(QStringLiteral("创建Brisvale账号"));
    auto* numberTitle = new kit::Label(sys::localized(QStringLiteral("邮箱/手机号码")));
    numberTitle->setFont(appFont(scaledToWidth(st.fieldFont), kit::FontWeight::Medium));
    kit::themeTextColor(numberTitle, GlobalPicker::themeTextPrimary());
    m_phone = new BVLoginPhoneNumberView;
    m_select = new kit::Button(sys::localized(QStringLiteral("推荐码(选填)")));
    m_select->titleLabel()->setFont(appFont(scaledToWidth(st.fieldFont)));
    kit::themeTitleColor(m_select, GlobalPicker::themeTextPrimary());
    m_select->setHitAreaInsets(kSelectHitArea);
    m_codeBox = new kit::View;
    // The field keeps its full height while the box is folded, so clipping is what hides the part
    // that sticks out.
    m_codeBox->setClipsToBounds(true);
    m_next = BVLoginForm::nextButton(QStringLiteral("下一步"));
    // The rows are stacked from top to bottom and "next" hangs on the bottom of the referral box.
    // A change of the box's height alone therefore moves "next" and what is tied to it.
    BVLoginForm::column(root, {{title, st.titleGap, 0, st.sideInset, -1},
                               {numberTitle, st.titleGap, 0, st.sideInset, -1},
                               {m_phone, st.phoneGap, st.rowHeight},
                               {m_select, st.selectGap, 0, st.sideInset, -1},
                               {m_codeBox, 0, 0},
                               // The open box is its field and the 8 under it, so "next" sits on its bottom.
                               {m_next, 0, st.rowHeight}});
    kit::KeyboardToolbar::setReturnButton(root, m_next);
    // toggleReferral later updates this same height, so the constraint has to exist before the
    // first tap.
    m_codeBox->makeConstraints([](kit::ConstraintMaker& make) { make.height().equalTo(0); });
    // Template mode draws the picture in the tint colour, which lets the theme binding recolour
    // one image.
    m_selectArrow = new kit::ImageView(kit::Image::named(QStringLiteral("register_arrow_down")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_selectArrow, QStringLiteral("tintColor"),
                     [arrow = m_selectArrow](int index) { arrow->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    root->addSubview(m_selectArrow);
    // The arrow is tied to the end of the button, so it follows the title's width in each
    // language.
    m_selectArrow->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_select->anchors().trailing()).offset(kArrowGap);
        make.centerY().equalTo(m_select->anchors().centerY());
    });

    // The referral field inside its folding box.
    auto* field = new kit::View;
    kit::themeBackgroundColor(field, GlobalPicker::themeBackgroundMuted());
    field->setCornerRadius(kRegisterFieldCornerRadius);
    field->setClipsToBounds(true);
    field->setAlpha(0);
    // toggleReferral fades the first subview of the box, so this field has to stay first.
    m_codeBox->addSubview(field);
    // The field is pinned to the top with a fixed height and is not tied to the bottom. While the
    // box folds, the field is cut off and not squeezed.
    field->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(st.rowHeight));
    });
    m_code = new kit::TextField;
    m_code->setFont(appFont(scaledToWidth(st.fieldFont), kit::FontWeight::Semibold));
    m_code->setPlaceholder(sys::localized(QStringLiteral("请输入")));
    m_code->setPlaceholderColor(GlobalPicker::placeholderGrey());
    m_code->setPlaceholderFont(appFont(scaledToWidth(st.fieldFont)));  // regular, unlike the typed code
    kit::themeTextColor(m_code, GlobalPicker::themeTextPrimary());
    field->addSubview(m_code);
    m_code->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(st.codeInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.codeInset));
    });

    // The consent line with its two statement links, and the two boxes.
    const QString line = sys::localized(QStringLiteral("我已阅读并同意《服务协议》和《隐私条款》"));
    m_agree = new kit::Label;
    m_agree->setNumberOfLines(0);
    const QString service = sys::localized(QStringLiteral("服务协议"));
    const QString privacy = sys::localized(QStringLiteral("隐私条款"));
    // Both names are looked up in the translated line. A translation that does not contain one
    // gives -1, and that name is then neither coloured nor tappable. In the untranslated line of
    // 20 characters the names, four characters each, start at 8 and 15.
    const qsizetype s = line.indexOf(service);
    const qsizetype p = line.indexOf(privacy);
    // The line in the theme's text colour, its two words in the accent colour, in whichever order
    // a translation puts them.
    kit::Theme::bind(m_agree, QStringLiteral("consentLine"), [label = m_agree, line, service, privacy, s, p](int index) {
        // The colours are part of the text itself, so a change of theme builds the whole line
        // again. The strings and positions are captured by value because this runs after setupUI
        // has returned.
        kit::TextAttributes plain;
        plain.font = appFont(scaledToWidth(kRegister.consentFont));
        plain.color = GlobalPicker::themeTextPrimary().at(index);
        kit::TextAttributes link = plain;
        link.color = GlobalPicker::themeBlueColor();
        std::vector<std::pair<qsizetype, QString>> words;
        if (s >= 0) words.emplace_back(s, service);
        if (p >= 0) words.emplace_back(p, privacy);
        std::ranges::sort(words, {}, &std::pair<qsizetype, QString>::first);
        kit::AttributedText consent;
        // Marks how far the line has been copied. With names at 8 and 15 the pieces are 0 to 8
        // plain, 8 to 12 link, 12 to 15 plain, 15 to 19 link, and the last character plain.
        qsizetype at = 0;
        for (const auto& [start, word] : words) {
            // A name that begins inside the one before it stays plain. If the first ended at 12
            // and the second began at 10, the plain piece between them would have a length of -2.
            if (start < at) continue;
            consent.append(line.mid(at, start - at), plain).append(word, link);
            at = start + word.size();
        }
        // Adds what follows the last name. When neither name was found this is the whole line.
        consent.append(line.mid(at), plain);
        label->setAttributedText(consent);
    });
    // Positions in the plain line also fit the label, because the coloured text holds the same
    // characters in the same order.
    if (s >= 0) m_agree->addTappableRange(int(s), int(service.size()), [this] { statementTrigger.onNext(BVStatementType::customerAgreement); });
    if (p >= 0) m_agree->addTappableRange(int(p), int(privacy.size()), [this] { statementTrigger.onNext(BVStatementType::privacyPolicy); });
    auto* us = new kit::Label(sys::localized(QStringLiteral("我不是美国公民或美国税务居民")));
    us->setFont(appFont(scaledToWidth(st.consentFont)));
    us->setNumberOfLines(0);
    kit::themeTextColor(us, GlobalPicker::themeTextPrimary());
    m_usTip = new kit::Label(sys::localized(QStringLiteral("很抱歉，我们暂时无法接受美国公民或美国纳税人的开户申请")));
    m_usTip->setFont(appFont(scaledToWidth(st.usTipFont)));
    m_usTip->setNumberOfLines(0);
    m_usTip->setTextColor(GlobalPicker::warningRed());
    // Hidden at first to match notAmericanStateRelay, which starts as true; the tap on the box
    // shows and hides it.
    m_usTip->setHidden(true);
    // The labels join the page before their constraints are made, since they are tied to one
    // another and to "next".
    for (kit::View* v : std::initializer_list<kit::View*>{m_agree, us, m_usTip}) root->addSubview(v);
    m_agree->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.textLeading));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.textTrailing));
        // Hanging on "next" makes the consent lines move with it when the referral box folds or
        // its selector goes. Each line below hangs on the one above, so a text that wraps pushes
        // the rest down.
        make.top().equalTo(m_next->anchors().bottom()).offset(scaledToWidth(st.agreeTop));
    });
    us->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.textLeading));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.textTrailing));
        make.top().equalTo(m_agree->anchors().bottom()).offset(scaledToWidth(st.usTop));
    });
    m_usTip->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.textLeading));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.textTrailing));
        make.top().equalTo(us->anchors().bottom()).offset(scaledToWidth(st.usTipTop));
    });
    m_agreeBox = BVLoginForm::checkBox();
    m_usCheck = BVLoginForm::checkBox();
    for (auto [box, label] : {std::pair<kit::Button*, kit::View*>{m_agreeBox, m_agree}, {m_usCheck, us}}) {
        root->addSubview(box);
        setHitAreaInsets(box, kCheckBoxHitArea);
        // In design lengths the box starts at 20 and is 13 wide, so it ends at 33 and leaves 4
        // before the text at 37. It is centred on its label, also when the text takes several
        // lines.
        box->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(st.sideInset));
            make.centerY().equalTo(label);
            make.width().height().equalTo(scaledToWidth(st.boxSide));
        });
    }
    const BVLoginForm::SignInButtons signIn = BVLoginForm::signInButtons(root);
    m_google = signIn.google;
    m_apple = signIn.apple;
    m_facebook = signIn.facebook;
    auto* divider = new BVLoginLineView;
    root->addSubview(divider);
    // The divider is placed upwards from the sign-in buttons and not from the consent lines, so
    // folding the referral box does not move it.
    divider->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.sideInset));
        make.bottom().equalTo(m_google->anchors().top()).offset(-scaledToWidth(st.dividerBottom));
        make.height().equalTo(scaledToWidth(st.dividerHeight));
    });
}

// The box grows when opened and shrinks when closed.
void BVRegisterViewController::toggleReferral() {
    // The button's selected state is the record of whether the box is open; there is no separate
    // flag.
    m_select->setSelected(!m_select->isSelected());
    const bool open = m_select->isSelected();
    // Stored in a member because the constraint closure below reads it through the captured
    // screen. At a scale of 1 it is 58 when open and 8 when closed.
    m_codeHeight = scaledToWidth(open ? kRegister.codeBoxOpen : kRegister.codeBoxClosed);
    // Half a turn from where it stands: up while open, down while closed.
    kit::ImageView* arrow = m_selectArrow;
    // From 0 the first tap turns the arrow to half a turn, and the second completes the full turn,
    // which looks the same as the start.
    kit::animate(0.3, [arrow] { arrow->setRotation(arrow->rotation() + M_PI); });
    // The box and the field's fade move together, over the same time as the arrow.
    m_codeBox->updateConstraints([this](kit::ConstraintMaker& make) { make.height().equalTo(m_codeHeight); });
    kit::animate(0.3, [this, open] {
        if (!m_codeBox->subviews().empty()) m_codeBox->subviews().front()->setAlpha(open ? 1 : 0);
        // The new height takes effect at the next layout. Forcing that layout inside the animation
        // is what makes the box and the views below it slide; otherwise they would jump.
        view()->layoutIfNeeded();
    });
}

void BVRegisterViewController::bindViewModel() {
    // The subscriptions are kept by the view model's bag, so the callbacks that use the screen
    // hold it weakly and check it first.
    QPointer<BVRegisterViewController> weak(this);
    rx::DisposeBag& bag = viewModel().disposeBag();
    bag.insert(m_code->textValues().subscribe([weak](const QString& c) { if (weak) weak->m_inviteCode.accept(c); }));
    bag.insert(m_select->tap().subscribe([weak](const rx::Unit&) { if (weak) weak->toggleReferral(); }));
    bag.insert(m_agreeBox->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        weak->m_agreeBox->setSelected(!weak->m_agreeBox->isSelected());
        // The box is flipped first and its new state is then sent on, so the tick on the page and
        // the value in the relay agree.
        weak->agreeStateRelay.accept(weak->m_agreeBox->isSelected());
    }));
    bag.insert(m_usCheck->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        // Ticked means "not a US citizen or tax resident". Taking the tick away shows the red tip
        // and sends false; setting it again hides the tip and sends true.
        const bool ticked = !weak->m_usCheck->isSelected();
        weak->m_usCheck->setSelected(ticked);
        weak->m_usTip->setHidden(ticked);
        weak->notAmericanStateRelay.accept(ticked);
    }));
    // The input is filled by position. The two consent relays have the same type, so swapping them
    // would still compile and would mix up the two statements.
    const auto out = viewModel().transform(
        {m_phone->accountValueRelay.asObservable(), m_phone->phoneSelectView()->phoneSelectTrigger.asObservable(),
         countrySelectResult.asObservable(), m_inviteCode.asObservable(), agreeStateRelay.asObservable(),
         notAmericanStateRelay.asObservable(), m_next->tap(),
         {appleCode.asObservable(), googleIdToken.asObservable(), facebookAccessToken.asObservable(), facebookJWT.asObservable()},
         statementTrigger.asObservable()});
    bag.insert(out.buttonEnabled.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    // The picker gets the address of countrySelectResult, which transform already listens to, so a
    // country chosen there can return to the view model by the same path.
    BVLoginScreens::bindCountryPicker(this, m_phone, out.countryModel, out.pushCountryVC, &countrySelectResult, bag);
    bag.insert(out.pushToNextVC.subscribe([weak](const RegisterCodeHandOver& h) {
        if (!weak || !weak->navigationController()) return;
        auto* step = new BVRegisterCodeViewController;
        // The hand-over is set before the push, so it is in place when the new screen loads its
        // view.
        step->handOver = h;
        weak->navigationController()->pushViewController(step, true);
    }));
    bag.insert(out.openStatement.subscribe([weak](const BVStatementItemModel& item) {
        if (!weak || !weak->navigationController()) return;
        QUrl url(QStringLiteral("bv://page/info_webview"));
        QUrlQuery query;
        // The statement's address travels as one query item. Building the query with QUrlQuery
        // keeps an "&" inside that address from being read as the start of another item.
        query.addQueryItem(QStringLiteral("a"), item.url);
        query.addQueryItem(QStringLiteral("b"), item.name);
        url.setQuery(query);
        appNavigator().open(url, weak->navigationController());
    }));
    bag.insert(out.loginSuccess.subscribe([weak](const rx::Unit&) { BVLoginScreens::finishSignIn(weak); }));
    bag.insert(out.pushTwoStepVerify.subscribe([weak](const BVLoginInfoModel& m) { BVLoginScreens::pushLoginCodeStep(m, weak); }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
    // Holds addresses of members of this screen, and the three handlers below copy them. The
    // pointers are good for as long as the screen exists.
    const BVLoginScreens::SignInSubjects subjects{&appleCode, &googleIdToken, &facebookAccessToken, &facebookJWT};
    bag.insert(m_apple->tap().subscribe([subjects](const rx::Unit&) { BVLoginScreens::startAppleSignIn(subjects); }));
    bag.insert(m_google->tap().subscribe([subjects](const rx::Unit&) { BVLoginScreens::startGoogleSignIn(subjects); }));
    bag.insert(m_facebook->tap().subscribe([subjects](const rx::Unit&) { BVLoginScreens::startFacebookLogin(subjects); }));

    // A referral code from a deep link: the selector goes and "next" moves up under the field, one
    // turn of the main queue after the code is known.
    bag.insert(BVPendingLinksStore::shared().deepLinkCode().asObservable().subscribe([weak](const std::optional<QString>& code) {
        // The screen is checked once more inside the queued call, because it may be gone by the
        // time the main queue gets there. An empty optional leaves the selector in place.
        if (weak && code) sys::Dispatch::main([weak] { if (weak) weak->hideReferralSelector(); });
    }));
}

void BVRegisterViewController::hideReferralSelector() {
    m_select->setHidden(true);
    m_selectArrow->setHidden(true);
    // The top of "next" moves from the referral box to the number field, so its constraints are
    // made anew and not just updated. Hiding the selector does not free its place in the layout,
    // and without this step the gap would stay. The consent lines follow, as they hang on the
    // bottom of "next".
    m_next->remakeConstraints([this](kit::ConstraintMaker& make) {
        const auto& st = kRegister;
        make.top().equalTo(m_phone->anchors().bottom()).offset(scaledToWidth(st.nextGapAlone));
        make.leading().equalToSuperview().offset(scaledToWidth(st.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.sideInset));
        make.height().equalTo(scaledToWidth(st.rowHeight));
    });
}

#include "moc_BVRegisterViewController.cpp"
