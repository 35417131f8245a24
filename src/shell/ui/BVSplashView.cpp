#include "shell/ui/BVSplashView.h"

#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/text/AppFont.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/app/Application.h"
#include "kit/image/ImageView.h"
#include "kit/lottie/LottieView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/ui/BVErrorCoverView.h"
#include "sys/Device.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"
#include "sys/Reachability.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design length, scaled to the screen width where used: the slogan's font.
constexpr double kSplashSloganFont = 14;

// Unscaled: the logo's side inset and top, the logo pictures' proportions (tablets, phones), and
// the slogan's bottom and the most it grows.
constexpr double kSplashLogoSide = 50;
constexpr double kSplashLogoTop = 180;
constexpr double kSplashTabletLogoWidth = 932, kSplashTabletLogoHeight = 211;
constexpr double kSplashPhoneLogoWidth = 572, kSplashPhoneLogoHeight = 366;
constexpr double kSplashSloganBottom = 57;
constexpr double kSplashSloganMaxHeight = 100;

// Where the launch animation plays, and where the logo waits for it: under the top, inset from
// both sides, in the proportions of the device's picture.
QRectF logoFrame(double width) {
    const double logoWidth = width - 2 * kSplashLogoSide;
    const double logoHeight = sys::Device::isPad() ? logoWidth * kSplashTabletLogoHeight / kSplashTabletLogoWidth
                                                   : logoWidth * kSplashPhoneLogoHeight / kSplashPhoneLogoWidth;
    return {kSplashLogoSide, kSplashLogoTop, logoWidth, logoHeight};
}

} // namespace

BVSplashNoNetworkView::BVSplashNoNetworkView(QWidget* parent)
    : kit::View(parent), m_logo(new kit::ImageView(kit::Image::named(QStringLiteral("logos")))),
      m_cover(new BVErrorCoverView(BVErrorCoverView::Kind::noNetwork)) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_logo->setContentMode(kit::ContentMode::ScaleAspectFit);
    addSubview(m_logo);
    m_cover->setHidden(true);
    addSubview(m_cover);
    // The settings button opens the app's page of the system settings.
    m_cover->onSure = [] {
        const QUrl settings(sys::NotificationAuthorization::openSettingsURLString());
        kit::Application& application = kit::Application::shared();
        if (settings.isValid() && application.canOpenURL(settings)) application.openURL(settings);
    };
}

void BVSplashNoNetworkView::layoutSubviews() {
    m_logo->setFrame(logoFrame(bounds().width()));
    m_cover->setFrame(bounds());
}

BVSplashView::BVSplashView(std::shared_ptr<BVSplashViewModel> viewModel, QWidget* parent)
    : kit::View(parent), m_viewModel(std::move(viewModel)),
      // The animation follows the look at creation: the light picture over the dark theme.
      m_animation(new kit::LottieView(kit::Theme::index() == 0 ? QStringLiteral("launch_lt") : QStringLiteral("launch"))),
      m_slogan(new kit::Label), m_noNetwork(new BVSplashNoNetworkView),
      m_errorCover(new BVErrorCoverView(BVErrorCoverView::Kind::serverBusy)) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_animation->setLoopMode(kit::LottieLoopMode::PlayOnce);
    addSubview(m_animation);
    const QString slogan = sys::localized(QStringLiteral("启动文案"));
    m_slogan->setText(slogan == u"启动文案" ? QStringLiteral("Brisvale is your best choice") : slogan);
    kit::Theme::bind(m_slogan, QStringLiteral("slogan"), [this](int index) {
        m_slogan->setTextColor(GlobalPicker::themeTextPrimary().at(index));
    });
    addSubview(m_slogan);
    addSubview(m_noNetwork);
    m_errorCover->setHidden(true);
    addSubview(m_errorCover);
    m_errorCover->onSure = [this] {
        m_errorCover->setHidden(true);
        m_toDo.accept(rx::Unit{});
    };
    bindViewModel();
}

BVSplashView::~BVSplashView() = default;

void BVSplashView::bindViewModel() {
    const auto output = m_viewModel->transform({m_toDo.asObservable()});
    subscribeFor(this, output.isReady, [](BVSplashView& splash, bool ready) {
        if (!ready || splash.m_finished) return;
        splash.m_finished = true;
        if (splash.onReady) splash.onReady();
    });
    subscribeFor(this, m_viewModel->error(), [](BVSplashView& splash) { splash.m_errorCover->setHidden(false); });
}

void BVSplashView::start() {
    sys::Reachability& reachability = sys::Reachability::shared();
    reachability.startNotifier();
    // The connection now, then each change of its kind (Wi-Fi after cellular is a report too).
    // Without network information the device counts as online: the load must not wait for a report
    // that never comes.
    subscribeFor(this, reachability.connectionChanges(), [](BVSplashView& splash, sys::Reachability::Connection connection) {
        splash.networkReported(connection != sys::Reachability::Connection::Unavailable);
    });
}

void BVSplashView::networkReported(bool online) {
    if (m_finished) return;
    if (!online) {
        // The no-network cover stays until the whole view goes with the first connection.
        m_noNetwork->coverView()->setHidden(false);
        return;
    }
    m_toDo.accept(rx::Unit{});
    m_noNetwork->setHidden(true);
    playAnimation();
}

// One play, then endless loops; a play that a later report interrupts changes nothing.
void BVSplashView::playAnimation() {
    QPointer<kit::LottieView> animation(m_animation);
    m_animation->play([animation](bool finished) {
        if (!finished || !animation) return;
        animation->setLoopMode(kit::LottieLoopMode::Loop);
        animation->play();
    });
}

void BVSplashView::layoutSubviews() {
    const double w = bounds().width();
    m_animation->setFrame(logoFrame(w));
    m_slogan->setFont(appFont(scaledToWidth(kSplashSloganFont)));
    const QSizeF size = m_slogan->sizeThatFits({w, kSplashSloganMaxHeight});
    m_slogan->setFrame({(w - size.width()) / 2, bounds().height() - kSplashSloganBottom - size.height(), size.width(), size.height()});
    m_noNetwork->setFrame(bounds());
    m_errorCover->setFrame(bounds());
}

#include "moc_BVSplashView.cpp"
