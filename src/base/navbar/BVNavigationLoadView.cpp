/*
 * Shows or hides a strip according to the network connection and keeps its circle turning while it
 * is visible. Reachability changes are bound into a relay, and the constructor's subscription to
 * that relay switches visibility and animation together. The first state is read directly from the
 * monitor instead. Layout passes rescale the contents and start the animation whenever the strip
 * is visible in a window without one, which also covers a strip created offline.
 */
#include "base/navbar/BVNavigationLoadView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QGuiApplication>
#include <QPointer>
#include <numbers>

namespace {
// Starting, stopping and the isSpinning check all find the animation by this one key, so they have
// to share it.
const QString rotationKey = QStringLiteral("rotationAnimation");
const kit::ColorPicker textPicker = GlobalPicker::themeTextPrimary();

// Design lengths of the offline strip, scaled to the screen width where used.
struct NavigationLoadStyle {
    double tipFontSize = Design::subtitleFont;
    double spinnerSide = 16;
    double tipGap = 4;              // between the spinner and the tip
};
constexpr NavigationLoadStyle kNavigationLoad{};
} // namespace

BVNavigationLoadView::BVNavigationLoadView(QWidget* parent)
    : kit::View(parent), m_contentView(new kit::View), m_loadImageView(new kit::ImageView), m_tipLabel(new kit::Label) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    // One reading before following: created offline, the strip shows at once. (Only hiding is
    // set here: showing a view that has no superview yet would open it as a window.)
    if (sys::Reachability::shared().isConnected()) setHidden(true);
    // The relay is bound to the monitor before the subscription below is made. The views that
    // subscription touches already exist, as the initialiser list creates them.
    startMonitoring();
    setupUI();

    QPointer<BVNavigationLoadView> weak(this);
    // A behaviour relay hands its current value to a new subscriber. Skipping that one value keeps
    // the visibility just set from isConnected; otherwise the relay's initial Unavailable could
    // show the strip on a connected device.
    reachabilityConnection.asObservable()
        .skip(1)
        .subscribe([weak](sys::Reachability::Connection connection) {
            if (!weak) return;
            // Any value other than Unavailable counts as connected and hides the strip.
            if (connection == sys::Reachability::Connection::Unavailable) {
                weak->setHidden(false);
                weak->startRotation();
            } else {
                weak->setHidden(true);
                kit::removeAnimation(weak->m_loadImageView, rotationKey);
            }
        })
        .disposed(objectDisposeBag(this));
    // Back from the background the spinner turns again.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // With this as the connection's context object, Qt drops the connection when the strip is
    // destroyed, so the lambda can capture a plain pointer. If the application is not a
    // QGuiApplication, the cast gives null and nothing is connected.
    if (app)
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive && !isHidden()) startRotation();
        });
}

BVNavigationLoadView::~BVNavigationLoadView() = default;

// The constructor already calls this. Each further call adds another binding, which lasts until
// the strip is destroyed.
void BVNavigationLoadView::startMonitoring() {
    sys::Reachability& monitor = sys::Reachability::shared();
    // A failed start is only logged; the relay is bound all the same.
    if (!monitor.startNotifier()) qDebug().noquote() << QStringLiteral("Unable to start notifier");
    monitor.connectionChanges().bind(reachabilityConnection).disposed(objectDisposeBag(this));
}

void BVNavigationLoadView::setupUI() {
    addSubview(m_contentView);
    m_contentView->addSubview(m_loadImageView);
    m_contentView->addSubview(m_tipLabel);
    m_loadImageView->setImage(kit::Image::named(QStringLiteral("icon_circle_loading"))
                                 .withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(m_loadImageView, textPicker);
    m_tipLabel->setText(sys::localized(QStringLiteral("请求中")) + QStringLiteral("..."));
    kit::themeTextColor(m_tipLabel, textPicker);
    m_tipLabel->setFont(appFont(scaledToWidth(kNavigationLoad.tipFontSize), kit::FontWeight::Medium));

    // No width is set here: it follows from the spinner, the gap and the tip. At scale 1 a tip 60
    // wide gives 16 + 4 + 60 = 80, and the whole group is centred, not the text alone.
    m_contentView->makeConstraints([](kit::ConstraintMaker& make) {
        make.bottom().centerX().equalToSuperview();
        make.height().equalTo(navigationBarHeight());
    });
    m_loadImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kNavigationLoad.spinnerSide), scaledToWidth(kNavigationLoad.spinnerSide)));
    });
    m_tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_loadImageView->anchors().trailing()).offset(scaledToWidth(kNavigationLoad.tipGap));
        make.trailing().centerY().equalToSuperview();
    });
}

// This leaves the strip visible, and the next layout pass in a window starts the rotation again
// unless the strip has been hidden.
void BVNavigationLoadView::stopRotation() { kit::removeAnimation(m_loadImageView, rotationKey); }

void BVNavigationLoadView::startRotation() {
    kit::BasicAnimation spin;
    spin.keyPath = QStringLiteral("transform.rotation");
    spin.from = 0.0;
    // A full turn ends at the angle where it began, so the endless repeats join without a jump.
    spin.to = 2 * std::numbers::pi;
    spin.duration = 1;
    spin.repeatCount = kit::repeatForever;
    kit::addAnimation(m_loadImageView, rotationKey, spin);
}

bool BVNavigationLoadView::isSpinning() const { return kit::hasAnimation(m_loadImageView, rotationKey); }

void BVNavigationLoadView::layoutSubviews() {
    m_tipLabel->setFont(appFont(scaledToWidth(kNavigationLoad.tipFontSize), kit::FontWeight::Medium));
    m_loadImageView->updateConstraints([](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(scaledToWidth(kNavigationLoad.spinnerSide), scaledToWidth(kNavigationLoad.spinnerSide)));
    });
    m_tipLabel->updateConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_loadImageView->anchors().trailing()).offset(scaledToWidth(kNavigationLoad.tipGap));
    });
    // The constructor does not start the spinner, so a strip that is visible from the outset gets
    // its animation here, once it has a window. The isSpinning check keeps later passes from
    // restarting a turn that is under way.
    const bool inWindow = dynamic_cast<kit::Window*>(rootView()) != nullptr;
    if (inWindow && !isHidden() && !isSpinning()) startRotation();
}

#include "moc_BVNavigationLoadView.cpp"
