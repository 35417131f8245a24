/*
 * Saves a payment code to the photo album and, where the permission falls short, puts up a notice
 * leading to the system settings. The save function looks at the permission, asks for it if it is
 * still open, and sends either result through one lambda that writes the picture or shows the
 * notice. The notice is a full-screen backdrop with a centred card; both its buttons close it
 * through the shared alert view, so it has to be shown through that as well.
 */
#include "account/checkout/BVCheckoutSheets.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVToastService.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/PhotoLibrary.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QImage>
#include <QUrl>

namespace {

// Design lengths of the album-denied notice, scaled where used.
struct DeniedNoticeStyle {
    double rowFont = Design::bodyFont;
    // Taken off the full width, not off each side: the cover is centred, so 58 leaves 29 on either
    // side, and the tablet's 258 leaves 129.
    double coverInset = 58;
    double coverInsetTablet = 258;
    double titleTop = 24;
    double titleFont = Design::subtitleFont;
    double tipTop = 20;
    double tipInset = 30;
    double buttonTop = 22;
    double buttonInset = 22;
    double buttonHeight = 45;
    double buttonFont = Design::subtitleFont;
};
// Holds the raw design numbers; scaling waits until the view is built because it depends on the
// screen.
constexpr DeniedNoticeStyle kCS{};
// The three radii are used as they stand, without the scaling the lengths above get.
constexpr double kNoticeCornerRadius = 16;
constexpr double kCoverCornerRadius = 20;
constexpr double kButtonCornerRadius = 12;

} // namespace

// Constraints run in one chain from title to tip to the two buttons and on to the cover's bottom
// edge. A view added to the card has to join that chain, or it will not count towards the card's
// height.
BVCryptoCheckoutDeniedView::BVCryptoCheckoutDeniedView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    setCornerRadius(kNoticeCornerRadius);
    setClipsToBounds(true);
    m_cover = new kit::View;
    kit::themeBackgroundColor(m_cover, GlobalPicker::themeBackgroundElevated());
    m_cover->setCornerRadius(kCoverCornerRadius);
    m_cover->setClipsToBounds(true);
    addSubview(m_cover);
    auto* title = new kit::Label(sys::localized(QStringLiteral("保存失败")));
    title->setFont(appFont(scaledToWidth(kCS.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    auto* tip = new kit::Label(sys::localized(QStringLiteral("请在设置中开启相册访问权限")));
    tip->setFont(appFont(scaledToWidth(kCS.rowFont)));
    tip->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(tip, GlobalPicker::themeTextFaded());
    m_sure = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sure->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sure->setCornerRadius(kButtonCornerRadius);
    m_sure->setClipsToBounds(true);
    m_sure->setTitleColor(GlobalPicker::textOnAccent());
    m_sure->titleLabel()->setFont(appFont(scaledToWidth(kCS.buttonFont), kit::FontWeight::Medium));
    m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancel->setCornerRadius(kButtonCornerRadius);
    m_cancel->setClipsToBounds(true);
    m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancel->titleLabel()->setFont(appFont(scaledToWidth(kCS.buttonFont)));
    // The rules below refer to a superview or to a sibling, so the views enter the tree before any
    // of them is made.
    for (kit::View* v : std::initializer_list<kit::View*>{title, tip, m_sure, m_cancel}) m_cover->addSubview(v);
    const double inset = isIPad() ? kCS.coverInsetTablet : kCS.coverInset;
    // No height is given here. It follows from the chain inside: 24 + 20 + 22 + 45 + 45 = 156
    // design units plus the heights of the two labels.
    m_cover->makeConstraints([inset](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalToSuperview().offset(-scaledToWidth(inset));
    });
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kCS.titleTop));
        make.centerX().equalToSuperview();
    });
    tip->makeConstraints([title](kit::ConstraintMaker& make) {
        make.top().equalTo(title->anchors().bottom()).offset(scaledToWidth(kCS.tipTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kCS.tipInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCS.tipInset));
    });
    m_sure->makeConstraints([tip](kit::ConstraintMaker& make) {
        make.top().equalTo(tip->anchors().bottom()).offset(scaledToWidth(kCS.buttonTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kCS.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCS.buttonInset));
        make.height().equalTo(scaledToWidth(kCS.buttonHeight));
    });
    // Sits directly under the confirm button with no gap, as it has no fill of its own to set
    // apart.
    m_cancel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_sure->anchors().bottom());
        make.leading().equalToSuperview().offset(scaledToWidth(kCS.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCS.buttonInset));
        make.height().equalTo(scaledToWidth(kCS.buttonHeight));
        // Closes the chain: without this line nothing would fix the cover's height.
        make.bottom().equalToSuperview();
    });
    // The settings are opened from the callback of the hiding, not beside it. The inner lambda
    // captures nothing, so it does not depend on the notice still existing.
    m_sure->addAction(kit::ControlEvent::TouchUpInside, [] {
        BVAlertView::hideAlertAndCallBlock([] { kit::Application::shared().openURL(QUrl(QStringLiteral("app-settings:"))); });
    });
    m_cancel->addAction(kit::ControlEvent::TouchUpInside, [] { BVAlertView::hideAlertAndCallBlock({}); });
}

void BVCheckoutAlbum::saveQRCode(const QImage& image) {
    // A null picture ends here, before the user could be asked for a permission that would serve
    // nothing.
    if (image.isNull()) return;
    using Status = sys::PhotoLibrary::Status;
    // Only a full grant writes; any other answer (access to chosen photos only among them) shows
    // the notice. The card tells the outcome in its own words.
    const auto saveOrRefuse = [image](Status status) {
        // The picture is held by value because the answer to a permission request may come after
        // the caller's image is gone; QImage shares its pixels, so the copy is cheap.
        if (status == Status::authorized) {
            saveImageToAlbum(image, false, [](bool saved) {
                BVToastService::app()->show(BVToastService::Message, sys::localized(saved ? QStringLiteral("保存成功") : QStringLiteral("保存失败")));
            });
            return;
        }
        auto* notice = new BVCryptoCheckoutDeniedView;
        // The notice covers the whole screen, since its card is centred within it.
        notice->setFrame(QRectF(0, 0, screenWidth(), screenHeight()));
        BVAlertView::showAlert(notice);
    };
    const Status status = sys::PhotoLibrary::authorizationStatus();
    // The same lambda receives the user's answer, so a refusal in the system prompt leads straight
    // to the notice and a grant straight to the save.
    if (status == Status::notDetermined) {
        sys::PhotoLibrary::requestAuthorization(saveOrRefuse);
        return;
    }
    saveOrRefuse(status);
}

#include "moc_BVCheckoutSheets.cpp"
