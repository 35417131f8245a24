#include "base/sheet/BVPanModalGestureHandler.h"

#include "base/sheet/BVPanContainerView.h"
#include "base/sheet/BVPanModalMotion.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/scroll/ScrollView.h"
#include "kit/window/Keyboard.h"
#include "kit/window/Window.h"
#include "sys/NotificationCenter.h"

#include <QApplication>
#include <algorithm>

namespace {

using State = kit::GestureRecognizer::State;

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
    QWidget* focus = view->window() ? view->window()->focusWidget() : nullptr;
    if (!focus) focus = QApplication::focusWidget();
    if (!focus || (focus != view && !view->isAncestorOf(focus))) return nullptr;
    return focus->testAttribute(Qt::WA_InputMethodEnabled) ? focus : nullptr;
}

} // namespace

BVPanModalGestureHandler::BVPanModalGestureHandler(BVPanModalPresentationController* host)
    : host_(host), pan_(new kit::PanGestureRecognizer) {
    // The content's own touches go on while the sheet follows the finger: that is what lets a
    // scroll view inside hand over to the sheet and back.
    pan_->setCancelsTouchesInView(false);
    pan_->shouldBegin = [this](kit::GestureRecognizer* r) { return shouldBegin(r); };
    pan_->shouldRecognizeSimultaneously = [this](kit::GestureRecognizer* r, kit::GestureRecognizer* other) {
        return r == pan_ && qobject_cast<kit::PanGestureRecognizer*>(other);
    };
    pan_->addAction([this](kit::GestureRecognizer*) { didPan(); });
    auto& center = sys::NotificationCenter::defaultCenter();
    center.addObserver(
        QString::fromLatin1(kit::Keyboard::willShowNotification),
        [this](const sys::Notification& n) {
            const QVariant end = n.userInfo.value(QString::fromLatin1(kit::Keyboard::frameEndKey));
            keyboardWillShow(end.typeId() == QMetaType::QRectF ? end.toRectF() : QRectF(), keyboardDuration(n),
                             keyboardCurve(n));
        },
        keyboardBag_);
    center.addObserver(
        QString::fromLatin1(kit::Keyboard::willHideNotification),
        [this](const sys::Notification& n) { keyboardWillHide(keyboardDuration(n), keyboardCurve(n)); }, keyboardBag_);
}

BVPanModalGestureHandler::~BVPanModalGestureHandler() {
    if (scrollView_ && observing_) scrollView_->removeObserver(this);
    if (pan_) {
        pan_->shouldBegin = {};
        pan_->shouldRecognizeSimultaneously = {};
        if (!pan_->view()) delete pan_.data();
    }
}

kit::PanGestureRecognizer* BVPanModalGestureHandler::panGestureRecognizer() const { return pan_; }
kit::ScrollView* BVPanModalGestureHandler::observedScrollView() const { return scrollView_; }

BVPanModalPresentable* BVPanModalGestureHandler::presentable() const {
    return host_ ? host_->presentable() : nullptr;
}

bool BVPanModalGestureHandler::shouldBegin(kit::GestureRecognizer* r) const {
    if (r != pan_) return true;
    BVPanModalPresentable* p = presentable();
    return p && p->acceptsTouches();
}

bool BVPanModalGestureHandler::shouldHandle() const {
    BVPanModalPresentable* p = presentable();
    if (!p || !p->canHandlePan(pan_)) return false;
    kit::ViewController* presented = host_->presentedViewController();
    if (presented->isBeingPresented() || presented->isBeingDismissed()) return false;
    if (keyboardPresented_ && !p->allowsDragWithKeyboard()) return false;
    if (!p->allowsDragBelowShortForm() && host_->currentPresentationState() == BVPanModalState::shortForm &&
        pan_->velocity().y() > 0 && host_->panContainer() && host_->sheetY() >= host_->layoutInfo().shortFormYPos)
        return false;
    if (panActiveWithPriority_ || !scrollView_ || !host_->isSheetAnchored()) return true;
    if (!isScrolledIntoContent(scrollView_)) return true;
    // Scrolled into its content: a finger on the content scrolls it.
    const QPointF at = pan_->location(scrollView_->superview());
    if (scrollView_->frame().contains(at)) return false;
    return !scrollView_->isDragging() && !scrollView_->isDecelerating();
}

void BVPanModalGestureHandler::didPan() {
    BVPanModalPresentable* p = presentable();
    if (!p) return;
    const State st = pan_->state();
    if (shouldHandle()) {
        switch (st) {
        case State::Ended:
        case State::Cancelled:
        case State::Failed:
            panActiveWithPriority_ = false;
            handleRelease();
            break;
        case State::Changed: handleMove(); break;
        case State::Began:
            host_->stopFormAnimatorAtCurrentPosition();
            panActiveWithPriority_ = p->prioritizesPan(pan_);
            if (keyboardPresented_ && p->allowsDragWithKeyboard())
                if (QWidget* responder = firstResponder(host_->presentedViewController()->viewIfLoaded()))
                    responder->clearFocus();
            handleMove();
            break;
        default: break;
        }
    } else {
        pan_->setTranslation({});
        if (st == State::Ended || st == State::Cancelled) panActiveWithPriority_ = false;
    }
    // The presentable may have been dismissed by now.
    if (BVPanModalPresentable* still = presentable()) still->panDidUpdate(pan_);
}

void BVPanModalGestureHandler::handleMove() {
    if (!host_->panContainer()) return;
    presentable()->panWillMove(pan_);
    const double y = host_->sheetY();
    const double dy = BVPanModalMotion::followDelta(y, pan_->translation().y(), host_->layoutInfo());
    host_->setContainerY(y + dy);
    pan_->setTranslation({});
    if (panActiveWithPriority_ && scrollView_) holdScrollView(scrollView_);
}

void BVPanModalGestureHandler::handleRelease() {
    if (!host_->panContainer()) return;
    BVPanModalPresentable* p = presentable();
    p->panWillEnd(pan_);
    const auto release = BVPanModalMotion::release(host_->currentPresentationState(), host_->sheetY(),
                                                   pan_->velocity().y(), host_->layoutInfo(),
                                                   p->snapVelocityThreshold(), p->allowsDragToDismiss());
    if (release.dismisses()) dismissPresented();
    else host_->moveToState(*release.state, true);
}

void BVPanModalGestureHandler::dismissPresented() {
    kit::ViewController* presented = host_->presentedViewController();
    if (!presented->isBeingDismissed()) presented->dismiss(true);
}

// Scroll hand-over ------------------------------------------------------------------------------

void BVPanModalGestureHandler::observe(kit::ScrollView* sv) {
    if (sv == scrollView_ && observing_) return;
    if (scrollView_ && observing_) scrollView_->removeObserver(this);
    scrollView_ = sv;
    observing_ = sv != nullptr;
    if (!sv) return;
    scrollViewYOffset_ = clampedOffset(sv);
    sv->addObserver(this);
}

double BVPanModalGestureHandler::clampedOffset(const kit::ScrollView* sv) {
    const double top = sv->adjustedContentInset().top;
    return std::max(sv->contentOffset().y(), top > 0 ? -top : 0.0);
}

bool BVPanModalGestureHandler::isScrolledIntoContent(const kit::ScrollView* sv) {
    const double top = sv->adjustedContentInset().top;
    return sv->contentOffset().y() > (top > 0 ? -top : 0.0);
}

void BVPanModalGestureHandler::trackScrollView(kit::ScrollView* sv) {
    scrollViewYOffset_ = clampedOffset(sv);
    BVPanModalPresentable* p = presentable();
    sv->setShowsVerticalScrollIndicator(!p || p->showsVerticalIndicator());
}

void BVPanModalGestureHandler::holdScrollView(kit::ScrollView* sv) {
    const bool was = std::exchange(adjustingScrollOffset_, true);
    sv->setContentOffset(QPointF(sv->contentOffset().x(), scrollViewYOffset_), false);
    adjustingScrollOffset_ = was;
    sv->setShowsVerticalScrollIndicator(false);
}

void BVPanModalGestureHandler::scrollViewDidScroll(kit::ScrollView* sv) {
    if (adjustingScrollOffset_ || sv != scrollView_) return;
    BVPanModalPresentable* p = presentable();
    if (!p) return;
    kit::ViewController* presented = host_->presentedViewController();
    if (presented->isBeingDismissed()) return;
    if (presented->isBeingPresented()) return trackScrollView(sv);
    if (panActiveWithPriority_) return holdScrollView(sv);
    const bool anchored = host_->isSheetAnchored();
    if (!anchored && isScrolledIntoContent(sv)) return holdScrollView(sv);
    if (!sv->isDragging() && !sv->isDecelerating() && !host_->isFormAnimatorRunning()) return trackScrollView(sv);
    if (anchored) trackScrollView(sv);
    else holdScrollView(sv);
}

// Keyboard ---------------------------------------------------------------------------------------

void BVPanModalGestureHandler::keyboardWillShow(const QRectF& endFrame, std::optional<double> duration,
                                                std::optional<int> /*curve*/) {
    keyboardPresented_ = true;
    BVPanModalPresentable* p = presentable();
    BVPanContainerView* sheet = host_ ? host_->panContainer() : nullptr;
    if (!p || !p->avoidsKeyboard() || !sheet || endFrame.isNull()) return;
    auto* window = qobject_cast<kit::Window*>(sheet->rootView());
    QWidget* responder = window ? firstResponder(host_->presentedViewController()->viewIfLoaded()) : nullptr;
    if (!responder) return;
    kit::View* input = nullptr;
    for (QWidget* w = responder; w && !input; w = w->parentWidget()) input = qobject_cast<kit::View*>(w);
    if (!input) return;
    const double bottom = input->convertRect(input->bounds(), nullptr).bottom();
    const double lift = BVPanModalMotion::keyboardTranslation(bottom, host_->sheetTranslation(), p->keyboardSpacing(),
                                                              window->bounds().height(), endFrame.height());
    host_->setSheetTranslation(lift, std::max(duration.value_or(0.25), 0.1));
}

void BVPanModalGestureHandler::keyboardWillHide(std::optional<double> duration, std::optional<int> /*curve*/) {
    keyboardPresented_ = false;
    BVPanModalPresentable* p = presentable();
    if (!p || !p->avoidsKeyboard() || !host_->panContainer()) return;
    host_->setSheetTranslation(0, std::max(duration.value_or(0.25), 0.1));
}
