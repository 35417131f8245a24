/*
 * Turns pan events, scroll offsets and keyboard notices into movement of the sheet. Each pan event
 * is first judged by shouldHandle: an accepted one moves the container or, at release, picks a
 * resting state through BVPanModalMotion, while a refused one only has its translation zeroed.
 * Scroll callbacks either record the content offset (trackScrollView) or put the recorded one back
 * (holdScrollView), so that content and sheet do not both follow one finger.
 * m_panActiveWithPriority links the two paths: a pan that claims priority keeps the content held
 * until it ends.
 */
#include "base/sheet/BVPanModalGestureHandler.h"

#include "base/sheet/BVPanContainerView.h"
#include "base/sheet/BVPanModalMotion.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/scroll/ScrollView.h"
#include "kit/control/Keyboard.h"
#include "kit/controller/Window.h"
#include "sys/NotificationCenter.h"

#include <QApplication>
#include <algorithm>

namespace {

using State = kit::GestureRecognizer::State;

// A duration counts only when stored as a double or float; any other type is taken as missing, and
// the lift then runs for its default time.
std::optional<double> keyboardDuration(const sys::Notification& n) {
    const QVariant v = n.userInfo.value(QString::fromLatin1(kit::Keyboard::durationKey));
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return v.toDouble();
    return std::nullopt;
}

std::optional<int> keyboardCurve(const sys::Notification& n) {
    const QVariant v = n.userInfo.value(QString::fromLatin1(kit::Keyboard::curveKey));
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) return v.toInt();
    return std::nullopt;
}

// The text input with the keyboard focus inside `view`, if any.
QWidget* firstResponder(kit::View* view) {
    if (!view) return nullptr;
    // The window's own focus widget is asked first, because Qt reports an application-wide one
    // only while a window of the application is active.
    QWidget* focus = view->window() ? view->window()->focusWidget() : nullptr;
    if (!focus) focus = QApplication::focusWidget();
    if (!focus || (focus != view && !view->isAncestorOf(focus))) return nullptr;
    // A focused widget that takes no input method, such as a plain button, counts as no text
    // input, so it neither lifts the sheet nor loses its focus to a drag.
    return focus->testAttribute(Qt::WA_InputMethodEnabled) ? focus : nullptr;
}

} // namespace

BVPanModalGestureHandler::BVPanModalGestureHandler(BVPanModalPresentationController* host)
    : m_host(host), m_pan(new kit::PanGestureRecognizer) {
    // Whether the content's own touches end once the sheet's pan begins is decided as it begins.
    m_pan->shouldBegin = [this](kit::GestureRecognizer* r) {
        if (!shouldBegin(r)) return false;
        // Within a scroll view its touches go on while the sheet follows the finger: they scroll
        // it, and that is what lets the tracked one hand over to the sheet and back. Elsewhere a
        // drag is no tap: the button under the finger hears it cancelled.
        m_pan->setCancelsTouchesInView(!touchIsInScrollView(r));
        return true;
    };
    // The sheet's pan may run beside another pan, such as a scroll view's, so both hear the same
    // finger and dragging can change hands midway. Other kinds of recognizer get no such leave
    // from here.
    m_pan->shouldRecognizeSimultaneously = [this](kit::GestureRecognizer* r, kit::GestureRecognizer* other) {
        return r == m_pan && qobject_cast<kit::PanGestureRecognizer*>(other);
    };
    m_pan->addAction([this](kit::GestureRecognizer*) { didPan(); });
    auto& center = sys::NotificationCenter::defaultCenter();
    // Both observers capture this, so their registrations are kept in a bag that is a member of
    // the handler.
    center.addObserver(
        QString::fromLatin1(kit::Keyboard::willShowNotification),
        [this](const sys::Notification& n) {
            // A frame of another type becomes a null rectangle: keyboardWillShow then still notes
            // that the keyboard is up but lifts nothing.
            const QVariant end = n.userInfo.value(QString::fromLatin1(kit::Keyboard::frameEndKey));
            keyboardWillShow(end.typeId() == QMetaType::QRectF ? end.toRectF() : QRectF(), keyboardDuration(n),
                             keyboardCurve(n));
        },
        m_keyboardBag);
    center.addObserver(
        QString::fromLatin1(kit::Keyboard::willHideNotification),
        [this](const sys::Notification& n) { keyboardWillHide(keyboardDuration(n), keyboardCurve(n)); }, m_keyboardBag);
}

BVPanModalGestureHandler::~BVPanModalGestureHandler() {
    // The scroll view can outlive the handler, so it must drop its pointer to this observer.
    if (m_scrollView && m_observing) m_scrollView->removeObserver(this);
    if (m_pan) {
        m_pan->shouldBegin = {};
        m_pan->shouldRecognizeSimultaneously = {};
        // A pan that sits on a view is left to that view; one without a view is deleted here.
        if (!m_pan->view()) delete m_pan.data();
    }
}

kit::PanGestureRecognizer* BVPanModalGestureHandler::panGestureRecognizer() const { return m_pan; }

// A non-null result also proves that m_host is alive, which is why callers check only the
// presentable before they use the host.
BVPanModalPresentable* BVPanModalGestureHandler::presentable() const {
    return m_host ? m_host->presentable() : nullptr;
}

bool BVPanModalGestureHandler::touchIsInScrollView(kit::GestureRecognizer* r) const {
    kit::View* sheet = m_pan->view();
    if (!sheet) return false;
    // Climbs from the view under the finger up to the sheet, which is itself left out: a scroll
    // view counts only when it lies inside.
    for (kit::View* v = sheet->hitTest(r->location(sheet)); v && v != sheet; v = v->superview())
        if (qobject_cast<kit::ScrollView*>(v)) return true;
    return false;
}

bool BVPanModalGestureHandler::shouldBegin(kit::GestureRecognizer* r) const {
    if (r != m_pan) return true;
    BVPanModalPresentable* p = presentable();
    return p && p->acceptsTouches();
}

// Decides whether the sheet or the content gets the current pan event. It runs again for every
// event, so one drag can scroll the content to its top and then start moving the sheet. The vetoes
// come first, and even a pan with priority must pass them.
bool BVPanModalGestureHandler::shouldHandle() const {
    BVPanModalPresentable* p = presentable();
    if (!p || !p->canHandlePan(m_pan)) return false;
    kit::ViewController* presented = m_host->presentedViewController();
    if (presented->isBeingPresented() || presented->isBeingDismissed()) return false;
    if (m_keyboardPresented && !p->allowsDragWithKeyboard()) return false;
    // Stops a downward pull at the short form. With the short form at 500, a sheet at 500 refuses
    // a finger moving down (positive velocity) but accepts one moving up.
    if (!p->allowsDragBelowShortForm() && m_host->currentPresentationState() == BVPanModalState::shortForm &&
        m_pan->velocity().y() > 0 && m_host->panContainer() && m_host->sheetY() >= m_host->layoutInfo().shortFormYPos)
        return false;
    // Away from its anchor the sheet takes the pan whatever the content's offset is;
    // scrollViewDidScroll holds the content meanwhile.
    if (m_panActiveWithPriority || !m_scrollView || !m_host->isSheetAnchored()) return true;
    if (!isScrolledIntoContent(m_scrollView)) return true;
    // Scrolled into its content: a finger on the content scrolls it.
    const QPointF at = m_pan->location(m_scrollView->superview());
    if (m_scrollView->frame().contains(at)) return false;
    // The finger is outside the scroll view, on a header for example: the sheet moves only if the
    // content is neither being dragged nor still coasting.
    return !m_scrollView->isDragging() && !m_scrollView->isDecelerating();
}

void BVPanModalGestureHandler::didPan() {
    BVPanModalPresentable* p = presentable();
    if (!p) return;
    const State st = m_pan->state();
    if (shouldHandle()) {
        switch (st) {
        case State::Ended:
        case State::Cancelled:
        case State::Failed:
            m_panActiveWithPriority = false;
            handleRelease();
            break;
        case State::Changed: handleMove(); break;
        case State::Began:
            // Stops a running form animation where the sheet is now, so the drag starts from there
            // and the two do not compete for its position.
            m_host->stopFormAnimatorAtCurrentPosition();
            // Asked once per drag, and before handleMove below, which reads the flag to decide
            // whether to hold the content.
            m_panActiveWithPriority = p->prioritizesPan(m_pan);
            if (m_keyboardPresented && p->allowsDragWithKeyboard())
                if (QWidget* responder = firstResponder(m_host->presentedViewController()->viewIfLoaded()))
                    responder->clearFocus();
            handleMove();
            break;
        default: break;
        }
    } else {
        // Throws away movement the sheet refused; otherwise it would jump by the whole saved-up
        // distance at the moment it takes over.
        m_pan->setTranslation({});
        if (st == State::Ended || st == State::Cancelled) m_panActiveWithPriority = false;
    }
    // The presentable may have been dismissed by now.
    if (BVPanModalPresentable* still = presentable()) still->panDidUpdate(m_pan);
}

void BVPanModalGestureHandler::handleMove() {
    if (!m_host->panContainer()) return;
    presentable()->panWillMove(m_pan);
    // Read after panWillMove, so the step starts from wherever the sheet is once the presentable
    // has been told.
    const double y = m_host->sheetY();
    const double dy = BVPanModalMotion::followDelta(y, m_pan->translation().y(), m_host->layoutInfo());
    m_host->setContainerY(y + dy);
    // Zeroed after each step, so the next event brings only new movement. A sheet at 300 with its
    // long form at 100 goes to 312 for 12 points down; left in place, those 12 would be added
    // again.
    m_pan->setTranslation({});
    if (m_panActiveWithPriority && m_scrollView) holdScrollView(m_scrollView);
}

void BVPanModalGestureHandler::handleRelease() {
    if (!m_host->panContainer()) return;
    BVPanModalPresentable* p = presentable();
    p->panWillEnd(m_pan);
    const auto release = BVPanModalMotion::release(m_host->currentPresentationState(), m_host->sheetY(),
                                                   m_pan->velocity().y(), m_host->layoutInfo(),
                                                   p->snapVelocityThreshold(), p->allowsDragToDismiss());
    // An empty state means dismissal, so the other branch has a state to dereference.
    if (release.dismisses()) dismissPresented();
    else m_host->moveToState(*release.state, true);
}

void BVPanModalGestureHandler::dismissPresented() {
    kit::ViewController* presented = m_host->presentedViewController();
    // A dismissal already under way is not started a second time.
    if (!presented->isBeingDismissed()) presented->dismiss(true);
}

// Scroll hand-over ------------------------------------------------------------------------------

void BVPanModalGestureHandler::observe(kit::ScrollView* sv) {
    // Observing the same view again keeps the registration and the remembered offset.
    if (sv == m_scrollView && m_observing) return;
    if (m_scrollView && m_observing) m_scrollView->removeObserver(this);
    m_scrollView = sv;
    m_observing = sv != nullptr;
    if (!sv) return;
    // Seeded before the first callback, so an early hold restores the present offset and not that
    // of the previous scroll view.
    m_scrollViewYOffset = clampedOffset(sv);
    sv->addObserver(this);
}

// Offsets pulled beyond the top are cut to the resting top, so a hold never restores a bounce.
// With a top inset of 20, an offset of -35 gives -20 and 40 stays 40; without a positive inset the
// limit is 0.
double BVPanModalGestureHandler::clampedOffset(const kit::ScrollView* sv) {
    const double top = sv->adjustedContentInset().top;
    return std::max(sv->contentOffset().y(), top > 0 ? -top : 0.0);
}

// Strictly past the resting top: with an inset of 20, -20 is still the top and -5 is inside the
// content.
bool BVPanModalGestureHandler::isScrolledIntoContent(const kit::ScrollView* sv) {
    const double top = sv->adjustedContentInset().top;
    return sv->contentOffset().y() > (top > 0 ? -top : 0.0);
}

void BVPanModalGestureHandler::trackScrollView(kit::ScrollView* sv) {
    m_scrollViewYOffset = clampedOffset(sv);
    BVPanModalPresentable* p = presentable();
    sv->setShowsVerticalScrollIndicator(!p || p->showsVerticalIndicator());
}

void BVPanModalGestureHandler::holdScrollView(kit::ScrollView* sv) {
    // Writing the offset can come back as scrollViewDidScroll, which the flag turns away. The old
    // value is restored, not simply false, so that a nested hold does not end the outer one.
    const bool was = std::exchange(m_adjustingScrollOffset, true);
    sv->setContentOffset(QPointF(sv->contentOffset().x(), m_scrollViewYOffset), false);
    m_adjustingScrollOffset = was;
    sv->setShowsVerticalScrollIndicator(false);
}

void BVPanModalGestureHandler::scrollViewDidScroll(kit::ScrollView* sv) {
    // Skips offsets written by holdScrollView and calls from a scroll view that is no longer
    // followed.
    if (m_adjustingScrollOffset || sv != m_scrollView) return;
    BVPanModalPresentable* p = presentable();
    if (!p) return;
    kit::ViewController* presented = m_host->presentedViewController();
    if (presented->isBeingDismissed()) return;
    // While the sheet is coming up, offset changes are accepted as the new position.
    if (presented->isBeingPresented()) return trackScrollView(sv);
    if (m_panActiveWithPriority) return holdScrollView(sv);
    const bool anchored = m_host->isSheetAnchored();
    // The sheet has to reach its anchor before the content may scroll further in, so the content
    // is put back.
    if (!anchored && isScrolledIntoContent(sv)) return holdScrollView(sv);
    // With no finger, no coasting and no form animation, the change was made by code and becomes
    // the remembered offset.
    if (!sv->isDragging() && !sv->isDecelerating() && !m_host->isFormAnimatorRunning()) return trackScrollView(sv);
    if (anchored) trackScrollView(sv);
    else holdScrollView(sv);
}

// Keyboard ---------------------------------------------------------------------------------------

void BVPanModalGestureHandler::keyboardWillShow(const QRectF& endFrame, std::optional<double> duration,
                                                std::optional<int> /*curve*/) {
    // Set before the early returns, because shouldHandle needs it even for a sheet that does not
    // avoid the keyboard.
    m_keyboardPresented = true;
    BVPanModalPresentable* p = presentable();
    BVPanContainerView* sheet = m_host ? m_host->panContainer() : nullptr;
    if (!p || !p->avoidsKeyboard() || !sheet || endFrame.isNull()) return;
    auto* window = qobject_cast<kit::Window*>(sheet->rootView());
    QWidget* responder = window ? firstResponder(m_host->presentedViewController()->viewIfLoaded()) : nullptr;
    if (!responder) return;
    kit::View* input = nullptr;
    // The focused widget may be a plain QWidget inside a kit view, so the nearest kit::View at or
    // above it supplies the bottom edge.
    for (QWidget* w = responder; w && !input; w = w->parentWidget()) input = qobject_cast<kit::View*>(w);
    if (!input) return;
    const double bottom = input->convertRect(input->bounds(), nullptr).bottom();
    const double lift = BVPanModalMotion::keyboardTranslation(bottom, m_host->sheetTranslation(), p->keyboardSpacing(),
                                                              window->bounds().height(), endFrame.height());
    // A missing duration becomes 0.25 s, and one below 0.1 s, including 0, becomes 0.1 s.
    m_host->setSheetTranslation(lift, std::max(duration.value_or(0.25), 0.1));
}

void BVPanModalGestureHandler::keyboardWillHide(std::optional<double> duration, std::optional<int> /*curve*/) {
    m_keyboardPresented = false;
    BVPanModalPresentable* p = presentable();
    if (!p || !p->avoidsKeyboard() || !m_host->panContainer()) return;
    m_host->setSheetTranslation(0, std::max(duration.value_or(0.25), 0.1));
}

#include "moc_BVPanModalGestureHandler.cpp"
