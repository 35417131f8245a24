#include "shell/ui/BVSplashView.h"

#include "base/model/SubscribeFor.h"
#include "foundation/GlobalPicker.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/ui/BVErrorCoverView.h"
#include "shell/ui/ShellTheme.h"
#include "sys/Device.h"
#include "sys/Localization.h"
#include "sys/Reachability.h"

namespace {

// Design length, scaled where used to the view's width (up to kSplashScaleWidth): the slogan's font.
constexpr double kSplashSloganFont = 14;

// Unscaled: the widest view the font scales up to, the logo's side inset and top, the logo
// pictures' proportions (tablets, phones), and the slogan's bottom and the most it grows.
constexpr double kSplashScaleWidth = 375.0 * 1.5;
constexpr double kSplashLogoSide = 50;
constexpr double kSplashLogoTop = 180;
constexpr double kSplashTabletLogoWidth = 932, kSplashTabletLogoHeight = 211;
constexpr double kSplashPhoneLogoWidth = 572, kSplashPhoneLogoHeight = 366;
constexpr double kSplashSloganBottom = 57;
constexpr double kSplashSloganMaxHeight = 100;

} // namespace

BVSplashView::BVSplashView(std::shared_ptr<BVSplashViewModel> viewModel, QWidget* parent)
    : kit::View(parent), m_viewModel(std::move(viewModel)), m_logo(new kit::ImageView(kit::Image::named(QStringLiteral("launch")))),
      m_slogan(new kit::Label), m_noNetwork(new BVErrorCoverView(BVErrorCoverView::Kind::noNetwork)),
      m_errorCover(new BVErrorCoverView(BVErrorCoverView::Kind::serverBusy)) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_logo->setContentMode(kit::ContentMode::ScaleAspectFit);
    addSubview(m_logo);
    const QString slogan = sys::localized(QStringLiteral("启动文案"));
    m_slogan->setText(slogan == u"启动文案" ? QStringLiteral("Brisvale is your best choice") : slogan);
    kit::Theme::bind(m_slogan, QStringLiteral("slogan"), [this](int index) {
        m_slogan->setTextColor(GlobalPicker::themeTextPrimary().at(index));
    });
    addSubview(m_slogan);
    m_noNetwork->setHidden(true);
    addSubview(m_noNetwork);
    m_errorCover->setHidden(true);
    addSubview(m_errorCover);
    // The settings button of the no-network cover has no system settings page to open here.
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
    // The state now, then each change between online and offline. Without network information
    // the device counts as online: the load must not wait for a report that never comes.
    subscribeFor(this,
                 reachability.pathUpdates().map([](const sys::Reachability::Path& path) { return path.satisfied; }).distinctUntilChanged(),
                 [](BVSplashView& splash, bool online) { splash.networkReported(online); });
}

void BVSplashView::networkReported(bool online) {
    if (m_finished) return;
    if (!online) {
        m_noNetwork->setHidden(false);
        return;
    }
    m_noNetwork->setHidden(true);
    m_toDo.accept(rx::Unit{});
}

void BVSplashView::layoutSubviews() {
    const double w = bounds().width();
    const double logoWidth = w - 2 * kSplashLogoSide;
    const double logoHeight = sys::Device::isPad() ? logoWidth * kSplashTabletLogoHeight / kSplashTabletLogoWidth
                                                   : logoWidth * kSplashPhoneLogoHeight / kSplashPhoneLogoWidth;
    m_logo->setFrame({kSplashLogoSide, kSplashLogoTop, logoWidth, logoHeight});
    m_slogan->setFont(kit::systemFont(ShellTheme::scaled(kSplashSloganFont, std::min(w, kSplashScaleWidth))));
    const QSizeF size = m_slogan->sizeThatFits({w, kSplashSloganMaxHeight});
    m_slogan->setFrame({(w - size.width()) / 2, bounds().height() - kSplashSloganBottom - size.height(), size.width(), size.height()});
    m_noNetwork->setFrame(bounds());
    m_errorCover->setFrame(bounds());
}

#include "moc_BVSplashView.cpp"
