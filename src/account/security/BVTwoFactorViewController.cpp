#include "account/security/BVTwoFactorViewController.h"

#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCodeStepViews.h"
#include "account/login/BVLoginForm.h"
#include "base/AppFont.h"
#include "base/BVProgressHUD.h"
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

BVTwoFactorSwitchRow::BVTwoFactorSwitchRow(const QString& title, QWidget* parent)
    : kit::View(parent), m_title(new kit::Label(title)), m_switch(new kit::Switch) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(12);
    setClipsToBounds(true);
    addSubview(m_title);
    addSubview(m_switch);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_switch->setOnTintColor(GlobalPicker::themeBlueColor());
    // The switch only asks: it goes back at once and follows the record.
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] {
        const bool asked = m_switch->isOn();
        m_switch->setOn(!asked, false);
        changeOnSubject.onNext(asked);
    });
}

void BVTwoFactorSwitchRow::layoutSubviews() {
    m_title->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    const double w = bounds().width(), h = bounds().height();
    const QSizeF title = m_title->intrinsicContentSize();
    const QSizeF sw = m_switch->intrinsicContentSize();
    m_title->setFrame({scaledToWidth(14), (h - title.height()) / 2, title.width(), title.height()});
    m_switch->setFrame({w - scaledToWidth(16) - sw.width(), (h - sw.height()) / 2, sw.width(), sw.height()});
}

BVTwoFactorSMSView::BVTwoFactorSMSView(QWidget* parent) : BVTwoFactorSwitchRow(sys::localized(QStringLiteral("短信")), parent) {}
BVTwoFactotEmailView::BVTwoFactotEmailView(QWidget* parent) : BVTwoFactorSwitchRow(sys::localized(QStringLiteral("邮件")), parent) {}

BVTwoFactorViewController::BVTwoFactorViewController(QObject* parent) : BVBaseViewController<BVTwoFactorViewModel>(parent) {}

void BVTwoFactorViewController::viewDidLoad() {
    BVBaseViewController<BVTwoFactorViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("双重验证")));
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("tf_off")));
    m_title = new kit::Label;
    m_title->setFont(appFont(scaledToWidth(16), kit::FontWeight::Semibold));
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    auto* tip = new kit::Label(sys::localized(QStringLiteral("双重验证提示语")));
    tip->setFont(appFont(scaledToWidth(14)));
    tip->setNumberOfLines(0);
    tip->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(tip, GlobalPicker::themeTextPrimary().withAlpha(0.5));
    auto* way = new kit::Label(sys::localized(QStringLiteral("开启方式")) + QStringLiteral(":"));
    way->setFont(appFont(scaledToWidth(12)));
    kit::themeTextColor(way, GlobalPicker::themeTextPrimary().withAlpha(0.9));
    m_sms = new BVTwoFactorSMSView;
    m_email = new BVTwoFactotEmailView;
    kit::View* root = view();
    for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, tip, way, m_sms, m_email}) root->addSubview(v);
    const double side = scaledToWidth(16);
    m_icon->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(120));
        make.centerX().equalToSuperview();
        make.width().equalTo(scaledToWidth(96));
        make.height().equalTo(scaledToWidth(96));
    });
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_icon->anchors().bottom()).offset(scaledToWidth(20));
        make.leading().equalToSuperview().offset(scaledToWidth(20));
        make.trailing().equalToSuperview().offset(-scaledToWidth(20));
    });
    tip->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(12));
        make.leading().equalToSuperview().offset(scaledToWidth(20));
        make.trailing().equalToSuperview().offset(-scaledToWidth(20));
    });
    way->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(tip->anchors().bottom()).offset(scaledToWidth(30));
        make.leading().equalToSuperview().offset(side);
    });
    kit::View* above = way;
    for (const auto& [row, gap] : {std::pair<kit::View*, double>{m_sms, 8}, {m_email, 12}}) {
        row->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(gap));
            make.leading().equalToSuperview().offset(side);
            make.trailing().equalToSuperview().offset(-side);
            make.height().equalTo(scaledToWidth(46));
        });
        above = row;
    }

    QPointer<BVTwoFactorViewController> weak(this);
    const auto out = viewModel().transform({m_sms->changeOnSubject.asObservable(), m_email->changeOnSubject.asObservable(),
                                            m_confirmOpenSMS.asObservable(), m_smsCloseSuccess.asObservable(),
                                            m_confirmOpenEmail.asObservable(), m_emailCloseSuccess.asObservable()});
    m_bag.insert(out.twoFactorIsOpen.subscribe([weak](bool on) {
        if (!weak) return;
        weak->m_icon->setImage(kit::Image::named(on ? QStringLiteral("tf_on") : QStringLiteral("tf_off")));
        weak->m_title->setText(sys::localized(on ? QStringLiteral("双重验证已开启") : QStringLiteral("双重验证未开启")));
    }));
    m_bag.insert(out.mobileIsOpen.subscribe([weak](bool on) { if (weak) weak->m_sms->selectSwitch()->setOn(on, false); }));
    m_bag.insert(out.emailIsOpen.subscribe([weak](bool on) { if (weak) weak->m_email->selectSwitch()->setOn(on, false); }));
    const auto sure = [weak](bool sms) {
        return [weak, sms](bool on) {
            if (!weak) return;
            if (!on) {
                weak->pushCodeScreen(sms);
                return;
            }
            const auto user = weak->viewModel().user().asObservable();
            BVTwoFactorTipViewController* sheet = sms ? static_cast<BVTwoFactorTipViewController*>(new BVTwoFactorOpenSmsTipViewController(user))
                                                      : new BVTwoFactorOpenEmailTipViewController(user);
            sheet->completion = [weak, sms] {
                if (weak) (sms ? weak->m_confirmOpenSMS : weak->m_confirmOpenEmail).onNext(rx::Unit{});
            };
            presentPanModal(weak, sheet);
        };
    };
    m_bag.insert(out.openSmsSureTip.subscribe(sure(true)));
    m_bag.insert(out.openEmailSureTip.subscribe(sure(false)));
    m_bag.insert(out.noBindingTip.subscribe([weak](int which) {
        if (!weak) return;
        auto* sheet = new BVTwoFactorNotTipViewController;
        sheet->titleStr = sys::localized(which == 1 ? QStringLiteral("您还没有验证手机号") : QStringLiteral("您还没有验证邮箱"));
        sheet->completion = [weak] {
            if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
        };
        presentPanModal(weak, sheet);
    }));
    m_bag.insert(out.otherWayIsOpenTip.subscribe([weak](int which) {
        if (!weak) return;
        auto* sheet = new BVTwoFactorOtherTipViewController;
        sheet->titleStr = sys::localized(which == 1 ? QStringLiteral("要打开短信验证，需要关闭邮件验证")
                                                    : QStringLiteral("要打开邮件验证，需要关闭短信验证"));
        presentPanModal(weak, sheet);
    }));
    m_bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
}

void BVTwoFactorViewController::pushCodeScreen(bool sms) {
    if (!navigationController()) return;
    const auto& user = viewModel().user();
    BVTwoFactorCodeViewController* code = sms ? static_cast<BVTwoFactorCodeViewController*>(new BVTwoFactorSMSCodeViewController(user))
                                              : new BVTwoFactorEmailCodeViewController(user);
    rx::PublishSubject<rx::Unit> target = sms ? m_smsCloseSuccess : m_emailCloseSuccess;
    m_bag.insert(code->closeSuccessSubject.asObservable().subscribe([target](const rx::Unit&) { target.onNext(rx::Unit{}); }));
    navigationController()->pushViewController(code, true);
}

BVTwoFactorTipViewController::BVTwoFactorTipViewController(Kind kind, rx::Observable<std::optional<BVUserModel>> user, QObject* parent)
    : kit::ViewController(parent), m_kind(kind), m_user(std::move(user)) {}

namespace {
// Lengths of the two-step sheets, in design points.
struct TwoFactorSheetStyle {
    double titleTop = 28;
    double titleSide = 30;
    double subtitleGap = 14;
    double confirmGap = 36;  // below the subtitle
    double buttonGap = 32;   // below the title, without a subtitle
    double buttonSide = 22;
    double buttonHeight = 44;
    double knowInset = 60;   // the "got it" button's title insets
};
constexpr TwoFactorSheetStyle kTwoFactorSheet;
} // namespace

QString BVTwoFactorTipViewController::sheetTitle() const {
    if (m_kind == Kind::openSms) return sys::localized(QStringLiteral("您将用以下的短信开启双重验证"));
    if (m_kind == Kind::openEmail) return sys::localized(QStringLiteral("您将用以下的邮箱开启双重验证"));
    return titleStr;
}

// The title wrapped to the sheet's text width, and a fixed part per kind; the confirmation and
// other-channel sheets measure the title at 18 (it shows at 16), which leaves some room.
BVPanModalFormHeight BVTwoFactorTipViewController::longForm() const {
    const double width = screenWidth() - scaledToWidth(2 * kTwoFactorSheet.titleSide);
    const auto title = [&](double size) { return wrappedTextHeight(sheetTitle(), appFont(scaledToWidth(size), kit::FontWeight::Medium), width); };
    switch (m_kind) {
    case Kind::openSms:
    case Kind::openEmail: return BVPanModalFormHeight::content(title(18) + scaledToWidth(183));
    case Kind::notVerified: return BVPanModalFormHeight::contentIgnoringSafeArea(title(16) + scaledToWidth(178));
    case Kind::otherWay: break;
    }
    return BVPanModalFormHeight::content(title(18) + scaledToWidth(110));
}

void BVTwoFactorTipViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
    const TwoFactorSheetStyle& st = kTwoFactorSheet;
    const bool open = m_kind == Kind::openSms || m_kind == Kind::openEmail;
    titleStr = sheetTitle();
    m_titleLabel = new kit::Label(titleStr);
    m_titleLabel->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    view()->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
        make.leading().equalToSuperview().offset(scaledToWidth(st.titleSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.titleSide));
    });
    kit::View* above = m_titleLabel;
    double gap = st.buttonGap;
    if (open) {
        m_subTitle = new kit::Label;
        m_subTitle->setFont(appFont(scaledToWidth(14)));
        m_subTitle->setTextAlignment(kit::TextAlignment::Center);
        kit::themeTextColor(m_subTitle, GlobalPicker::themeTextPrimary().withAlpha(0.5));
        view()->addSubview(m_subTitle);
        m_subTitle->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(st.subtitleGap));
            make.leading().equalToSuperview().offset(scaledToWidth(st.titleSide));
            make.trailing().equalToSuperview().offset(-scaledToWidth(st.titleSide));
        });
        above = m_subTitle;
        gap = st.confirmGap;
        QPointer<BVTwoFactorTipViewController> weak(this);
        const bool sms = m_kind == Kind::openSms;
        m_bag.insert(m_user.subscribe([weak, sms](const std::optional<BVUserModel>& user) {
            if (weak && user) weak->m_subTitle->setText(sms ? maskedPhoneNumber(user->mobile) : maskedEmail(user->email));
        }));
    }
    const QString first = open ? QStringLiteral("确认") : m_kind == Kind::notVerified ? QStringLiteral("去验证") : QStringLiteral("知道了");
    const kit::FontWeight buttonWeight = open ? kit::FontWeight::Medium : kit::FontWeight::Semibold;
    m_save = BVLoginForm::nextButton(first, 14);
    m_save->titleLabel()->setFont(appFont(scaledToWidth(14), buttonWeight));
    view()->addSubview(m_save);
    const bool know = m_kind == Kind::otherWay;
    if (know) m_save->setContentEdgeInsets({0, scaledToWidth(st.knowInset), 0, scaledToWidth(st.knowInset)});
    m_save->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(gap));
        make.height().equalTo(scaledToWidth(st.buttonHeight));
        if (know) {
            make.centerX().equalToSuperview();
        } else {
            make.leading().equalToSuperview().offset(scaledToWidth(st.buttonSide));
            make.trailing().equalToSuperview().offset(-scaledToWidth(st.buttonSide));
        }
    });
    if (!know) {
        m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
        m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
        m_cancel->titleLabel()->setFont(appFont(scaledToWidth(14), open ? kit::FontWeight::Regular : kit::FontWeight::Semibold));
        m_cancel->setCornerRadius(12);
        view()->addSubview(m_cancel);
        m_cancel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalTo(m_save->anchors().bottom());
            make.leading().equalToSuperview().offset(scaledToWidth(st.buttonSide));
            make.trailing().equalToSuperview().offset(-scaledToWidth(st.buttonSide));
            make.height().equalTo(scaledToWidth(st.buttonHeight));
        });
    }
    QPointer<BVTwoFactorTipViewController> weak(this);
    m_bag.insert(m_save->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        dismissPanModal(weak, true, weak->completion);
    }));
    if (m_cancel) m_bag.insert(m_cancel->tap().subscribe([weak](const rx::Unit&) { if (weak) dismissPanModal(weak, true); }));
}

BVTwoFactorCodeViewController::BVTwoFactorCodeViewController(bool sms, const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent)
    : BaseViewController(parent), m_sms(sms),
      m_viewModel(std::make_shared<BVTwoFactorCodeViewModel>(sms ? QStringLiteral("mobile") : QStringLiteral("email"), nullptr, user)) {}

void BVTwoFactorCodeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("双重验证")));
    const BVLoginType channel = m_sms ? BVLoginType::mobile : BVLoginType::email;
    const BVCodeStepViews views = BVCodeStepViews::build(this, channel, m_bag, 14, 44);
    m_verify = views.verifyView;
    m_next = views.nextButton;
    QPointer<BVTwoFactorCodeViewController> weak(this);
    const auto out = m_viewModel->transform({m_verify->textField()->textValues(), m_verify->sendCodeSubject.asObservable(), m_next->tap()});
    m_bag.insert(out.account.subscribe([views, channel](const QString& account) { views.showAccount(channel, account); }));
    m_bag.insert(out.nextEnable.subscribe([weak](bool on) { if (weak) weak->m_next->setEnabled(on); }));
    m_bag.insert(out.startCountdown.subscribe([weak](const rx::Unit&) { if (weak) weak->m_verify->startCountdownSubject.onNext(rx::Unit{}); }));
    m_bag.insert(out.closeSuccess.subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        weak->closeSuccessSubject.onNext(rx::Unit{});
        if (weak->navigationController()) weak->navigationController()->popViewController(true);
    }));
    m_bag.insert(BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asObservable()));
}

#include "moc_BVTwoFactorViewController.cpp"
