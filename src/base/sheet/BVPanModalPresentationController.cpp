/*
 * Runs a sheet from presentation to teardown: it builds the backdrop, the sheet and the indicator
 * in the container, turns the presentable's answers into m_info, and places the sheet from m_info
 * and m_state. A move passes through moveToState, moveContainer, setContainerY and setSheetTop. A
 * layout pass goes through adjustLayout instead, which writes the resting position directly and
 * stands back while a drag, a form animation or a transition controls it. The keyboard lift in
 * m_translation is kept apart from the logical top, so sheetY takes off what setSheetTop adds.
 */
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
#include "kit/controller/Window.h"

#include <algorithm>

namespace {

constexpr double indicatorGap = 13; // from the indicator's top to the sheet's top

// A null view counts as outside, and so does one whose root is not a Window; adjustLayout asks
// before it forces a layout of the content.
bool inWindow(kit::View* v) { return v && qobject_cast<kit::Window*>(v->rootView()); }

} // namespace

// Three animators, because a move, a keyboard lift and a backdrop fade can overlap; with a shared
// one, starting the next would cut the last one short.
BVPanModalPresentationController::BVPanModalPresentationController(kit::ViewController* presented,
                                                                   kit::ViewController* presenting)
    : kit::PresentationController(presented, presenting),
      m_formAnimator(std::make_unique<BVPanModalSpringAnimator>()),
      m_liftAnimator(std::make_unique<BVPanModalSpringAnimator>()),
      m_dimAnimator(std::make_unique<BVPanModalSpringAnimator>()) {}

BVPanModalPresentationController::~BVPanModalPresentationController() {
    // The handler stops following its scroll view before the views go.
    m_gestureHandler.reset();
}

BVPanModalPresentable* BVPanModalPresentationController::presentable() const {
    return dynamic_cast<BVPanModalPresentable*>(presentedViewController());
}

BVPanContainerView* BVPanModalPresentationController::panContainer() const { return m_panContainer; }
BVDimmedView* BVPanModalPresentationController::dimmedView() const { return m_dimmedView; }
kit::View* BVPanModalPresentationController::indicatorView() const { return m_indicatorView; }

// Creates the handler on first use. Code that only wants to know about a drag tests
// m_gestureHandler itself, as adjustLayout and isSheetAnchored do, so that asking does not create
// one.
BVPanModalGestureHandler* BVPanModalPresentationController::gestureHandler() {
    if (!m_gestureHandler) m_gestureHandler = std::make_unique<BVPanModalGestureHandler>(this);
    return m_gestureHandler.get();
}

// Undoes the lift that setSheetTop adds: a sheet resting at 500 with a lift of -200 has its frame
// at 300, and this still answers 500.
double BVPanModalPresentationController::sheetY() const {
    return m_panContainer ? m_panContainer->frame().y() - m_translation : 0;
}

// A const getter that builds the sheet on the first call, hence the mutable pointer. tearDown
// clears that pointer, so a later call would wrap the same screen in a new container.
kit::View* BVPanModalPresentationController::presentedView() const {
    if (!presentable()) return kit::PresentationController::presentedView();
    if (!m_panContainer) {
        const QRectF frame = containerView() ? containerView()->bounds() : QRectF();
        m_panContainer = new BVPanContainerView(presentedViewController()->view(), frame);
    }
    return m_panContainer;
}

// Only Y depends on the state; the size is the whole container's. At a Y of 300 in a container 800
// high the rect runs from 300 to 1100, its lower part below the visible edge.
QRectF BVPanModalPresentationController::frameOfPresentedViewInContainerView() const {
    if (!containerView()) return {};
    const QRectF b = containerView()->bounds();
    return {0, m_info.yPos(m_state), b.width(), b.height()};
}

// Layout -----------------------------------------------------------------------------------------

double BVPanModalPresentationController::fittingHeight() const {
    // Measuring moves the view between trees and lays it out, so it is done only when at least one
    // of the three forms asks for a fitting height; otherwise the answer is 0.
    BVPanModalPresentable* p = presentable();
    if (!p || (p->longForm().kind != BVPanModalFormHeight::Kind::fitting &&
               p->mediumForm().kind != BVPanModalFormHeight::Kind::fitting &&
               p->shortForm().kind != BVPanModalFormHeight::Kind::fitting))
        return 0;
    // The view's height from its own constraints at the content width, its height left free: it is
    // measured in a tree of its own and put back where it was.
    kit::View* view = presentedViewController()->view();
    // One root shared by every controller and kept until the program ends. Laying it out leaves
    // the real container alone.
    static kit::View* measureRoot = [] {
        auto* root = new kit::View;
        root->setFrame({0, 0, 10000, 10000});
        return root;
    }();
    // Parent, stacking index and frame are noted before the move, since addSubview below takes the
    // view out of its place.
    kit::View* parent = view->superview();
    const auto siblings = parent ? parent->subviews() : std::vector<kit::View*>{};
    const int index = parent ? int(std::find(siblings.begin(), siblings.end(), view) - siblings.begin()) : 0;
    const QRectF frame = view->frame();
    // The preferred width can only narrow the content: in a container 1024 wide, 600 gives 600,
    // while 1200, 0 or no preference gives 1024. The container must exist here; refreshLayout
    // checks it before calling.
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
    // These constraints belong to the measurement alone; left active, they would go back into the
    // sheet with the view and hold it to the measured width and the weak zero height.
    for (auto& c : made) c.deactivate();
    if (parent) parent->insertSubview(view, index);
    else view->removeFromSuperview();
    view->setFrame(frame);
    return height;
}

// m_info is computed before the other steps because they read it: the frames, the indicator's
// place and the scroll view's bottom inset. Calling this outside a presentation, with no
// container, does nothing.
void BVPanModalPresentationController::refreshLayout() {
    BVPanModalPresentable* p = presentable();
    kit::View* container = containerView();
    if (!container || !p) return;
    // Recorded here so that the layout pass requested below finds equal bounds and goes to
    // adjustLayout; otherwise each pass would refresh and request another.
    m_lastContainerBounds = container->bounds();
    m_info = BVPanModalLayoutInfo::compute(*p, m_lastContainerBounds.size(), container->safeAreaInsets(), fittingHeight());
    layoutFrames();
    applyAppearance();
    configureScrollView();
    gestureHandler()->observe(p->trackedScrollView());
    // The sheet comes to the new heights at the next layout pass.
    container->setNeedsLayout();
}

// Sizes the sheet and its content but keeps the sheet's current Y, which belongs to setSheetTop,
// so it can run without making the sheet jump.
void BVPanModalPresentationController::layoutFrames() {
    if (!m_panContainer) return;
    const double y = m_panContainer->frame().y();
    m_panContainer->setFrame({0, y, m_info.containerWidth, m_info.containerHeight});
    kit::View* content = m_panContainer->contentView();
    if (content && content->superview() == m_panContainer) {
        // The content ends at the container's bottom when the sheet is at its anchored height:
        // with a containerHeight of 800 and an anchoredYPos of 60 it is 740 high. At lower
        // positions its end runs off the bottom.
        const QRectF frame(m_info.contentXPos, 0, m_info.contentWidth, m_info.containerHeight - m_info.anchoredYPos);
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
    if (!m_indicatorView || !m_panContainer) return;
    auto* indicator = dynamic_cast<BVPanIndicatorProtocol*>(m_indicatorView.data());
    const QSizeF size = indicator ? indicator->indicatorSize() : QSizeF(BVPanIndicatorView::barWidth, BVPanIndicatorView::barHeight);
    const double w = size.width(), h = size.height();
    // The indicator lives in the container, so it follows the sheet's real frame, lift included.
    // Content 600 wide at x 212 puts a bar 40 wide at 492, and a sheet top of 300 puts it at 287.
    m_indicatorView->setFrame({m_info.contentXPos + (m_info.contentWidth - w) * 0.5,
                              m_panContainer->frame().y() - indicatorGap, w, h});
}

void BVPanModalPresentationController::applyAppearance() {
    BVPanModalPresentable* p = presentable();
    if (!p || !m_panContainer) return;
    kit::View* content = m_panContainer->contentView();
    if (content) {
        const bool rounds = p->roundsTopCorners();
        content->setCornerRadius(rounds ? p->topCornerRadius() : 0);
        content->setMaskedCorners(kit::TopCorners);
        // Clipping goes on and off with the rounding, so a refresh after the answer changed to
        // square corners also lifts the clip.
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
        // An empty shadow is written rather than skipped, so one set by an earlier refresh goes
        // away when the presentable stops asking for it.
        s.color = QColor();
        s.offset = {};
        s.radius = 0;
        s.opacity = 0;
    }
    // Cast by the content, whose rounded shape is what shows of the sheet (it may be narrower
    // than the sheet); its parent draws it, so the content's clipping leaves it whole.
    if (content) content->setShadow(s);
    containerView()->setUserInteractionEnabled(p->acceptsTouches());
    if (m_dimmedView && !(m_dimmedView->config() == p->backgroundConfig())) m_dimmedView->setConfig(p->backgroundConfig());
    configureBackdropTap();
    configureIndicator();
}

void BVPanModalPresentationController::configureBackdropTap() {
    BVPanModalPresentable* p = presentable();
    if (!m_dimmedView || !p) return;
    if (p->allowsTapToDismiss()) {
        // The backdrop keeps this handler, so it holds a guarded pointer: a tap that comes after
        // the controller is gone does nothing.
        QPointer<BVPanModalPresentationController> self(this);
        m_dimmedView->setTapHandler([self] {
            if (self) self->presentedViewController()->dismiss(true);
        });
    } else {
        // Replaces a handler from an earlier call, for a presentable whose answer has changed to
        // no.
        m_dimmedView->setTapHandler({});
    }
}

// Brings the indicator in line with the presentable's answer. An existing one is kept across
// refreshes, so customIndicator is asked here only when there is none, the first time or after it
// was hidden.
void BVPanModalPresentationController::configureIndicator() {
    BVPanModalPresentable* p = presentable();
    if (!p || !m_panContainer) return;
    if (!p->showsIndicator()) {
        if (m_indicatorView) {
            m_indicatorView->removeFromSuperview();
            // Asking the sheet again could make it a new one: what it gave is remembered.
            if (!m_indicatorFromSheet) m_indicatorView->deleteLater();
        }
        // Forgetting the view makes the next showing start afresh with customIndicator.
        m_indicatorView = nullptr;
        return;
    }
    if (!m_indicatorView) {
        kit::View* indicator = p->customIndicator();
        // A custom view counts only if it implements BVPanIndicatorProtocol; null or any other
        // view is passed over for the built-in bar, which this controller then has to delete.
        m_indicatorFromSheet = dynamic_cast<BVPanIndicatorProtocol*>(indicator) != nullptr;
        if (!m_indicatorFromSheet) indicator = new BVPanIndicatorView;
        // Beside the sheet rather than in it: it stands above the sheet's top edge.
        containerView()->addSubview(indicator);
        auto* protocol = dynamic_cast<BVPanIndicatorProtocol*>(indicator);
        // A bar that already has a superview was set up before, for instance when the sheet hands
        // out the same indicator again, and is not set up twice.
        if (!protocol->barView()->superview()) protocol->setUpBar();
        // setIndicatorState acts only on a change, so a new indicator has to be given the current
        // state here or it would miss it.
        protocol->apply(m_lastIndicatorState);
        m_indicatorView = indicator;
    }
    m_indicatorView->setHidden(false);
    placeIndicator();
}

void BVPanModalPresentationController::configureScrollView() {
    BVPanModalPresentable* p = presentable();
    kit::ScrollView* sv = p ? p->trackedScrollView() : nullptr;
    if (!sv) return;
    sv->setScrollEnabled(p->allowsScrolling());
    sv->setShowsVerticalScrollIndicator(p->showsVerticalIndicator());
    sv->setVerticalScrollIndicatorInsets(p->verticalIndicatorInsets());
    // Left alone during a dismissal, so the content does not shift while the sheet falls. Only the
    // bottom inset is replaced; the other sides stay as the screen set them.
    if (p->insetsScrollContentForSafeArea() && !presentedViewController()->isBeingDismissed()) {
        kit::Insets inset = sv->contentInset();
        inset.bottom = m_info.bottomLayoutOffset;
        sv->setContentInset(inset);
        sv->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    }
}

void BVPanModalPresentationController::containerViewWillLayoutSubviews() {
    if (!presentable()) return kit::PresentationController::containerViewWillLayoutSubviews();
    if (m_dimmedView) m_dimmedView->setFrame(containerView()->bounds());
    if (containerView()->bounds() != m_lastContainerBounds) {
        // Read before refreshLayout overwrites the old bounds. Null bounds mean this is the first
        // layout, which has no earlier position to move from.
        const bool resized = !m_lastContainerBounds.isNull();
        refreshLayout();
        // A new size (a rotation) keeps the state and lands on its new Y at once.
        if (resized && !isTransitioning()) moveToState(m_state, false);
    } else {
        adjustLayout();
    }
}

void BVPanModalPresentationController::containerViewDidLayoutSubviews() {
    if (presentable()) adjustLayout();
}

// Puts the sheet back at the resting height of m_state. It runs before and after each layout of
// the container and when the sheet returns to a window, so it must give the same result when
// repeated.
void BVPanModalPresentationController::adjustLayout() {
    if (!m_panContainer || !presentable()) return;
    if (m_gestureHandler) {
        const auto st = m_gestureHandler->panGestureRecognizer()->state();
        // The finger decides the position during a drag; writing the resting Y here would pull the
        // sheet from under it.
        if (st == kit::GestureRecognizer::State::Began || st == kit::GestureRecognizer::State::Changed) return;
    }
    kit::ViewController* presented = presentedViewController();
    // The form animator and the transition write the sheet's position themselves. A keyboard lift
    // need not be waited for, since setSheetTop adds the current m_translation.
    if (m_formAnimator->isRunning() || presented->isBeingPresented() || presented->isBeingDismissed()) return;
    kit::View* content = m_panContainer->contentView();
    // Takes the content back if it has been placed under another parent meanwhile; layoutFrames
    // below skips content that is not in the sheet.
    if (content && content->superview() != m_panContainer) m_panContainer->addSubview(content);
    // The order matters: the sheet comes forward first and the indicator after it, so the
    // indicator ends up on top.
    containerView()->bringSubviewToFront(m_panContainer);
    if (m_indicatorView) containerView()->bringSubviewToFront(m_indicatorView);
    layoutFrames();
    // setSheetTop rather than setContainerY, so a layout pass neither changes the backdrop nor
    // calls dragBelowShortForm.
    setSheetTop(m_info.yPos(m_state));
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
    // Set before the move, because setContainerY hands m_state to BVPanModalMotion::place. With an
    // animated move, stateDidChange below comes once the spring has started, not when the sheet
    // arrives.
    m_state = state;
    moveContainer(m_info.yPos(state), animated);
    p->stateDidChange(state);
}

void BVPanModalPresentationController::moveContainer(double y, bool animated) {
    // A running move is stopped first, so the new one starts from where the sheet is now and the
    // two do not write the position in turn. Both ends are logical tops, without the lift.
    m_formAnimator->stop();
    BVPanModalPresentable* p = presentable();
    if (animated && p && m_panContainer) {
        QPointer<BVPanModalPresentationController> self(this);
        m_formAnimator->start(sheetY(), y, p->transitionDuration(), p->springDamping(), [self](double v) {
            if (self) self->setContainerY(v);
        });
    } else {
        setContainerY(y);
    }
}

// The path shared by placing the sheet at once and by each step of the spring. place may alter the
// requested Y, so the code after it uses place.y and not y.
void BVPanModalPresentationController::setContainerY(double y) {
    BVPanModalPresentable* p = presentable();
    if (!p || !m_panContainer) return;
    const auto place = BVPanModalMotion::place(y, m_info, m_state, p->allowsDragBelowShortForm());
    setSheetTop(place.y);
    if (place.belowShortProgress) {
        // A running fade has the backdrop to itself; setting the dim level here as well would make
        // it flicker between two values.
        if (m_dimmedView && !m_dimAnimator->isRunning())
            m_dimmedView->setDimState(BVDimmedView::DimState::percent(place.dimFraction));
        // Sent whatever brought the sheet here, a finger or the spring of moveContainer, so the
        // recognizer passed along need not be in a drag.
        p->dragBelowShortForm(gestureHandler()->panGestureRecognizer(), *place.belowShortProgress);
    } else if (m_dimmedView && !m_dimAnimator->isRunning()) {
        m_dimmedView->setDimState(BVDimmedView::DimState::max());
    }
    setIndicatorState(place.indicatorPulledDown ? BVPanIndicatorState::pullDown : BVPanIndicatorState::normal);
}

void BVPanModalPresentationController::setSheetTop(double y) {
    if (!m_panContainer) return;
    QRectF f = m_panContainer->frame();
    f.moveTop(y + m_translation);
    m_panContainer->setFrame(f);
    placeIndicator();
}

void BVPanModalPresentationController::setIndicatorState(BVPanIndicatorState s) {
    if (s == m_lastIndicatorState) return;
    // Remembered even when there is no indicator, so that configureIndicator can apply it to one
    // made later.
    m_lastIndicatorState = s;
    auto* indicator = dynamic_cast<BVPanIndicatorProtocol*>(m_indicatorView.data());
    if (indicator) kit::animate(0.2, [indicator, s] { indicator->apply(s); });
}

bool BVPanModalPresentationController::isSheetAnchored() const {
    BVPanModalPresentable* p = presentable();
    if (!m_panContainer || !p) return false;
    // When the presentable refuses the pan the sheet cannot follow the finger, so the answer is
    // true and the content may scroll at any height.
    if (m_gestureHandler && !p->canHandlePan(m_gestureHandler->panGestureRecognizer())) return true;
    if (m_formAnimator->isRunning() || !p->scrollsContentWhenAnchored()) return false;
    // Half a point of tolerance absorbs rounding: with an anchoredYPos of 60, a top of 60.4 is
    // anchored and 61 is not.
    return sheetY() <= m_info.anchoredYPos + 0.5;
}

bool BVPanModalPresentationController::isFormAnimatorRunning() const { return m_formAnimator->isRunning(); }

void BVPanModalPresentationController::stopFormAnimatorAtCurrentPosition() { m_formAnimator->stop(); }

void BVPanModalPresentationController::setSheetTranslation(double translation, double seconds) {
    if (!m_panContainer) return;
    QPointer<BVPanModalPresentationController> self(this);
    m_liftAnimator->start(m_translation, translation, seconds, 1, [self](double t) {
        if (!self) return;
        // The top is read before m_translation changes. From a frame at 500 without lift, a step
        // to -100 keeps the top at 500 and moves the frame to 400; with the lift stored first,
        // sheetY would answer 600 and the frame would stay at 500.
        const double top = self->sheetY();
        self->m_translation = t;
        self->setSheetTop(top);
    });
}

// Presentation ------------------------------------------------------------------------------------

void BVPanModalPresentationController::fadeBackdrop(bool in) {
    if (!m_dimmedView) return;
    const auto target = in ? BVDimmedView::DimState::max() : BVDimmedView::DimState::off();
    if (!isTransitioning()) {
        m_dimAnimator->stop();
        m_dimmedView->setDimState(target);
        return;
    }
    // Alongside the sheet's rise or fall.
    const auto now = m_dimmedView->dimState();
    using K = BVDimmedView::DimState::Kind;
    // Starts from the level shown now, so a dismissal after a drag that left the backdrop at 0.4
    // fades from 0.4 instead of flashing to full first.
    const double from = now.kind == K::off ? 0 : now.kind == K::max ? 1 : std::clamp(now.value, 0.0, 1.0);
    QPointer<BVDimmedView> dim = m_dimmedView;
    m_dimAnimator->start(
        from, in ? 1 : 0, transitionDuration(), 1,
        [dim, in](double v) {
            // On the way out a value of 0 is not passed on; the completion sets off() itself, and
            // only if the fade ran to its end.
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
    m_state = p->initialState();
    // Made once and put at index 0, beneath the sheet and the indicator.
    if (!m_dimmedView) {
        auto* dim = new BVDimmedView(p->backgroundConfig());
        container->insertSubview(dim, 0);
        dim->setFrame(container->bounds());
        m_dimmedView = dim;
        configureBackdropTap();
    }
    // The cast holds because presentedView returns the pan container whenever there is a
    // presentable, which was checked above.
    auto* sheet = static_cast<BVPanContainerView*>(presentedView());
    if (sheet->superview() != container) container->addSubview(sheet);
    sheet->setFrame(container->bounds());
    // Skipped if the sheet already has a recognizer, so beginning again with the same sheet does
    // not attach the pan twice.
    if (!sheet->gestureRecognizers().size()) sheet->addGestureRecognizer(gestureHandler()->panGestureRecognizer());
    QPointer<BVPanModalPresentationController> self(this);
    sheet->onReturnedToWindow = [self] {
        // Put off to the scheduler, so the layout runs after the change of window has finished.
        // Both lambdas hold a guarded pointer, since the controller may be gone by then.
        kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(0), [self] {
            if (self) self->adjustLayout();
        });
    };
    // Comes after the views exist, because layoutFrames and applyAppearance do nothing without a
    // sheet, and before the presentable is told that layout is done.
    refreshLayout();
    p->sheetDidLayoutForPresentation();
    fadeBackdrop(true);
    presentedViewController()->setNeedsStatusBarAppearanceUpdate();
}

void BVPanModalPresentationController::presentationTransitionDidEnd(bool completed) {
    // A cancelled presentation removes the views again without sheetTransitionDidFinish.
    if (!completed) return tearDown();
    BVPanModalPresentable* p = presentable();
    if (!p) return;
    // Ends the fade and sets the full level directly, so the backdrop is right even if the
    // transition finished before the fade did.
    m_dimAnimator->stop();
    if (m_dimmedView) m_dimmedView->setDimState(BVDimmedView::DimState::max());
    p->sheetTransitionDidFinish();
}

void BVPanModalPresentationController::dismissalTransitionWillBegin() {
    BVPanModalPresentable* p = presentable();
    if (!p) return;
    p->sheetWillDismiss();
    // A move still under way would write the sheet's position against the dismissal's fall.
    m_formAnimator->stop();
    // With the handler gone, a second tap during the fall cannot ask for another dismissal.
    if (m_dimmedView) m_dimmedView->setTapHandler({});
    fadeBackdrop(false);
    presentingViewController()->setNeedsStatusBarAppearanceUpdate();
}

void BVPanModalPresentationController::dismissalTransitionDidEnd(bool completed) {
    BVPanModalPresentable* p = presentable();
    if (!completed || !p) return;
    // The presentable hears of the end while the sheet's views still exist; tearDown comes last.
    p->sheetDidDismiss();
    p->sheetTransitionDidFinish();
    tearDown();
}

void BVPanModalPresentationController::tearDown() {
    // The animators stop first, since their steps write to the views removed below.
    m_formAnimator->stop();
    m_liftAnimator->stop();
    m_dimAnimator->stop();
    if (m_gestureHandler) m_gestureHandler->observe(nullptr);
    if (m_panContainer) {
        // The presented screen's view stays its controller's to delete.
        if (kit::View* content = m_panContainer->contentView()) content->removeFromSuperview();
        m_panContainer->setHidden(true);
        m_panContainer->removeFromSuperview();
        // deleteLater waits for the event loop, so a call still running inside the sheet can
        // return before the view is destroyed.
        m_panContainer->deleteLater();
    }
    kit::View* custom = presentable() ? presentable()->customIndicator() : nullptr;
    for (kit::View* v : {static_cast<kit::View*>(m_dimmedView.data()), m_indicatorView.data()})
        if (v) {
            v->setHidden(true);
            v->removeFromSuperview();
            if (v != custom) v->deleteLater();
        }
    m_panContainer = nullptr;
    m_dimmedView = nullptr;
    m_indicatorView = nullptr;
}

#include "moc_BVPanModalPresentationController.cpp"
