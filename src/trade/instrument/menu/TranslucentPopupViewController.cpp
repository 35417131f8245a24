#include "trade/instrument/menu/TranslucentPopupViewController.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/gesture/Gestures.h"
#include "rx/DisposeBag.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/SubscribeFor.h"
#include "rx/Rx.h"
#include "kit/layout/LeadingPlacer.h"
#include "sys/EventPosting.h"
#include "trade/instrument/menu/BVTradeDetailMenuViewController.h"
#include "foundation/palette/BackdropColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

namespace {

// Design lengths of the sliding menu panel, scaled to the screen width where used.
struct MenuPopupStyle {
    double tabletPanelWidth = 360;
    double panelShortfall = 90;      // on a phone the panel leaves this much of the screen's width uncovered
};
constexpr MenuPopupStyle kMenuPopup{};

} // namespace

TranslucentPopupViewController::TranslucentPopupViewController(QObject* parent) : kit::ViewController(parent) {
    setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
}

TranslucentPopupViewController::~TranslucentPopupViewController() {
    if (!m_menuKept || !m_detailVC) return;
    // The kept menu leaves with its view, back to its keeper, before this controller's children go.
    m_detailVC->removeFromParent();
    if (m_menuKeeper) m_detailVC->setParent(m_menuKeeper.data());
    else m_detailVC->deleteLater();
}

void TranslucentPopupViewController::setMenu(BVTradeDetailMenuViewController* menu, QObject* keeper) {
    if (m_detailVC || !menu) return;
    m_detailVC = menu;
    m_menuKeeper = keeper;
    m_menuKept = true;
}

double TranslucentPopupViewController::panelWidth() {
    return isIPad() ? scaledToWidth(kMenuPopup.tabletPanelWidth) : screenWidth() - scaledToWidth(kMenuPopup.panelShortfall);
}

BVTradeDetailMenuViewController* TranslucentPopupViewController::detailVC() {
    if (!m_detailVC) m_detailVC = new BVTradeDetailMenuViewController;
    return m_detailVC;
}

kit::View* TranslucentPopupViewController::dismissView() {
    if (!m_dismissView) {
        m_dismissView = new kit::View;
        m_dismissView->setBackgroundColor(Qt::transparent);
        auto* tap = new kit::TapGestureRecognizer(m_dismissView);
        tap->addAction([this](kit::GestureRecognizer*) { dismissPopup(); });
        m_dismissView->addGestureRecognizer(tap);
        // A touch that ends beside the panel without being a tap (a swipe over the dimmed page)
        // closes the popup at once, without the slide.
        auto* swipe = new kit::PanGestureRecognizer(m_dismissView);
        swipe->addAction([this](kit::GestureRecognizer* g) {
            if (g->state() == kit::GestureRecognizer::State::Ended) dismissAtOnce();
        });
        m_dismissView->addGestureRecognizer(swipe);
    }
    return m_dismissView;
}

void TranslucentPopupViewController::viewDidLoad() {
    view()->setBackgroundColor(Qt::transparent);
    view()->addSubview(dismissView());
    addChild(detailVC(), view());
    subscribeFor(this, detailVC()->switchButton()->controlEvent(kit::ControlEvent::TouchUpInside),
                 [](TranslucentPopupViewController& popup) { popup.slideOutAndDismiss(); });
    subscribeFor(this, sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::productDetailSwitch),
                 [](TranslucentPopupViewController& popup, const BVInstrumentPick& pick) {
                     if (popup.onSwitchToDetail) popup.onSwitchToDetail(pick.id, pick.productCode);
                     popup.slideOutAndDismiss();
                 });
}

QRectF TranslucentPopupViewController::panelFrame(bool shown, double beyond) const {
    const QRectF bounds = const_cast<TranslucentPopupViewController*>(this)->view()->bounds();
    const double width = panelWidth();
    // Hidden, the panel rests just beyond the leading edge; sliding out carries it `beyond` panel
    // widths further.
    const double leading = shown ? 0 : -width * (1 + beyond);
    return kit::LeadingPlacer{bounds.width(), isInterfaceRightToLeft()}.frame({leading, 0, width, bounds.height()});
}

void TranslucentPopupViewController::viewDidLayoutSubviews() {
    const QRectF bounds = view()->bounds();
    const double width = panelWidth();
    kit::LeadingPlacer{bounds.width(), isInterfaceRightToLeft()}(dismissView(), width, 0, bounds.width() - width, bounds.height());
    detailVC()->view()->setFrame(panelFrame(m_shown, m_slidOut ? 1 : 0));
}

void TranslucentPopupViewController::viewWillAppear(bool animated) {
    kit::ViewController::viewWillAppear(animated);
    slideIn();
}

void TranslucentPopupViewController::slideIn() {
    detailVC()->productCode = currentProductCode;
    detailVC()->refreshCurrentInstrument();
    m_shown = true;
    m_slidOut = false;
    kit::View* panel = detailVC()->view();
    panel->setFrame(panelFrame(false));
    kit::animate(0.3, 0, {kit::AnimationCurve::EaseOut}, [this, panel] {
        view()->setBackgroundColor(GlobalPicker::backdropDeep());
        panel->setFrame(panelFrame(true));
    });
}

void TranslucentPopupViewController::slideOutAndDismiss() {
    if (!m_shown) return;
    m_shown = false;
    m_slidOut = true;
    kit::View* panel = detailVC()->view();
    kit::animate(0.3, 0, {kit::AnimationCurve::EaseIn}, [this, panel] {
        view()->setBackgroundColor(Qt::transparent);
        // The slide out moves the panel by its own width from where it shows, and as far again
        // past its resting place: it is gone halfway through while the dimming fades.
        panel->setFrame(panelFrame(false, 1));
    }, [this](bool) { dismiss(false); });
}

void TranslucentPopupViewController::dismissPopup() { slideOutAndDismiss(); }

void TranslucentPopupViewController::dismissAtOnce() {
    if (!m_shown) return;
    m_shown = false;
    view()->setBackgroundColor(Qt::transparent);
    detailVC()->view()->setFrame(panelFrame(false));
    dismiss(false);
}

#include "moc_TranslucentPopupViewController.cpp"
