#include "account/security/BVTwoFactorTipViewController.h"

#include "account/login/BVLoginForm.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVTwoFactorViewModel.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {
// Lengths of the two-step sheets, in design points.
struct TwoFactorSheetStyle {
    double titleTop = 28;
    double titleSide = 30;
    double subtitleGap = 14;
    double confirmGap = 36;  // below the subtitle
    double buttonGap = 32;   // below the title, without a subtitle
    double buttonSide = 22;
    double buttonHeight = Design::buttonHeight;
    double knowInset = 60;   // the "got it" button's title insets
    double titleFont = Design::subtitleFont;
    double measuredTitleFont = Design::titleFont; // the title's size when the confirmation and other-channel sheets measure it
    double subtitleFont = Design::bodyFont;
    double buttonFont = Design::bodyFont;
    // The sheet's height besides the title's, per kind.
    double openHeight = 183;
    double notVerifiedHeight = 178;
    double otherWayHeight = 110;
};
constexpr TwoFactorSheetStyle kTwoFactorSheet;
constexpr double kTwoFactorCancelRadius = 12;  // not scaled
} // namespace

BVTwoFactorTipViewController::BVTwoFactorTipViewController(Kind kind, rx::Observable<std::optional<BVUserModel>> user, QObject* parent)
    : kit::ViewController(parent), m_kind(kind), m_user(std::move(user)) {}

// The title wrapped to the sheet's text width, and a fixed part per kind; the confirmation and
// other-channel sheets measure the title at 18 (it shows at 16), which leaves some room.
BVPanModalFormHeight BVTwoFactorTipViewController::longForm() const {
    const double width = screenWidth() - scaledToWidth(2 * kTwoFactorSheet.titleSide);
    const auto title = [&](double size) { return wrappedTextHeight(sheetTitle(), appFont(scaledToWidth(size), kit::FontWeight::Medium), width); };
    switch (m_kind) {
    case Kind::openSms:
    case Kind::openEmail:
        return BVPanModalFormHeight::content(title(kTwoFactorSheet.measuredTitleFont) + scaledToWidth(kTwoFactorSheet.openHeight));
    case Kind::notVerified:
        return BVPanModalFormHeight::contentIgnoringSafeArea(title(kTwoFactorSheet.titleFont) + scaledToWidth(kTwoFactorSheet.notVerifiedHeight));
    case Kind::otherWay: break;
    }
    return BVPanModalFormHeight::content(title(kTwoFactorSheet.measuredTitleFont) + scaledToWidth(kTwoFactorSheet.otherWayHeight));
}

void BVTwoFactorTipViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
    const TwoFactorSheetStyle& st = kTwoFactorSheet;
    const bool open = m_kind == Kind::openSms || m_kind == Kind::openEmail;
    titleStr = sheetTitle();
    m_titleLabel = new kit::Label(titleStr);
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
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
        m_subTitle->setFont(appFont(scaledToWidth(st.subtitleFont)));
        m_subTitle->setTextAlignment(kit::TextAlignment::Center);
        kit::themeTextColor(m_subTitle, GlobalPicker::themeTextSheetHint());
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
    m_save = BVLoginForm::nextButton(first, st.buttonFont);
    m_save->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), buttonWeight));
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
        m_cancel->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), open ? kit::FontWeight::Regular : kit::FontWeight::Semibold));
        m_cancel->setCornerRadius(kTwoFactorCancelRadius);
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

#include "moc_BVTwoFactorTipViewController.cpp"
