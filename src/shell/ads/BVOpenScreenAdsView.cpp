#include "shell/ads/BVOpenScreenAdsView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "shell/palette/ShellPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Window.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "shell/ads/BVAdsManagementTools.h"
#include "shell/ads/BVOpenScreenAdsViewModel.h"
#include "shell/routing/BVRouteOpener.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFile>
#include <QPointer>

namespace {

// Design lengths of the skip button, scaled to the screen width where used.
struct OpenScreenAdStyle {
    double skipTop = 6;      // under the status bar
    double skipTrailing = 16;
    double skipHeight = 26;
};
constexpr OpenScreenAdStyle kOpenScreenAd{};

// Unscaled: the skip button's font, corners and side padding.
constexpr double kAdSkipFont = 12;
constexpr double kAdSkipCornerRadius = 13;
constexpr double kAdSkipPadding = 12;

} // namespace

BVOpenScreenAdsView::BVOpenScreenAdsView(const QString& imagePath, const QString& jumpUrl, const QString& countdown, QWidget* parent)
    : BVOpenScreenAdsView(imagePath, jumpUrl, countdown, BVOpenScreenAdsViewModel::Services::live().mainScheduler, parent) {}

BVOpenScreenAdsView::BVOpenScreenAdsView(const QString& imagePath, const QString& jumpUrl, const QString& countdown,
                                         rx::SchedulerPtr mainScheduler, QWidget* parent)
    : kit::View(parent),
      m_viewModel(std::make_unique<BVOpenScreenAdsViewModel>(jumpUrl, countdown, BVOpenScreenAdsViewModel::Services{std::move(mainScheduler)})),
      m_image(new kit::ImageView),
      m_close(new kit::Button) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    kit::themeBackgroundColor(m_image, GlobalPicker::themeBackgroundElevated());
    m_image->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_image->setClipsToBounds(true);
    m_image->setUserInteractionEnabled(true);
    auto* tap = new kit::TapGestureRecognizer;
    tap->addAction([this](kit::GestureRecognizer*) { pushAction(); });
    m_image->addGestureRecognizer(tap);

    // An unreadable file leaves the themed background with the countdown only.
    QFile file(imagePath);
    if (!imagePath.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const kit::Image image = kit::Image::fromData(file.readAll());
        if (!image.isNull()) {
            m_image->setImage(image);
            BVConsole::print(QStringLiteral("读取成功：") + imagePath);
        }
    }

    m_close->setTitleColor(GlobalPicker::textOnAccent());
    m_close->titleLabel()->setFont(appFont(kAdSkipFont));
    m_close->setBackgroundColor(GlobalPicker::advertCloseFill());
    m_close->setCornerRadius(kAdSkipCornerRadius);
    m_close->setClipsToBounds(true);
    m_close->setContentEdgeInsets({0, kAdSkipPadding, 0, kAdSkipPadding});
    m_close->setTitle(BVOpenScreenAdsViewModel::skipTitle(5));
    m_close->addAction(kit::ControlEvent::TouchUpInside, [this] { closeButtonAction(); });

    addSubview(m_image);
    addSubview(m_close);

    const auto output = m_viewModel->transform({m_skip.asObservable(), m_tap.asObservable()});
    subscribeFor(this, output.buttonTitle, [](BVOpenScreenAdsView& ad, const QString& title) {
        ad.m_close->setTitle(title);
        ad.setNeedsLayout();
    });
    subscribeFor(this, output.close, [](BVOpenScreenAdsView& ad, const std::optional<QString>& route) { ad.close(route); });
    m_constructing = false;
}

BVOpenScreenAdsView::~BVOpenScreenAdsView() = default;

void BVOpenScreenAdsView::closeButtonAction() { m_skip.accept(rx::Unit{}); }

void BVOpenScreenAdsView::pushAction() { m_tap.accept(rx::Unit{}); }

void BVOpenScreenAdsView::close(const std::optional<QString>& route) {
    if (m_constructing) {
        // A countdown of zero ends at once: the owner gets the view (and sets closeAction) first.
        QPointer<BVOpenScreenAdsView> self(this);
        m_bag.insert(m_viewModel->scheduler()->schedule([self, route] {
            if (self) self->close(route);
        }));
        return;
    }
    if (std::exchange(m_closed, true)) return;
    // The route comes from the server: only a registered "bv://" route opens, on the selected tab
    // of the tab shell; anything else only closes the advert.
    if (route) BVRouteOpener::openFromOutside(*route);
    removeFromSuperview();
    hide();
    if (closeAction) closeAction();
    deleteLater();
}

void BVOpenScreenAdsView::layoutSubviews() {
    const QRectF b = bounds();
    m_image->setFrame(b);
    const double width = std::ceil(m_close->intrinsicContentSize().width());
    const double top = statusBarHeight() + scaledToWidth(kOpenScreenAd.skipTop);
    m_close->setFrame({b.width() - scaledToWidth(kOpenScreenAd.skipTrailing) - width, top, width, scaledToWidth(kOpenScreenAd.skipHeight)});
}

BVOpenScreenAdsView* BVOpenScreenAdsView::showIfDue(kit::Window* window) {
    return showIfDue(window, BVOpenScreenAdsViewModel::Services::live().mainScheduler);
}

BVOpenScreenAdsView* BVOpenScreenAdsView::showIfDue(kit::Window* window, rx::SchedulerPtr mainScheduler) {
    if (!window) return nullptr;
    const auto showing = BVAdsManagementTools::shared().nextShowing(isIPad());
    if (!showing) return nullptr;
    auto* view = new BVOpenScreenAdsView(showing->imagePath, showing->jumpUrl, QString::number(showing->seconds),
                                         std::move(mainScheduler));
    window->addSubview(view);
    view->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    view->show();
    return view;
}

#include "moc_BVOpenScreenAdsView.cpp"
