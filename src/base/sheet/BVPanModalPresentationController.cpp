#include "base/sheet/BVPanModalPresentationController.h"

#include "base/sheet/BVDimmedView.h"
#include "base/sheet/BVPanContainerView.h"
#include "base/sheet/BVPanModalGestureHandler.h"
#include "base/sheet/BVPanModalMotion.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVPanModalSpringAnimator.h"
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/window/Window.h"

#include <algorithm>

namespace {

constexpr double indicatorGap = 13; // from the indicator's top to the sheet's top

bool inWindow(kit::View* v) { return v && qobject_cast<kit::Window*>(v->rootView()); }

} // namespace

BVPanModalPresentationController::BVPanModalPresentationController(kit::ViewController* presented,
                                                                   kit::ViewController* presenting)
    : kit::PresentationController(presented, presenting),
      formAnimator_(std::make_unique<BVPanModalSpringAnimator>()),
      liftAnimator_(std::make_unique<BVPanModalSpringAnimator>()),
      dimAnimator_(std::make_unique<BVPanModalSpringAnimator>()) {}

BVPanModalPresentationController::~BVPanModalPresentationController() {
    // The handler stops following its scroll view before the views go.
    gestureHandler_.reset();
}

BVPanModalPresentable* BVPanModalPresentationController::presentable() const {
    return dynamic_cast<BVPanModalPresentable*>(presentedViewController());
}

BVPanContainerView* BVPanModalPresentationController::panContainer() const { return panContainer_; }
BVDimmedView* BVPanModalPresentationController::dimmedView() const { return dimmedView_; }
kit::View* BVPanModalPresentationController::indicatorView() const { return indicatorView_; }

BVPanModalGestureHandler* BVPanModalPresentationController::gestureHandler() {
    if (!gestureHandler_) gestureHandler_ = std::make_unique<BVPanModalGestureHandler>(this);
    return gestureHandler_.get();
}

double BVPanModalPresentationController::sheetY() const {
    return panContainer_ ? panContainer_->frame().y() - translation_ : 0;
}

kit::View* BVPanModalPresentationController::presentedView() const {
    if (!presentable()) return kit::PresentationController::presentedView();
    if (!panContainer_) {
        const QRectF frame = containerView() ? containerView()->bounds() : QRectF();
        panContainer_ = new BVPanContainerView(presentedViewController()->view(), frame);
    }
    return panContainer_;
}

QRectF BVPanModalPresentationController::frameOfPresentedViewInContainerView() const {
    if (!containerView()) return {};
    const QRectF b = containerView()->bounds();
    return {0, info_.yPos(state_), b.width(), b.height()};
}

// Layout -----------------------------------------------------------------------------------------

double BVPanModalPresentationController::fittingHeight() const {
    BVPanModalPresentable* p = presentable();
    if (!p || (p->longForm().kind != BVPanModalFormHeight::Kind::fitting &&
               p->mediumForm().kind != BVPanModalFormHeight::Kind::fitting &&
               p->shortForm().kind != BVPanModalFormHeight::Kind::fitting))
        return 0;
    // The view's height from its own constraints at the content width, its height left free: it is
    // measured in a tree of its own and put back where it was.
    kit::View* view = presentedViewController()->view();
    static kit::View* measureRoot = [] {
        auto* root = new kit::View;
        root->setFrame({0, 0, 10000, 10000});
        return root;
    }();
    kit::View* parent = view->superview();
    const auto siblings = parent ? parent->subviews() : std::vector<kit::View*>{};
    const int index = parent ? int(std::find(siblings.begin(), siblings.end(), view) - siblings.begin()) : 0;
    const QRectF frame = view->frame();
    double width = containerView()->bounds().width();
    if (auto preferred = p->preferredContentWidth(); preferred && *preferred > 0 && *preferred < width) width = *preferred;
    measureRoot->addSubview(view);
    auto made = view->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(width);
        // Compressed: as short as the content's own constraints allow.
        make.height().equalTo(0).priority(50);
    });
    measureRoot->layoutIfNeeded();
    const double height = view->frame().height();
    for (auto& c : made) c.deactivate();
    if (parent) parent->insertSubview(view, index);
    else view->removeFromSuperview();
    view->setFrame(frame);
    return height;
}

void BVPanModalPresentationController::refreshLayout() {
    BVPanModalPresentable* p = presentable();
    kit::View* container = containerView();
    if (!container || !p) return;
    lastContainerBounds_ = container->bounds();
    info_ = BVPanModalLayoutInfo::compute(*p, lastContainerBounds_.size(), container->safeAreaInsets(), fittingHeight());
    layoutFrames();
    applyAppearance();
    configureScrollView();
    gestureHandler()->observe(p->trackedScrollView());
    // The sheet comes to the new heights at the next layout pass.
    container->setNeedsLayout();
}

void BVPanModalPresentationController::layoutFrames() {
    if (!panContainer_) return;
    const double y = panContainer_->frame().y();
    panContainer_->setFrame({0, y, info_.containerWidth, info_.containerHeight});
    kit::View* content = panContainer_->contentView();
    if (content && content->superview() == panContainer_) {
        const QRectF frame(info_.contentXPos, 0, info_.contentWidth, info_.containerHeight - info_.anchoredYPos);
        if (content->usesConstraints()) {
            // Measured by its constraints once (a fitting height): placed by constraints from then on.
            content->remakeConstraints([&](kit::ConstraintMaker& make) {
                make.left().equalToSuperview().offset(frame.x());
                make.top().equalToSuperview();
                make.width().equalTo(frame.width());
                make.height().equalTo(frame.height());
            });
        } else {
            content->setFrame(frame);
        }
    }
    placeIndicator();
}

void BVPanModalPresentationController::placeIndicator() {
    if (!indicatorView_ || !panContainer_) return;
    const double w = BVPanIndicatorView::barWidth, h = BVPanIndicatorView::barHeight;
    indicatorView_->setFrame({info_.contentXPos + (info_.contentWidth - w) * 0.5,
                              panContainer_->frame().y() - indicatorGap, w, h});
}

void BVPanModalPresentationController::applyAppearance() {
    BVPanModalPresentable* p = presentable();
    if (!p || !panContainer_) return;
    kit::View* content = panContainer_->contentView();
    if (content) {
        const bool rounds = p->roundsTopCorners();
        content->setCornerRadius(rounds ? p->topCornerRadius() : 0);
        content->setMaskedCorners(kit::TopCorners);
        content->setClipsToBounds(rounds);
    }
    const BVPanModalShadow shadow = p->shadow();
    kit::Shadow s;
    if (shadow.isVisible()) {
        s.color = shadow.color;
        s.offset = QPointF(shadow.offset.width(), shadow.offset.height());
        s.radius = shadow.radius;
        s.opacity = shadow.opacity;
    } else {
        s.color = QColor();
        s.offset = {};
        s.radius = 0;
        s.opacity = 0;
    }
    // Cast by the content, whose rounded shape is what shows of the sheet (it may be narrower
    // than the sheet); its parent draws it, so the content's clipping leaves it whole.
    if (content) content->setShadow(s);
    containerView()->setUserInteractionEnabled(p->acceptsTouches());
    if (dimmedView_ && !(dimmedView_->config() == p->backgroundConfig())) dimmedView_->setConfig(p->backgroundConfig());
    configureBackdropTap();
    configureIndicator();
}

void BVPanModalPresentationController::configureBackdropTap() {
    BVPanModalPresentable* p = presentable();
    if (!dimmedView_ || !p) return;
    if (p->allowsTapToDismiss()) {
        QPointer<BVPanModalPresentationController> self(this);
        dimmedView_->setTapHandler([self] {
            if (self) self->presentedViewController()->dismiss(true);
        });
    } else {
        dimmedView_->setTapHandler({});
    }
}

void BVPanModalPresentationController::configureIndicator() {
    BVPanModalPresentable* p = presentable();
    if (!p || !panContainer_) return;
    if (!p->showsIndicator()) {
        if (indicatorView_) {
            indicatorView_->removeFromSuperview();
            if (indicatorView_ != p->customIndicator()) indicatorView_->deleteLater();
        }
        indicatorView_ = nullptr;
        return;
    }
    if (!indicatorView_) {
        kit::View* indicator = p->customIndicator();
        if (!dynamic_cast<BVPanIndicatorProtocol*>(indicator)) indicator = new BVPanIndicatorView;
        // Beside the sheet rather than in it: it stands above the sheet's top edge.
        containerView()->addSubview(indicator);
        auto* protocol = dynamic_cast<BVPanIndicatorProtocol*>(indicator);
        if (!protocol->barView()->superview()) protocol->setUpBar();
        protocol->apply(lastIndicatorState_);
        indicatorView_ = indicator;
    }
    indicatorView_->setHidden(false);
    placeIndicator();
}

void BVPanModalPresentationController::configureScrollView() {
    BVPanModalPresentable* p = presentable();
    kit::ScrollView* sv = p ? p->trackedScrollView() : nullptr;
    if (!sv) return;
    sv->setScrollEnabled(p->allowsScrolling());
    sv->setShowsVerticalScrollIndicator(p->showsVerticalIndicator());
    sv->setVerticalScrollIndicatorInsets(p->verticalIndicatorInsets());
    if (p->insetsScrollContentForSafeArea() && !presentedViewController()->isBeingDismissed()) {
        kit::Insets inset = sv->contentInset();
        inset.bottom = info_.bottomLayoutOffset;
        sv->setContentInset(inset);
        sv->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    }
}

void BVPanModalPresentationController::containerViewWillLayoutSubviews() {
    if (!presentable()) return kit::PresentationController::containerViewWillLayoutSubviews();
    if (dimmedView_) dimmedView_->setFrame(containerView()->bounds());
    if (containerView()->bounds() != lastContainerBounds_) {
        const bool resized = !lastContainerBounds_.isNull();
        refreshLayout();
        // A new size (a rotation) keeps the state and lands on its new Y at once.
        if (resized && !isTransitioning()) moveToState(state_, false);
    } else {
        adjustLayout();
    }
}

void BVPanModalPresentationController::containerViewDidLayoutSubviews() {
    if (presentable()) adjustLayout();
}

void BVPanModalPresentationController::adjustLayout() {
    if (!panContainer_ || !presentable()) return;
    if (gestureHandler_) {
        const auto st = gestureHandler_->panGestureRecognizer()->state();
        if (st == kit::GestureRecognizer::State::Began || st == kit::GestureRecognizer::State::Changed) return;
    }
    kit::ViewController* presented = presentedViewController();
    if (formAnimator_->isRunning() || presented->isBeingPresented() || presented->isBeingDismissed()) return;
    kit::View* content = panContainer_->contentView();
    if (content && content->superview() != panContainer_) panContainer_->addSubview(content);
    containerView()->bringSubviewToFront(panContainer_);
    if (indicatorView_) containerView()->bringSubviewToFront(indicatorView_);
    layoutFrames();
    setSheetTop(info_.yPos(state_));
    if (content && inWindow(content)) {
        content->setNeedsLayout();
        content->layoutIfNeeded();
    }
}

// Moving ----------------------------------------------------------------------------------------

void BVPanModalPresentationController::moveToState(BVPanModalState state, bool animated) {
    BVPanModalPresentable* p = presentable();
    if (!p || !p->canTransition(state)) return;
    p->stateWillChange(state);
    state_ = state;
    moveContainer(info_.yPos(state), animated);
    p->stateDidChange(state);
}

void BVPanModalPresentationController::moveContainer(double y, bool animated) {
    formAnimator_->stop();
    BVPanModalPresentable* p = presentable();
    if (animated && p && panContainer_) {
        QPointer<BVPanModalPresentationController> self(this);
        formAnimator_->start(sheetY(), y, p->transitionDuration(), p->springDamping(), [self](double v) {
            if (self) self->setContainerY(v);
        });
    } else {
        setContainerY(y);
    }
}

void BVPanModalPresentationController::setContainerY(double y) {
    BVPanModalPresentable* p = presentable();
    if (!p || !panContainer_) return;
    const auto place = BVPanModalMotion::place(y, info_, state_, p->allowsDragBelowShortForm());
    setSheetTop(place.y);
    if (place.belowShortProgress) {
        if (dimmedView_ && !dimAnimator_->isRunning())
            dimmedView_->setDimState(BVDimmedView::DimState::percent(place.dimFraction));
        p->dragBelowShortForm(gestureHandler()->panGestureRecognizer(), *place.belowShortProgress);
    } else if (dimmedView_ && !dimAnimator_->isRunning()) {
        dimmedView_->setDimState(BVDimmedView::DimState::max());
    }
    setIndicatorState(place.indicatorPulledDown ? BVPanIndicatorState::pullDown : BVPanIndicatorState::normal);
}

void BVPanModalPresentationController::setSheetTop(double y) {
    if (!panContainer_) return;
    QRectF f = panContainer_->frame();
    f.moveTop(y + translation_);
    panContainer_->setFrame(f);
    placeIndicator();
}

void BVPanModalPresentationController::setIndicatorState(BVPanIndicatorState s) {
    if (s == lastIndicatorState_) return;
    lastIndicatorState_ = s;
    auto* indicator = dynamic_cast<BVPanIndicatorProtocol*>(indicatorView_.data());
    if (indicator) kit::animate(0.2, [indicator, s] { indicator->apply(s); });
}

bool BVPanModalPresentationController::isSheetAnchored() const {
    BVPanModalPresentable* p = presentable();
    if (!panContainer_ || !p) return false;
    if (gestureHandler_ && !p->canHandlePan(gestureHandler_->panGestureRecognizer())) return true;
    if (formAnimator_->isRunning() || !p->scrollsContentWhenAnchored()) return false;
    return sheetY() <= info_.anchoredYPos + 0.5;
}

bool BVPanModalPresentationController::isFormAnimatorRunning() const { return formAnimator_->isRunning(); }

void BVPanModalPresentationController::stopFormAnimatorAtCurrentPosition() { formAnimator_->stop(); }

void BVPanModalPresentationController::setSheetTranslation(double translation, double seconds) {
    if (!panContainer_) return;
    QPointer<BVPanModalPresentationController> self(this);
    liftAnimator_->start(translation_, translation, seconds, 1, [self](double t) {
        if (!self) return;
        const double top = self->sheetY();
        self->translation_ = t;
        self->setSheetTop(top);
    });
}

// Presentation ------------------------------------------------------------------------------------

void BVPanModalPresentationController::fadeBackdrop(bool in) {
    if (!dimmedView_) return;
    const auto target = in ? BVDimmedView::DimState::max() : BVDimmedView::DimState::off();
    if (!isTransitioning()) {
        dimAnimator_->stop();
        dimmedView_->setDimState(target);
        return;
    }
    // Alongside the sheet's rise or fall.
    const auto now = dimmedView_->dimState();
    using K = BVDimmedView::DimState::Kind;
    const double from = now.kind == K::off ? 0 : now.kind == K::max ? 1 : std::clamp(now.value, 0.0, 1.0);
    QPointer<BVDimmedView> dim = dimmedView_;
    dimAnimator_->start(
        from, in ? 1 : 0, transitionDuration(), 1,
        [dim, in](double v) {
            if (dim && (in || v > 0)) dim->setDimState(BVDimmedView::DimState::percent(v));
        },
        [dim, target](bool finished) {
            if (dim && finished) dim->setDimState(target);
        });
}

void BVPanModalPresentationController::presentationTransitionWillBegin() {
    BVPanModalPresentable* p = presentable();
    kit::View* container = containerView();
    if (!container || !p) return;
    p->sheetWillPresent();
    state_ = p->initialState();
    if (!dimmedView_) {
        auto* dim = new BVDimmedView(p->backgroundConfig());
        container->insertSubview(dim, 0);
        dim->setFrame(container->bounds());
        dimmedView_ = dim;
        configureBackdropTap();
    }
    auto* sheet = static_cast<BVPanContainerView*>(presentedView());
    if (sheet->superview() != container) container->addSubview(sheet);
    sheet->setFrame(container->bounds());
    if (!sheet->gestureRecognizers().size()) sheet->addGestureRecognizer(gestureHandler()->panGestureRecognizer());
    QPointer<BVPanModalPresentationController> self(this);
    sheet->onReturnedToWindow = [self] {
        kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(0), [self] {
            if (self) self->adjustLayout();
        });
    };
    refreshLayout();
    p->sheetDidLayoutForPresentation();
    fadeBackdrop(true);
    presentedViewController()->setNeedsStatusBarAppearanceUpdate();
}

void BVPanModalPresentationController::presentationTransitionDidEnd(bool completed) {
    if (!completed) return tearDown();
    BVPanModalPresentable* p = presentable();
    if (!p) return;
    dimAnimator_->stop();
    if (dimmedView_) dimmedView_->setDimState(BVDimmedView::DimState::max());
    p->sheetTransitionDidFinish();
}

void BVPanModalPresentationController::dismissalTransitionWillBegin() {
    BVPanModalPresentable* p = presentable();
    if (!p) return;
    p->sheetWillDismiss();
    formAnimator_->stop();
    if (dimmedView_) dimmedView_->setTapHandler({});
    fadeBackdrop(false);
    presentingViewController()->setNeedsStatusBarAppearanceUpdate();
}

void BVPanModalPresentationController::dismissalTransitionDidEnd(bool completed) {
    BVPanModalPresentable* p = presentable();
    if (!completed || !p) return;
    p->sheetDidDismiss();
    p->sheetTransitionDidFinish();
    tearDown();
}

void BVPanModalPresentationController::tearDown() {
    formAnimator_->stop();
    liftAnimator_->stop();
    dimAnimator_->stop();
    if (gestureHandler_) gestureHandler_->observe(nullptr);
    if (panContainer_) {
        // The presented screen's view stays its controller's to delete.
        if (kit::View* content = panContainer_->contentView()) content->removeFromSuperview();
        panContainer_->setHidden(true);
        panContainer_->removeFromSuperview();
        panContainer_->deleteLater();
    }
    kit::View* custom = presentable() ? presentable()->customIndicator() : nullptr;
    for (kit::View* v : {static_cast<kit::View*>(dimmedView_.data()), indicatorView_.data()})
        if (v) {
            v->setHidden(true);
            v->removeFromSuperview();
            if (v != custom) v->deleteLater();
        }
    panContainer_ = nullptr;
    dimmedView_ = nullptr;
    indicatorView_ = nullptr;
}
