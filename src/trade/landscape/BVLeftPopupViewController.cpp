/*
 * Slides a fixed-width panel in from the leading edge over a dimming backdrop, and out again
 * before the controller is dismissed. layoutPanel derives the panel's place from m_open alone, so
 * both animations flip that flag and lay out again. viewWillAppear starts closed and animates to
 * open. A tap beside the panel, its close button and the switch notification all end in
 * dismissPopup, where m_closing lets only the first of them through.
 */
#include "trade/landscape/BVLeftPopupViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "trade/palette/TradePalette.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/LeadingPlacer.h"
#include "network/BVConsole.h"
#include "sys/NotificationCenter.h"
#include "trade/landscape/BVLeftDetailMenuViewController.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QPointer>

namespace {

QColor popupBackdrop(bool open) { return open ? GlobalPicker::backdropDeepLandscape() : QColor(Qt::transparent); }

// Unscaled: the panel's corner radius.
constexpr double kLeftPopupCornerRadius = 12;

} // namespace

BVLeftPopupViewController::BVLeftPopupViewController(QObject* parent) : BVLeftPopupViewController(nullptr, parent) {}

BVLeftPopupViewController::BVLeftPopupViewController(std::shared_ptr<BVTradeDetailMenuViewModel> searchModel, QObject* parent)
    : kit::ViewController(parent), m_searchModel(std::move(searchModel)) {
    setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
    QPointer<BVLeftPopupViewController> weak(this);
    // The observer is tied to this object's dispose bag, and the QPointer makes the handler do
    // nothing once the controller is gone.
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::sideProductDetailSwitch, [weak](const sys::Notification&) {
        if (weak) weak->dismissPopup();
    }, objectDisposeBag(this));
}

BVLeftPopupViewController::~BVLeftPopupViewController() = default;

void BVLeftPopupViewController::setCurrentProductCode(const QString& productCode) {
    m_currentProductCode = productCode;
    BVConsole::print(QStringLiteral("currentProno:") + productCode);
}

// Built on the first call and the same instance afterwards, so a caller can reach the panel before
// the view loads; viewDidLoad then attaches it.
BVLeftDetailMenuViewController* BVLeftPopupViewController::detailVC() {
    if (!m_detailVC) m_detailVC = new BVLeftDetailMenuViewController(m_searchModel);
    return m_detailVC;
}

kit::View* BVLeftPopupViewController::dismissView() {
    if (!m_dismissView) {
        m_dismissView = new kit::View;
        m_dismissView->setBackgroundColor(Qt::transparent);
        auto* tap = new kit::TapGestureRecognizer;
        QPointer<BVLeftPopupViewController> weak(this);
        tap->addAction([weak](kit::GestureRecognizer*) {
            if (weak) weak->dismissPopup();
        });
        m_dismissView->addGestureRecognizer(tap);
    }
    return m_dismissView;
}

void BVLeftPopupViewController::viewDidLoad() {
    view()->setBackgroundColor(popupBackdrop(false));
    view()->addSubview(dismissView());
    addChild(detailVC(), view());
    // The panel's trailing corners are rounded; the pair follows the writing direction.
    kit::View* panel = detailVC()->view();
    panel->setCornerRadius(kLeftPopupCornerRadius);
    panel->setMaskedCorners(isInterfaceRightToLeft() ? kit::TopLeftCorner | kit::BottomLeftCorner : kit::TopRightCorner | kit::BottomRightCorner);
    panel->setClipsToBounds(true);
    QPointer<BVLeftPopupViewController> weak(this);
    detailVC()->switchButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->dismissPopup();
    });
}

void BVLeftPopupViewController::layoutPanel() {
    const QRectF b = view()->bounds();
    const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
    // Closed, the panel rests just beyond the leading edge.
    place(detailVC()->view(), m_open ? 0 : -panelWidth, 0, panelWidth, b.height());
    // Takes the whole strip beside the open panel: 800 wide gives the panel 0 to 320 and this view
    // 320 to 800. It keeps that place while the panel slides. viewDidLoad must have created it, as
    // the member is read directly here.
    place(m_dismissView, panelWidth, 0, std::max(0.0, b.width() - panelWidth), b.height());
}

void BVLeftPopupViewController::viewDidLayoutSubviews() { layoutPanel(); }

void BVLeftPopupViewController::viewWillAppear(bool animated) {
    kit::ViewController::viewWillAppear(animated);
    // dismissPopup leaves this flag set, so without the reset a controller presented a second time
    // could not be closed.
    m_closing = false;
    // The code reaches the panel only here; one set while the popup is showing waits for the next
    // appearance.
    detailVC()->productCode = m_currentProductCode;
    detailVC()->refreshCurrentInstrument();
    // The closed frame is applied at once, so that the slide below starts beyond the edge and not
    // from wherever the last layout left the panel.
    kit::performWithoutAnimation([this] {
        m_open = false;
        layoutPanel();
    });
    kit::animate(slideSeconds, 0, {kit::AnimationCurve::EaseOut}, [this] {
        m_open = true;
        view()->setBackgroundColor(popupBackdrop(true));
        layoutPanel();
    });
}

void BVLeftPopupViewController::dismissPopup() {
    // The flag is set only after both checks, so a call made before the popup is presented does
    // nothing and does not block a later close.
    if (m_closing || !presentingViewController()) return;
    m_closing = true;
    QPointer<BVLeftPopupViewController> weak(this);
    kit::animate(slideSeconds, 0, {kit::AnimationCurve::EaseIn}, [this] {
        m_open = false;
        view()->setBackgroundColor(popupBackdrop(false));
        layoutPanel();
    }, [weak](bool) {
        // The slide has already shown the leaving, hence no second animation. The presenter is
        // checked again because the popup may have been dismissed by other means during the 0.3
        // seconds.
        if (weak && weak->presentingViewController()) weak->dismiss(false);
    });
}

#include "moc_BVLeftPopupViewController.cpp"
