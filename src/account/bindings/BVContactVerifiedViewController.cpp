#include "account/bindings/BVContactVerifiedViewController.h"

#include "account/bindings/BVChangeContactTipViewController.h"
#include "account/bindings/BVEmailVerifiedTipViewController.h"
#include "account/bindings/BVPhoneVerifiedTipViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVBindEmailVerifyPasswordViewController.h"
#include "account/bindings/BVBindMobileVerifyPasswordViewController.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/records/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

BVContactVerifiedViewController::BVContactVerifiedViewController(bool phone, rx::Observable<std::optional<BVUserModel>> user, QObject* parent)
    : BaseViewController(parent), m_phone(phone), m_user(std::move(user)) {}

void BVContactVerifiedViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("authen_step_1")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_icon->setTintColor(GlobalPicker::safeGreen());
    m_title = new kit::Label(sys::localized(m_phone ? QStringLiteral("手机号已验证") : QStringLiteral("邮箱已验证")));
    m_title->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_title->setNumberOfLines(m_phone ? 0 : 1);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary().withAlpha(0.8));
    m_value = new kit::Label;
    m_value->setFont(appFont(scaledToWidth(14)));
    kit::themeTextColor(m_value, GlobalPicker::themeTextPrimary().withAlpha(0.6));
    m_change = new kit::Button(sys::localized(m_phone ? QStringLiteral("更换手机号码") : QStringLiteral("更换电子邮箱")));
    m_change->setTitleColor(GlobalPicker::themeBlueColor());
    m_change->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));

    kit::View* root = view();
    for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, m_value, m_change}) root->addSubview(v);
    const double width = screenWidth() - scaledToWidth(32);
    m_icon->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(52));
        make.centerX().equalToSuperview();
        make.width().equalTo(scaledToWidth(76));
        make.height().equalTo(scaledToWidth(76));
    });
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_icon->anchors().bottom());
        make.centerX().equalToSuperview();
        if (m_phone) make.width().equalTo(width);
    });
    m_value->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(15));
        make.centerX().equalToSuperview();
    });
    m_change->makeConstraints([&](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(30)));
        make.centerX().equalToSuperview();
        if (m_phone) make.width().equalTo(width);
    });

    QPointer<BVContactVerifiedViewController> weak(this);
    const bool phone = m_phone;
    m_bag.insert(m_user.subscribe([weak, phone](const std::optional<BVUserModel>& user) {
        if (!weak || !user) return;
        weak->m_value->setText(phone ? maskedPhoneNumber(user->mobile) : maskedEmail(user->email));
    }));
    m_bag.insert(m_change->tap().subscribe([weak](const rx::Unit&) { if (weak) weak->showChangeTip(); }));
}

void BVContactVerifiedViewController::showChangeTip() {
    BVChangeContactTipViewController* sheet =
        m_phone ? static_cast<BVChangeContactTipViewController*>(new BVPhoneVerifiedTipViewController) : new BVEmailVerifiedTipViewController;
    QPointer<BVContactVerifiedViewController> weak(this);
    const bool phone = m_phone;
    sheet->completion = [weak, phone] {
        if (!weak || !weak->navigationController()) return;
        kit::ViewController* next = phone ? static_cast<kit::ViewController*>(new BVBindMobileVerifyPasswordViewController)
                                          : new BVBindEmailVerifyPasswordViewController;
        weak->navigationController()->pushViewController(next, true);
    };
    presentPanModal(this, sheet);
}

#include "moc_BVContactVerifiedViewController.cpp"
