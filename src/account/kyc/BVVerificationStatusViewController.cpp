#include "account/kyc/BVVerificationStatusViewController.h"

#include "account/kyc/BVKycFlow.h"
#include "account/login/BVLoginForm.h"
#include "base/AppFont.h"
#include "base/BVErrorView.h"
#include "base/BVProgressHUD.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVStartupStore.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

struct StateViewStyle {
    static constexpr double top = 60;
    static constexpr double inset = 24;
    static constexpr double buttonHeight = 44;
};

} // namespace

BVVerificationStateView::BVVerificationStateView(Kind kind, QWidget* parent) : kit::View(parent), m_kind(kind) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    const QString title = kind == Kind::review ? QStringLiteral("身份验证中")
                          : kind == Kind::succeeded ? QStringLiteral("恭喜您！账户认证已通过")
                                                    : QStringLiteral("身份认证未通过");
    m_title = new kit::Label(sys::localized(title));
    m_title->setFont(appFont(scaledToWidth(18), kit::FontWeight::Semibold));
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_title->setNumberOfLines(0);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_tips = new kit::Label(kind == Kind::review      ? sys::localized(QStringLiteral("我们会在24小时内处理您的申请，审核完成后会以邮件或短信的方式通知您"))
                            : kind == Kind::succeeded ? sys::localized(QStringLiteral("验证通过后可入金交易，投资全球市场"))
                                                      : QString());
    m_tips->setFont(appFont(scaledToWidth(14)));
    m_tips->setTextAlignment(kit::TextAlignment::Center);
    m_tips->setNumberOfLines(0);
    kit::themeTextColor(m_tips, GlobalPicker::themeTextSecondary());
    const QString main = kind == Kind::review ? QStringLiteral("知道了") : kind == Kind::succeeded ? QStringLiteral("马上入金") : QStringLiteral("重新认证");
    m_main = BVLoginForm::nextButton(main, 14);
    m_main->setCornerRadius(12);
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_tips, m_main}) addSubview(v);
    if (kind == Kind::failed) {
        m_second = new kit::Button(sys::localized(QStringLiteral("知道了")));
        m_second->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
        m_second->setTitleColor(GlobalPicker::themeBlueColor());
        addSubview(m_second);
    }
    setHidden(true);
}

BVVerificationStateView::~BVVerificationStateView() = default;

void BVVerificationStateView::layoutSubviews() {
    const double width = bounds().width();
    const double s = scaledToWidth(1);
    const double inner = width - 2 * StateViewStyle::inset * s;
    double y = StateViewStyle::top * s;
    const double titleHeight = m_title->sizeThatFits({inner, 400}).height();
    m_title->setFrame({StateViewStyle::inset * s, y, inner, titleHeight});
    y += titleHeight + 16 * s;
    const double tipsHeight = m_tips->sizeThatFits({inner, 400}).height();
    m_tips->setFrame({StateViewStyle::inset * s, y, inner, tipsHeight});
    y += tipsHeight + 40 * s;
    m_main->setFrame({22 * s, y, width - 44 * s, StateViewStyle::buttonHeight * s});
    if (m_second) m_second->setFrame({22 * s, y + StateViewStyle::buttonHeight * s + 12 * s, width - 44 * s, StateViewStyle::buttonHeight * s});
}

void BVVerificationStateScreen::build(kit::View* into) {
    reviewingView = new BVVerificationStateView(BVVerificationStateView::Kind::review);
    failedView = new BVVerificationStateView(BVVerificationStateView::Kind::failed);
    succeedView = new BVVerificationStateView(BVVerificationStateView::Kind::succeeded);
    for (kit::View* v : std::initializer_list<kit::View*>{reviewingView, failedView, succeedView}) into->addSubview(v);
}

void BVVerificationStateScreen::layout(const QRectF& bounds) {
    const double top = navigationBarTotalHeight();
    const QRectF area{0, top, bounds.width(), std::max(0.0, bounds.height() - top)};
    for (kit::View* v : std::initializer_list<kit::View*>{reviewingView, failedView, succeedView}) v->setFrame(area);
}

bool BVVerificationStateScreen::show(const QString& state) {
    if (state != QLatin1String("0") && state != QLatin1String("1") && state != QLatin1String("2")) {
        BVConsole::print(QStringLiteral("未知的审核状态"));
        return false;
    }
    reviewingView->setHidden(state != QLatin1String("0"));
    succeedView->setHidden(state != QLatin1String("1"));
    failedView->setHidden(state != QLatin1String("2"));
    return true;
}

BVVerificationStatusViewController::BVVerificationStatusViewController(QObject* parent)
    : BVBaseViewController<BVVerificationStatusViewModel>(parent) {}

BVVerificationStatusViewController::~BVVerificationStatusViewController() = default;

void BVVerificationStatusViewController::viewDidLoad() {
    BVBaseViewController<BVVerificationStatusViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("认证状态")));
    m_states.build(view());
    QPointer<BVVerificationStatusViewController> weak(this);
    const auto pop = [weak] {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    };
    m_states.reviewingView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, pop);
    m_states.failedView->secondButton()->addAction(kit::ControlEvent::TouchUpInside, pop);
    m_states.succeedView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVURLNavigator::shared().open(QStringLiteral("bv://account/deposit"), weak->navigationController());
    });
    m_states.failedView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVURLNavigator::shared().open(QStringLiteral("bv://account/user/real/name/verifi"), weak->navigationController());
    });
    rx::DisposeBag& bag = viewModel().disposeBag();
    bag.insert(BVStartupStore::shared().uiConfigClose().asObservable().subscribe([weak](bool closed) {
        if (weak) weak->m_states.succeedView->mainButton()->setHidden(closed);
    }));
    rx::PublishSubject<rx::Unit> getData;
    const auto out = viewModel().transform({getData.asObservable()});
    bag.insert(out.stateModel.subscribe([weak](const BVRealStatusModel& record) {
        if (!weak) return;
        if (record.status == QLatin1String("2")) weak->m_states.failedView->tipsLabel()->setText(record.statusMemo);
        weak->m_states.show(record.status);
        weak->view()->setNeedsLayout();
    }));
    // Bound first, so that an answer already at hand is not missed.
    getData.onNext(rx::Unit{});
    bag.insert(BVProgressHUD::bindLoading(viewModel().loading.asObservable()));
    bag.insert(BVProgressHUD::bindLoading(viewModel().hudLoading.asObservable()));
    bag.insert(viewModel().error.asObservable().subscribe([weak](const rx::Error&) {
        if (weak) weak->errorView()->setHidden(false);
    }));
}

void BVVerificationStatusViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVVerificationStatusViewModel>::viewDidLayoutSubviews();
    m_states.layout(view()->bounds());
}

BVUnderReviewViewController::BVUnderReviewViewController(QObject* parent) : BVBaseViewController<BVUnderReviewViewModel>(parent) {}

BVUnderReviewViewController::~BVUnderReviewViewController() = default;

void BVUnderReviewViewController::viewDidLoad() {
    BVBaseViewController<BVUnderReviewViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("认证状态")));
    m_states.build(view());
    QPointer<BVUnderReviewViewController> weak(this);
    m_states.reviewingView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVKycFlow::leave(weak);
    });
    m_states.failedView->secondButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    });
    m_states.succeedView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVKycFlow::leaveThenOpen(weak, "bv://account/deposit");
    });
    m_states.failedView->mainButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVKycFlow::leaveThenOpen(weak, "bv://account/user/real/name/verifi");
    });
    rx::DisposeBag& bag = viewModel().disposeBag();
    const auto out = viewModel().transform();
    bag.insert(out.state.subscribe([weak](const QString& state) {
        if (!weak) return;
        weak->m_states.show(state);
        weak->view()->setNeedsLayout();
    }));
    bag.insert(out.failReason.subscribe([weak](const QString& reason) {
        if (weak) weak->m_states.failedView->tipsLabel()->setText(reason);
    }));
    bag.insert(BVProgressHUD::bindLoading(viewModel().hudLoading.asObservable()));
}

void BVUnderReviewViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVUnderReviewViewModel>::viewDidLayoutSubviews();
    m_states.layout(view()->bounds());
}

void BVUnderReviewViewController::backAction() { BVKycFlow::leave(this); }

#include "moc_BVVerificationStatusViewController.cpp"
