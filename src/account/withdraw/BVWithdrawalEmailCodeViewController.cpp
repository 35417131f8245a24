#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"

#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCodeNotFoundViewController.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "base/AppFont.h"
#include "base/BVCustomerService.h"
#include "base/BVProgressHUD.h"
#include "base/BaseNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/widgets/BVDepositSSLView.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPointer>

BVWithdrawalEmailCodeViewController::BVWithdrawalEmailCodeViewController(QObject* parent)
    : BVBaseViewController<BVWithdrawalEmailCodeViewModel>(parent) {}

BVWithdrawalEmailCodeViewController::~BVWithdrawalEmailCodeViewController() = default;

kit::Button* BVWithdrawalEmailCodeViewController::sendButton() const { return m_verify ? m_verify->sendButton() : nullptr; }

kit::TextField* BVWithdrawalEmailCodeViewController::codeField() const { return m_verify ? m_verify->textField() : nullptr; }

void BVWithdrawalEmailCodeViewController::viewDidLoad() {
    BVBaseViewController<BVWithdrawalEmailCodeViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("邮箱验证")));
    BVDepositSSLView::addUnderTitle(xNavBar()->contentView(), xNavBar()->titleLabel());
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundPage());
    auto* caption = new kit::Label(sys::localized(QStringLiteral("验证码将发送至您的邮箱")));
    caption->setFont(appFont(scaledToWidth(13)));
    caption->setAlpha(0.6);
    kit::themeTextColor(caption, GlobalPicker::themeTextPrimary());
    m_email = new kit::Label;
    m_email->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    kit::themeTextColor(m_email, GlobalPicker::themeTextPrimary());
    m_verify = new BVSecurityVerifyCodeView;
    m_verify->setPlaceholder(sys::localized(QStringLiteral("请输入验证码")));
    m_next = new kit::Button(sys::localized(QStringLiteral("下一步")));
    m_next->titleLabel()->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    m_next->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_next->setTitleColor(GlobalPicker::textOnAccent());
    m_next->setCornerRadius(22);
    m_next->setEnabled(false);
    m_help = new kit::Button(sys::localized(QStringLiteral("收不到验证码？")));
    m_help->setTitleColor(GlobalPicker::themeBlueColor());
    m_help->titleLabel()->setFont(appFont(scaledToWidth(12)));
    for (kit::View* v : std::initializer_list<kit::View*>{caption, m_email, m_verify, m_next, m_help}) root->addSubview(v);
    const double side = scaledToWidth(16);
    caption->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(24));
        make.leading().equalToSuperview().offset(side);
    });
    m_email->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(caption->anchors().bottom()).offset(scaledToWidth(8));
        make.leading().equalToSuperview().offset(side);
    });
    m_verify->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_email->anchors().bottom()).offset(scaledToWidth(20));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.height().equalTo(scaledToWidth(48));
    });
    m_next->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_verify->anchors().bottom()).offset(scaledToWidth(32));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.height().equalTo(scaledToWidth(44));
    });
    m_help->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_next->anchors().bottom()).offset(scaledToWidth(16));
        make.centerX().equalToSuperview();
    });

    QPointer<BVWithdrawalEmailCodeViewController> weak(this);
    viewModel().endEditing = [weak] {
        if (weak) weak->m_verify->textField()->resignFirstResponder();
    };
    auto codes = std::make_shared<rx::BehaviorSubject<QString>>(QString());
    m_verify->textField()->addAction(kit::ControlEvent::EditingChanged, [weak, codes] {
        if (weak) codes->onNext(weak->m_verify->textField()->text());
    });
    rx::BehaviorSubject<QString> eventSubject{event};
    const auto out = viewModel().transform({eventSubject.asObservable(), codes->asObservable(), m_verify->sendCodeSubject.asObservable(), m_next->tap()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    bag.insert(out.email.drive([weak](const QString& email) {
        if (weak) weak->m_email->setText(email);
    }));
    bag.insert(out.nextEnable.drive([weak](bool enabled) {
        if (weak) weak->m_next->setEnabled(enabled);
    }));
    bag.insert(out.startCountdown.drive([weak](const rx::Unit&) {
        if (weak) weak->m_verify->startCountdownSubject.onNext({});
    }));
    bag.insert(out.pushToNext.drive([weak](const BVCodeCredentials& credential) {
        if (weak && weak->next) weak->next(weak, credential);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asDriver().asObservable()));
    bag.insert(m_help->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        auto* sheet = new BVEmailCodeNotFoundViewController;
        sheet->didTapOnlineService = [weak] {
            if (weak) openCustomerService(weak);
        };
        presentPanModal(weak, sheet);
    }));
}

void pushWithdrawalEmailCode(kit::ViewController* from, const QString& event, const BVWithdrawalManagerModel& kind,
                             const std::optional<BVWithdrawalUserWallets>& wallet) {
    if (!from || !from->navigationController()) return;
    auto* step = new BVWithdrawalEmailCodeViewController;
    step->event = event;
    step->managerModel = kind;
    step->walletModel = wallet;
    step->next = [kind, wallet](BVWithdrawalEmailCodeViewController* screen, const BVCodeCredentials& credential) {
        pushWithdrawalForm(screen, kind, wallet, credential);
    };
    from->navigationController()->pushViewController(step, true);
}

#include "moc_BVWithdrawalEmailCodeViewController.cpp"
