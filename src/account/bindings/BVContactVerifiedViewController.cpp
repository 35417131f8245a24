#include "account/bindings/BVContactVerifiedViewController.h"

#include "account/bindings/BVChangeContactTipViewController.h"
#include "account/bindings/BVEmailVerifiedTipViewController.h"
#include "account/bindings/BVPhoneVerifiedTipViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVBindEmailVerifyPasswordViewController.h"
#include "account/bindings/BVBindMobileVerifyPasswordViewController.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the bound phone or e-mail page, scaled to the screen's width.
struct ContactVerifiedStyle {
    double side = Design::sideInset; // the phone's texts from the screen's sides
    double iconTop = 52;        // under the bar
    double iconSide = 76;
    double valueGap = 15;       // the number or address under the title
    double changeBottom = 30;   // the change button over the bottom safe area
    double titleFont = Design::subtitleFont;
    double valueFont = Design::bodyFont;
    double changeFont = Design::bodyFont;
};
constexpr ContactVerifiedStyle kContactVerified;

} // namespace

BVContactVerifiedViewController::BVContactVerifiedViewController(bool phone, rx::Observable<std::optional<BVUserModel>> user, QObject* parent)
    : BaseViewController(parent), m_phone(phone), m_user(std::move(user)) {}

void BVContactVerifiedViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("authen_step_1")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_icon->setTintColor(GlobalPicker::contactVerifiedMark());
    m_title = new kit::Label(sys::localized(m_phone ? QStringLiteral("手机号已验证") : QStringLiteral("邮箱已验证")));
    // The phone's title wraps, centred, within its width; the e-mail's is one line as wide as it is.
    if (m_phone) m_title->setTextAlignment(kit::TextAlignment::Center);
    m_title->setNumberOfLines(m_phone ? 0 : 1);
    kit::themeTextColor(m_title, GlobalPicker::themeTextContactVerified());
    m_value = new kit::Label;
    kit::themeTextColor(m_value, GlobalPicker::themeTextContactValue());
    m_change = new kit::Button(sys::localized(m_phone ? QStringLiteral("更换手机号码") : QStringLiteral("更换电子邮箱")));
    m_change->setTitleColor(GlobalPicker::themeBlueColor());
    // The phone's title wraps within its width; the e-mail's stays on one line.
    m_change->titleLabel()->setNumberOfLines(m_phone ? 0 : 1);
    m_change->titleLabel()->setTextAlignment(kit::TextAlignment::Center);

    kit::View* root = view();
    for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, m_value, m_change}) root->addSubview(v);
    applyMetrics();
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [this](kit::Orientation) { applyMetrics(); });

    QPointer<BVContactVerifiedViewController> weak(this);
    const bool phone = m_phone;
    m_bag.insert(m_user.subscribe([weak, phone](const std::optional<BVUserModel>& user) {
        if (!weak || !user) return;
        weak->m_value->setText(phone ? maskedPhoneNumber(user->mobile) : maskedEmail(user->email));
    }));
    m_bag.insert(m_change->tap().subscribe([weak](const rx::Unit&) { if (weak) weak->showChangeTip(); }));
}

void BVContactVerifiedViewController::applyMetrics() {
    const ContactVerifiedStyle& st = kContactVerified;
    m_title->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    m_value->setFont(appFont(scaledToWidth(st.valueFont)));
    m_change->titleLabel()->setFont(appFont(scaledToWidth(st.changeFont), kit::FontWeight::Medium));
    const double width = screenWidth() - scaledToWidth(2 * kContactVerified.side);
    m_icon->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(kContactVerified.iconTop));
        make.centerX().equalToSuperview();
        make.width().equalTo(scaledToWidth(kContactVerified.iconSide));
        make.height().equalTo(scaledToWidth(kContactVerified.iconSide));
    });
    m_title->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_icon->anchors().bottom());
        make.centerX().equalToSuperview();
        if (m_phone) make.width().equalTo(width);
    });
    m_value->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(kContactVerified.valueGap));
        make.centerX().equalToSuperview();
    });
    m_change->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(kContactVerified.changeBottom)));
        make.centerX().equalToSuperview();
        if (m_phone) make.width().equalTo(width);
    });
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
