#include "account/kyc/BVCameraViewController.h"

#include "account/kyc/BVCameraNavBar.h"
#include "account/kyc/BVCameraView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Design lengths of the camera screen, scaled where they are used.
struct DocumentCameraStyle {
    double cameraHeight = 475;
    double panelOverlap = 25;   // the panels lie over the camera's bottom
    double side = Design::sideInset; // the panels' texts from the edges
    double titleTop = 22;
    double titleFont = 20;
    double tipsFont = Design::bodyFont;
    double tipsGap = 12;        // below the title
    double secondTipGap = 6;
    double shutter = 50;
    double shutterRing = 9;
    double shutterBottom = 60;  // above the safe area
    double shutterCaptionGap = 6;
    double textsClearance = 16;  // the least room between the instructions and the buttons under them
    double lowestBottom = 12;    // the least room under the shutter's caption, above the safe area
    double againFont = Design::subtitleFont;
    double againBottom = 16;    // above the safe area
    double doneSide = 22;
    double doneHeight = 44;
    double doneGap = 12;        // above "重拍"
};
constexpr DocumentCameraStyle kCamera;
constexpr double kPanelCornerRadius = 20; // not scaled
constexpr double kDoneCornerRadius = 12;  // not scaled
constexpr double kBackWidth = 60;         // not scaled

kit::Label* panelLabel(const QString& text, double size, kit::FontWeight weight) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(size), weight));
    label->setNumberOfLines(0);
    return label;
}

// A panel of the camera screen: the page's colour with its top corners rounded.
kit::View* cameraPanel() {
    auto* panel = new kit::View;
    kit::themeBackgroundColor(panel, GlobalPicker::themeBackgroundPage());
    panel->setCornerRadius(kPanelCornerRadius);
    panel->setMaskedCorners(kit::TopCorners);
    panel->setClipsToBounds(true);
    return panel;
}

// Lays `label` out at the panel's text width from `top`; gives its bottom.
double placeText(kit::Label* label, double top, double width) {
    const double side = scaledToWidth(kCamera.side), inner = std::max(0.0, width - 2 * side);
    const double height = label->sizeThatFits({inner, 1000}).height();
    label->setFrame({side, top, inner, height});
    return top + height;
}

} // namespace

BVCameraViewController::BVCameraViewController(QObject* parent) : kit::ViewController(parent) {}

BVCameraViewController::~BVCameraViewController() = default;

QString BVCameraViewController::titleSource(int type) {
    switch (type) {
    case 2: return QStringLiteral("拍摄身份证（反面）");
    case 3: return QStringLiteral("护照");
    case 4: return QStringLiteral("签证");
    case 5: return QStringLiteral("驾驶证");
    default: return QStringLiteral("拍摄身份证（正面）");
    }
}

QString BVCameraViewController::instructionSource(int type) {
    switch (type) {
    case 2: return QStringLiteral("拍摄要求2");
    case 3: return QStringLiteral("拍摄要求3");
    case 4: return QStringLiteral("拍摄要求4");
    case 5: return QStringLiteral("拍摄要求5");
    default: return QStringLiteral("拍摄要求1");
    }
}

void BVCameraViewController::viewDidLoad() {
    const int shot = type.value_or(1);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    // The shot covers the camera's picture and its frame as the live picture showed it: filled at its
    // own aspect, the overflow cut off.
    m_shotView = new kit::ImageView;
    m_shotView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_shotView->setClipsToBounds(true);
    m_shotView->setHidden(true);
    m_back = new kit::Button;
    m_back->setImage(kit::Image::named(isInterfaceRightToLeft() ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr"))
                         .withRenderingMode(kit::Image::RenderingMode::Template));
    m_back->setTintColor(GlobalPicker::textOnAccent());
    m_back->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (navigationController()) navigationController()->popViewController(true);
    });

    // The shutter panel: the type's title and instructions over the round shutter.
    m_panel = cameraPanel();
    m_title = panelLabel(sys::localized(titleSource(shot)), kCamera.titleFont, kit::FontWeight::Semibold);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_tips = panelLabel(sys::localized(instructionSource(shot)), kCamera.tipsFont, kit::FontWeight::Regular);
    m_tips2 = panelLabel(sys::localized(QStringLiteral("拍摄要求22")), kCamera.tipsFont, kit::FontWeight::Regular);
    m_take = new kit::Button;
    m_take->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_take->setBorderColor(GlobalPicker::shutterRing());
    m_take->setClipsToBounds(true);
    m_takeLabel = panelLabel(sys::localized(QStringLiteral("拍摄")), kCamera.tipsFont, kit::FontWeight::Regular);
    m_takeLabel->setTextAlignment(kit::TextAlignment::Center);
    for (kit::Label* grey : {m_tips, m_tips2, m_takeLabel}) grey->setTextColor(GlobalPicker::cameraTipText());
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_tips, m_tips2, m_take, m_takeLabel}) m_panel->addSubview(v);

    // The confirmation panel, over the shutter panel once a shot is taken.
    m_overPanel = cameraPanel();
    m_overPanel->setHidden(true);
    m_overTitle = panelLabel(sys::localized(QStringLiteral("拍摄完毕!")), kCamera.titleFont, kit::FontWeight::Semibold);
    kit::themeTextColor(m_overTitle, GlobalPicker::themeTextPrimary());
    m_overTips = panelLabel(sys::localized(QStringLiteral("请确认照片信息清晰完整，没有阴影和反光。")), kCamera.tipsFont, kit::FontWeight::Regular);
    m_overTips->setTextColor(GlobalPicker::cameraTipText());
    m_again = new kit::Button(sys::localized(QStringLiteral("重拍")));
    m_again->titleLabel()->setFont(appFont(scaledToWidth(kCamera.againFont)));
    m_again->setTitleColor(GlobalPicker::themeBlueColor());
    m_over = new kit::Button(sys::localized(QStringLiteral("完成")));
    m_over->titleLabel()->setFont(appFont(scaledToWidth(kCamera.tipsFont), kit::FontWeight::Medium));
    m_over->setTitleColor(GlobalPicker::textOnAccent());
    m_over->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_over->setCornerRadius(kDoneCornerRadius);
    m_over->setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_overTitle, m_overTips, m_again, m_over}) m_overPanel->addSubview(v);

    m_again->addAction(kit::ControlEvent::TouchUpInside, [this] { showShot(false); });
    m_over->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (m_shot.isNull()) return;
        const QImage photo = m_shot;
        auto handler = finishShoot;
        if (navigationController()) navigationController()->popViewController(true);
        if (handler) handler(photo);
    });
    m_navBar = new BVCameraNavBar;
    // While a shot shows, the camera is covered and its switch with it.
    m_cameraView = new BVCameraView(m_navBar->cameraButton()->tap().filter([this](const rx::Unit&) { return m_shot.isNull(); }), m_take->tap());
    subscribeFor(this, m_cameraView->imageSubject.asObservable().skip(1),
                 [](BVCameraViewController& screen, const std::optional<QImage>& still) {
                     if (!still || still->isNull()) return;
                     screen.m_shot = *still;
                     screen.m_shotView->setImage(kit::Image::fromImage(*still));
                     screen.showShot(true);
                 });
    for (kit::View* v : std::initializer_list<kit::View*>{m_cameraView, m_navBar, m_shotView, m_panel, m_overPanel, m_back})
        view()->addSubview(v);
    showShot(false);
}

std::optional<int> BVCameraViewController::cameraPosition() const {
    if (!m_cameraView) return std::nullopt;
    return m_cameraView->cameraPosition();
}

void BVCameraViewController::viewWillAppear(bool animated) {
    kit::ViewController::viewWillAppear(animated);
    m_cameraView->startRunning();
}

void BVCameraViewController::viewDidDisappear(bool animated) {
    kit::ViewController::viewDidDisappear(animated);
    m_cameraView->stopRunning();
}

void BVCameraViewController::showShot(bool shown) {
    if (!shown) m_shot = QImage();
    m_shotView->setHidden(!shown);
    m_overPanel->setHidden(!shown);
    // The shot covers the bar's switches; the back button stays above it.
    m_navBar->setHidden(shown);
}

void BVCameraViewController::viewWillLayoutSubviews() {
    const double width = view()->bounds().width(), height = view()->bounds().height();
    const double cameraHeight = scaledToWidth(kCamera.cameraHeight);
    m_cameraView->setFrame({0, 0, width, cameraHeight});
    m_shotView->setFrame({0, 0, width, cameraHeight});
    const kit::LeadingPlacer leading{width, isInterfaceRightToLeft()};
    leading(m_back, scaledToWidth(kCamera.side), statusBarHeight(), kBackWidth, navigationBarHeight());
    // The arrow stands at the button's leading edge.
    const double spare = std::max(0.0, kBackWidth - m_back->image().size().width());
    m_back->setContentEdgeInsets(isInterfaceRightToLeft() ? kit::Insets{0, spare, 0, 0} : kit::Insets{0, 0, 0, spare});
    m_navBar->setFrame({0, statusBarHeight(), width, navigationBarHeight()});
    // The panels at their place over the camera's bottom, the shutter and "重拍" at theirs above the
    // panel's bottom. Where the panel is too short for its texts above them (a compact phone), the
    // shutter first moves down under the texts, and what still does not fit raises the panels
    // further over the camera, so that the instructions and the buttons all show.
    const double safe = bottomSafeAreaInset();
    const auto layoutPanels = [&](double panelTop) {
        const QRectF panel{0, panelTop, width, std::max(0.0, height - panelTop)};
        m_panel->setFrame(panel);
        m_overPanel->setFrame(panel);

        const double tipsTop = placeText(m_title, scaledToWidth(kCamera.titleTop), width) + scaledToWidth(kCamera.tipsGap);
        const double textsBottom = placeText(m_tips2, placeText(m_tips, tipsTop, width) + scaledToWidth(kCamera.secondTipGap), width);
        const double shutter = scaledToWidth(kCamera.shutter);
        const QSizeF caption = m_takeLabel->intrinsicContentSize();
        const double shutterY = std::max(panel.height() - scaledToWidth(kCamera.shutterBottom) - safe - shutter, textsBottom + scaledToWidth(kCamera.textsClearance));
        m_take->setFrame({(width - shutter) / 2, shutterY, shutter, shutter});
        m_take->setCornerRadius(shutter / 2);
        m_take->setBorderWidth(scaledToWidth(kCamera.shutterRing));
        const double captionY = shutterY + shutter + scaledToWidth(kCamera.shutterCaptionGap);
        m_takeLabel->setFrame({(width - caption.width()) / 2, captionY, caption.width(), caption.height()});
        const double shutterOverflow = captionY + caption.height() + scaledToWidth(kCamera.lowestBottom) + safe - panel.height();

        const double overTextsBottom = placeText(m_overTips, placeText(m_overTitle, scaledToWidth(kCamera.titleTop), width) + scaledToWidth(kCamera.tipsGap), width);
        const QSizeF again = m_again->intrinsicContentSize();
        const double againY = panel.height() - safe - scaledToWidth(kCamera.againBottom) - again.height();
        const double doneY = againY - scaledToWidth(kCamera.doneGap) - scaledToWidth(kCamera.doneHeight);
        m_again->setFrame({(width - again.width()) / 2, againY, again.width(), again.height()});
        m_over->setFrame({scaledToWidth(kCamera.doneSide), doneY, width - 2 * scaledToWidth(kCamera.doneSide), scaledToWidth(kCamera.doneHeight)});
        const double confirmOverflow = overTextsBottom + scaledToWidth(kCamera.textsClearance) - doneY;
        return std::max(shutterOverflow, confirmOverflow);
    };
    const double panelTop = cameraHeight - scaledToWidth(kCamera.panelOverlap);
    if (const double overflow = layoutPanels(panelTop); overflow > 0) layoutPanels(std::max(0.0, panelTop - overflow));
}

#include "moc_BVCameraViewController.cpp"
