#pragma once

#include "base/sheet/BVPanIndicatorView.h"
#include "base/sheet/BVPanModalLayoutInfo.h"
#include "base/sheet/BVPanModalState.h"
#include "kit/controller/PresentationController.h"

#include <QPointer>
#include <memory>

class BVDimmedView;
class BVPanContainerView;
class BVPanModalGestureHandler;
class BVPanModalPresentable;
class BVPanModalSpringAnimator;

// Owns a sheet's views while it is presented - the backdrop, the sheet around the presented
// screen, the drag indicator - and moves the sheet between its resting heights. The presented
// controller adopts BVPanModalPresentable; one that does not gets a plain presentation and every
// sheet operation does nothing.
class BVPanModalPresentationController : public kit::PresentationController {
    Q_OBJECT
public:
    BVPanModalPresentationController(kit::ViewController* presented, kit::ViewController* presenting);
    ~BVPanModalPresentationController() override;

    BVPanModalPresentable* presentable() const;
    BVPanModalState currentPresentationState() const { return m_state; }
    const BVPanModalLayoutInfo& layoutInfo() const { return m_info; }
    BVPanContainerView* panContainer() const;
    BVDimmedView* dimmedView() const;
    kit::View* indicatorView() const;
    BVPanModalGestureHandler* gestureHandler();
    // The sheet's top edge in the container (without the lift above a keyboard).
    double sheetY() const;
    // Puts the sheet's top edge at `y` with its indicator, the backdrop staying as it is (the
    // rise and fall of the presentation).
    void setSheetTop(double y);

    // Re-reads every height and setting of the presentable and lays the sheet out again; call it
    // after the presentable's answers changed.
    void refreshLayout();
    // Goes to another resting state unless the presentable vetoes it.
    void moveToState(BVPanModalState state, bool animated);
    void moveContainer(double y, bool animated);
    // Places the sheet at once; the backdrop and indicator follow.
    void setContainerY(double y);
    // Whether the tracked scroll view may scroll its content rather than move the sheet.
    bool isSheetAnchored() const;
    bool isFormAnimatorRunning() const;
    void stopFormAnimatorAtCurrentPosition();
    // Lifts the sheet above a keyboard (negative is up), animated over `seconds`.
    void setSheetTranslation(double translation, double seconds);
    double sheetTranslation() const { return m_translation; }

    kit::View* presentedView() const override;
    QRectF frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void presentationTransitionDidEnd(bool completed) override;
    void dismissalTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;
    void containerViewWillLayoutSubviews() override;
    void containerViewDidLayoutSubviews() override;

private:
    void layoutFrames();
    void applyAppearance();
    void configureBackdropTap();
    void configureIndicator();
    void configureScrollView();
    void adjustLayout();
    void setIndicatorState(BVPanIndicatorState s);
    void fadeBackdrop(bool in);
    void placeIndicator();
    double fittingHeight() const;
    void tearDown();

    BVPanModalState m_state = BVPanModalState::shortForm;
    BVPanModalLayoutInfo m_info;
    QRectF m_lastContainerBounds;
    std::unique_ptr<BVPanModalSpringAnimator> m_formAnimator;
    std::unique_ptr<BVPanModalSpringAnimator> m_liftAnimator;
    BVPanIndicatorState m_lastIndicatorState = BVPanIndicatorState::normal;
    std::unique_ptr<BVPanModalGestureHandler> m_gestureHandler;
    mutable QPointer<BVPanContainerView> m_panContainer;
    QPointer<BVDimmedView> m_dimmedView;
    QPointer<kit::View> m_indicatorView;
    bool m_indicatorFromSheet = false;
    double m_translation = 0;
    std::unique_ptr<BVPanModalSpringAnimator> m_dimAnimator;
};
