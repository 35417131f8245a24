#include "account/login/BVRemoteLoginViewController.h"

#include "account/login/BVLoginForm.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the signed-in-elsewhere sheet, scaled where they are used.
struct RemoteLoginStyle {
    double sideInset = 22;    // the notice and the buttons from the sides
    double textInsets = 44;   // both sides together, for the notice's width
    double noticeFont = Design::subtitleFont;
    double buttonFont = Design::bodyFont;
    double noticeTop = 30;
    double buttonGap = 32;    // the buttons under the notice
    double buttonHeight = Design::buttonHeight;
    double frame = 172;       // the sheet without its notice
};
constexpr RemoteLoginStyle kRemoteLogin{};

} // namespace

BVRemoteLoginViewController::BVRemoteLoginViewController(QObject* parent)
    : kit::ViewController(parent), m_notice(sys::localized(QStringLiteral("异地登录提示语"))) {}

BVPanModalFormHeight BVRemoteLoginViewController::longForm() const {
    const auto& st = kRemoteLogin;
    // Measured as the label lays the notice out, so that the frame around it keeps its lengths.
    const double text = wrappedTextHeight(m_notice, appFont(scaledToWidth(st.noticeFont), kit::FontWeight::Medium),
                                          screenWidth() - scaledToWidth(st.textInsets));
    return BVPanModalFormHeight::content(text + scaledToWidth(st.frame));
}

void BVRemoteLoginViewController::viewDidLoad() {
    const auto& st = kRemoteLogin;
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundSheet());
    m_title = new kit::Label(m_notice);
    m_title->setFont(appFont(scaledToWidth(st.noticeFont), kit::FontWeight::Medium));
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_continue = BVLoginForm::nextButton(QStringLiteral("登录"), st.buttonFont);
    m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancel->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Medium));
    kit::View* root = view();
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_continue, m_cancel}) root->addSubview(v);
    const double side = scaledToWidth(st.sideInset);
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(st.noticeTop));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    m_continue->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(st.buttonGap));
        make.centerX().equalToSuperview();
        make.width().equalTo(screenWidth() - 2 * side);
        make.height().equalTo(scaledToWidth(st.buttonHeight));
    });
    m_cancel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_continue->anchors().bottom());
        make.centerX().equalToSuperview();
        make.width().equalTo(screenWidth() - 2 * side);
        make.height().equalTo(scaledToWidth(st.buttonHeight));
    });
    m_bag.insert(m_continue->tap().subscribe([this](const rx::Unit&) {
        auto action = completion;
        dismissPanModal(this, true, [action] { if (action) action(); });
    }));
    m_bag.insert(m_cancel->tap().subscribe([this](const rx::Unit&) {
        auto action = cancel;
        dismissPanModal(this, true, [action] { if (action) action(); });
    }));
}

#include "moc_BVRemoteLoginViewController.cpp"
