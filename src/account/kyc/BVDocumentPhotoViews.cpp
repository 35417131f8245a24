#include "account/kyc/BVDocumentPhotoViews.h"

#include "account/kyc/BVCameraViewController.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/alert/AlertController.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/media/Camera.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of a document's photo area and the pair of them, scaled to the screen width where used.
struct DocumentPhotoStyle {
    double textFont = Design::captionFont; // the placeholder and the retake caption
    double iconSide = 48;            // the add and the retake icons
    double iconBelowMiddle = 6;      // the add icon's bottom under the area's middle
    double labelGap = 10;            // the placeholder under the add icon
    double reloadTop = 24;
    double reloadBottom = 20;        // the retake caption above the area's bottom
    double slotHeight = 122;
    double slotHeightTablet = 182;
    double slotGap = 10;             // between the front and the back
};
constexpr DocumentPhotoStyle kDocumentPhoto;

// Unscaled: an area's corners.
constexpr double kSlotCornerRadius = 12;

} // namespace

BVDocumentPhotoSlot::BVDocumentPhotoSlot(int shotType, const QString& placeholderSource, QWidget* parent)
    : kit::Control(parent), m_type(shotType) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kSlotCornerRadius);
    setClipsToBounds(true);
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("authen_add")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_icon->setAlpha(Opacity::secondaryIcon);
    kit::Theme::bind(m_icon, QStringLiteral("tint"), [icon = m_icon](int theme) { icon->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
    m_label = new kit::Label(sys::localized(placeholderSource));
    m_label->setFont(appFont(scaledToWidth(kDocumentPhoto.textFont)));
    m_label->setNumberOfLines(0);
    m_label->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_label, GlobalPicker::themeTextPhotoSlot());
    // The photo taken, under a dim with the way to take it again.
    m_shown = new kit::ImageView;
    m_shown->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_shown->setClipsToBounds(true);
    m_shown->setHidden(true);
    m_shownDim = new kit::View;
    m_shownDim->setBackgroundColor(GlobalPicker::backdropPrompt());
    // The area's corners clip what it draws, not its subviews: the photo and its dim round their own.
    m_shown->setCornerRadius(kSlotCornerRadius);
    m_shownDim->setCornerRadius(kSlotCornerRadius);
    m_reloadIcon = new kit::ImageView(kit::Image::named(QStringLiteral("authen_reload")));
    m_reloadLabel = new kit::Label(sys::localized(QStringLiteral("重新上传")));
    m_reloadLabel->setFont(appFont(scaledToWidth(kDocumentPhoto.textFont)));
    m_reloadLabel->setTextColor(GlobalPicker::placeholderGrey());
    m_reloadLabel->setNumberOfLines(0);
    m_reloadLabel->setTextAlignment(kit::TextAlignment::Center);
    m_shown->addSubview(m_shownDim);
    m_shownDim->addSubview(m_reloadIcon);
    m_shownDim->addSubview(m_reloadLabel);
    for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_label, m_shown}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
    addAction(kit::ControlEvent::TouchUpInside, [this] { open(); });
}

BVDocumentPhotoSlot::~BVDocumentPhotoSlot() = default;

void BVDocumentPhotoSlot::open() {
    kit::ViewController* owner = owningViewController(this);
    if (!kit::Camera::isAnyAvailable()) {
        BVProgressHUD::show(3, sys::localized(QStringLiteral("当前设备不支持相机功能")));
        return;
    }
    const auto access = kit::Camera::authorizationStatus();
    if (access == kit::Camera::Authorization::denied || access == kit::Camera::Authorization::restricted) {
        if (!owner) return;
        auto* alert = new kit::AlertController(QStringLiteral("无法使用相机"), QStringLiteral("打开相机权限提示语"));
        alert->addAction({QStringLiteral("取消"), kit::AlertActionStyle::Cancel, {}});
        alert->addAction({QStringLiteral("设置"), kit::AlertActionStyle::Default, [] {
                              kit::Application::shared().openURL(QUrl(sys::NotificationAuthorization::openSettingsURLString()));
                          }});
        owner->present(alert, true);
        return;
    }
    if (!owner || !owner->navigationController()) return;
    auto* camera = new BVCameraViewController;
    camera->type = m_type;
    QPointer<BVDocumentPhotoSlot> weak(this);
    camera->finishShoot = [weak](const QImage& photo) {
        if (weak) weak->finishShoot(photo);
    };
    owner->navigationController()->pushViewController(camera, true);
}

void BVDocumentPhotoSlot::finishShoot(const QImage& photo) {
    if (photo.isNull()) return;
    m_shown->setImage(kit::Image::fromImage(photo));
    m_shown->setHidden(false);
    image.accept(photo);
}

void BVDocumentPhotoSlot::layoutSubviews() {
    const double width = bounds().width(), height = bounds().height();
    const auto& st = kDocumentPhoto;
    const double icon = scaledToWidth(st.iconSide);
    m_icon->setFrame({(width - icon) / 2, height / 2 + scaledToWidth(st.iconBelowMiddle) - icon, icon, icon});
    const double labelTop = height / 2 + scaledToWidth(st.iconBelowMiddle) + scaledToWidth(st.labelGap);
    m_label->setFrame({0, labelTop, width, m_label->sizeThatFits({width, height}).height()});
    m_shown->setFrame(bounds());
    m_shownDim->setFrame(bounds());
    m_reloadIcon->setFrame({(width - icon) / 2, scaledToWidth(st.reloadTop), icon, icon});
    const double reloadHeight = m_reloadLabel->sizeThatFits({width, height}).height();
    m_reloadLabel->setFrame({0, height - scaledToWidth(st.reloadBottom) - reloadHeight, width, reloadHeight});
}

BVDocumentPhotoPair::BVDocumentPhotoPair(BVDocumentPhotoSlot* front, BVDocumentPhotoSlot* back, QWidget* parent)
    : kit::View(parent), m_front(front), m_back(back) {
    setClipsToBounds(true);
    addSubview(front);
    addSubview(back);
}

double BVDocumentPhotoPair::slotHeight() { return scaledToWidth(isIPad() ? kDocumentPhoto.slotHeightTablet : kDocumentPhoto.slotHeight); }

void BVDocumentPhotoPair::layoutSubviews() {
    const double width = bounds().width(), slot = slotHeight();
    m_front->setFrame({0, 0, width, slot});
    m_back->setFrame({0, slot + scaledToWidth(kDocumentPhoto.slotGap), width, slot});
}

BVIdCardView::BVIdCardView(QWidget* parent)
    : BVDocumentPhotoPair(new BVDocumentPhotoSlot(1, QStringLiteral("上传身份证(正面)")), new BVDocumentPhotoSlot(2, QStringLiteral("上传身份证(背面)")),
                          parent) {}

BVPassportView::BVPassportView(QWidget* parent)
    : BVDocumentPhotoPair(new BVDocumentPhotoSlot(3, QStringLiteral("上传护照")), new BVDocumentPhotoSlot(4, QStringLiteral("上传签证")), parent) {
    setHidden(true);
}

BVDrivingLicenseView::BVDrivingLicenseView(QWidget* parent) : BVDocumentPhotoSlot(5, QStringLiteral("上传驾驶证"), parent) { setHidden(true); }

#include "moc_BVDocumentPhotoViews.cpp"
