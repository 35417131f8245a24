/*
 * Drives live sheets in a phone window with a controlled clock: a test presents a sheet, sends
 * mouse events or notifications, lets the animations finish and then reads the sheet's position,
 * state and logged calls. The fixture owns the event log and the root screen's setup, and its
 * helpers turn a drag into timed moves, because the release speed depends on the clock between
 * them. Sheets are presented from the root, so dismissing from the root clears a case before the
 * next one. The backdrop tests work on the dimmed view alone, without a window.
 */
#include "base/sheet/BVDimmedView.h"
#include "base/sheet/BVPanContainerView.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalNavigationController.h"
#include "base/sheet/BVPanModalGestureHandler.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "base/sheet/BVPanNavigationController.h"
#include "foundation/palette/BackdropColors.h"
#include "kit/control/Button.h"
#include "rx/Observable.h"
#include "kit/control/TextField.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/control/Keyboard.h"
#include "kit/controller/Window.h"
#include "sys/NotificationCenter.h"

#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "support/WindowTest.h"

namespace {

using Form = BVPanModalFormHeight;
using S = BVPanModalState;
using Log = std::vector<std::string>;

// A sheet screen whose answers a test sets, and which notes the sheet's calls.
class TestSheet : public kit::ViewController, public BVPanModalPresentable {
public:
    // With the phone's 34 points at the bottom these heights rest at 578, 378 and 178.
    Form shortF = Form::content(200), mediumF = Form::content(400), longF = Form::content(600);
    S initial = S::shortForm;
    bool tapDismisses = true, dragDismisses = true, avoids = false, indicator = false;
    BVPanModalShadow shade;
    // Null means the sheet has no list to share its drags with.
    kit::ScrollView* scroll = nullptr;
    // Not owned. While it is null the calls below are simply not noted.
    Log* log = nullptr;

    Form shortForm() const override { return shortF; }
    Form mediumForm() const override { return mediumF; }
    Form longForm() const override { return longF; }
    S initialState() const override { return initial; }
    bool allowsTapToDismiss() const override { return tapDismisses; }
    bool allowsDragToDismiss() const override { return dragDismisses; }
    bool avoidsKeyboard() const override { return avoids; }
    bool showsIndicator() const override { return indicator; }
    BVPanModalShadow shadow() const override { return shade; }
    kit::ScrollView* trackedScrollView() const override { return scroll; }
    void sheetWillPresent() override { note("willPresent"); }
    void sheetDidLayoutForPresentation() override { note("didLayout"); }
    void sheetTransitionDidFinish() override { note("transitionDidFinish"); }
    void sheetWillDismiss() override { note("willDismiss"); }
    void sheetDidDismiss() override { note("didDismiss"); }
    // Noted by number, so the short form gives "state0".
    void stateDidChange(S s) override { note("state" + std::to_string(int(s))); }

protected:
    void viewDidLoad() override { view()->setBackgroundColor(Qt::white); }

private:
    void note(const std::string& s) {
        if (log) log->push_back(s);
    }
};

// A screen that is no sheet: it serves as the presenting root and as a plain page on the
// navigation stacks.
class Screen : public kit::ViewController {};

class SheetPresentationTest : public bvtest::WindowTest {
protected:
    Screen* root = new Screen;
    Log events;

    void SetUp() override { window->setRootViewController(root); }
    // Returns once the opening animation is over, so positions can be read at once. The log is
    // connected before presenting, because the first calls arrive during it.
    TestSheet* present(TestSheet* sheet = new TestSheet) {
        sheet->log = &events;
        presentPanModal(root, sheet);
        run();
        return sheet;
    }
    static BVPanModalPresentationController* pc(kit::ViewController* vc) { return panModalPresentationController(vc); }
    void mouse(QEvent::Type type, QPointF p) { bvtest::mouse(window.get(), type, p); }
    // A vertical drag of `dy` points from `from`, `step` points a frame, let go without pausing.
    void drag(QPointF from, double dy, double step, bool release = true) {
        mouse(QEvent::MouseButtonPress, from);
        const double sign = dy < 0 ? -1 : 1;
        // The small allowance keeps rounding from losing the last step. A distance that is no
        // multiple of the step ends short: 40 by 15 moves to 15 and 30, and the release covers the
        // rest.
        for (double moved = step; moved <= std::abs(dy) + 1e-9; moved += step) {
            clock->advanceBy(std::chrono::milliseconds(16));
            mouse(QEvent::MouseMove, from + QPointF(0, sign * moved));
        }
        // The press stays down, so the caller can look at the sheet in mid-drag and must send the
        // release itself.
        if (!release) return;
        // One more frame passes before the release, as between the moves, so the finger does not
        // seem to rest.
        clock->advanceBy(std::chrono::milliseconds(16));
        mouse(QEvent::MouseButtonRelease, from + QPointF(0, dy));
        run();
    }
    bool presented() const { return root->presentedViewController() != nullptr; }
};

// Short, medium and long forms of the default test sheet on the phone.
constexpr double shortY = 812 - 234, mediumY = 812 - 434, longY = 812 - 634;

} // namespace

TEST_F(SheetPresentationTest, PresentAndDismissWithCompletionsAndNothingLeftBehind) {
    auto* sheet = new TestSheet;
    sheet->log = &events;
    sheet->indicator = true;
    sheet->shade = {Qt::black, {0, -4}, 10, 0.3f};
    bool shown = false;
    presentPanModal(root, sheet, [&] { shown = true; });
    // These two calls come before the clock has moved at all; the completion waits for the end of
    // the animation.
    EXPECT_EQ(events, (Log{"willPresent", "didLayout"}));
    clock->advanceBy(std::chrono::milliseconds(100));
    auto* controller = pc(sheet);
    ASSERT_NE(controller, nullptr);
    EXPECT_GT(controller->sheetY(), shortY); // rising from below the screen
    EXPECT_FALSE(shown);
    run();
    EXPECT_TRUE(shown);
    EXPECT_DOUBLE_EQ(controller->sheetY(), shortY);
    EXPECT_EQ(controller->dimmedView()->dimState(), BVDimmedView::DimState::max());
    // The indicator stands 13 above the sheet, which is why the dismissal has to travel further
    // than the sheet's own height.
    EXPECT_DOUBLE_EQ(controller->indicatorView()->frame().y(), shortY - 13);
    EXPECT_EQ(sheet->view()->superview(), controller->panContainer());
    EXPECT_EQ(events.back(), "transitionDidFinish");

    // The dismissal carries the shadow and the indicator out of sight too.
    events.clear();
    bool gone = false;
    // A QPointer turns null when its object is deleted, so it can tell later whether the container
    // was freed.
    QPointer<kit::View> container = controller->containerView();
    dismissPanModal(sheet, true, [&] { gone = true; });
    // Just short of the half-second dismissal: the sheet is almost at its final place and the
    // controller can still be read. After the run below the raw pointer is not used again.
    clock->advanceBy(std::chrono::milliseconds(480));
    EXPECT_NEAR(controller->sheetY(), 812 + 27, 1); // 10 + 4 of shadow, 13 of indicator
    run();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(presented());
    EXPECT_EQ(events, (Log{"willDismiss", "didDismiss", "transitionDidFinish"}));
    // Deletions may still be queued once the screen is gone, so they are carried out before
    // looking for leftovers.
    flushDeletes();
    EXPECT_TRUE(container.isNull());
    EXPECT_TRUE(window->findChildren<BVDimmedView*>().isEmpty());
    EXPECT_TRUE(window->findChildren<BVPanContainerView*>().isEmpty());
}

// The sheet starts at 578. Slowly down by 152 it is at about 730, past the midpoint 695 between
// the short form and the screen's bottom, so it goes if it may. Slowly up by 148 it is at about
// 430, nearer to the medium form's 378. Up by only 40 it would fall back, but the flick carries it
// on.
TEST_F(SheetPresentationTest, ReleaseFlicksOneStateOrRestsAtTheNearest) {
    struct Case { double dy, step; bool dragDismisses; std::optional<S> to; };
    // Slow steps of 4 points a frame are 250 points a second, under the threshold; 15 a frame is 937.
    for (auto c : {Case{60, 4, true, S::shortForm}, Case{60, 15, true, std::nullopt}, Case{60, 15, false, S::shortForm},
                   Case{-148, 4, true, S::mediumForm}, Case{-40, 15, true, S::mediumForm},
                   Case{152, 4, true, std::nullopt}, Case{152, 4, false, S::shortForm}}) {
        auto* sheet = new TestSheet;
        sheet->dragDismisses = c.dragDismisses;
        present(sheet);
        drag({187, 700}, c.dy, c.step);
        flushDeletes();
        const std::string what = "dy " + std::to_string(c.dy) + " step " + std::to_string(c.step);
        // After a dismissal the sheet may already be freed, so nothing below this branch may touch
        // it.
        if (!c.to) {
            EXPECT_FALSE(presented()) << what;
            continue;
        }
        ASSERT_TRUE(presented()) << what;
        EXPECT_EQ(pc(sheet)->currentPresentationState(), *c.to) << what;
        EXPECT_DOUBLE_EQ(pc(sheet)->sheetY(), *c.to == S::shortForm ? shortY : mediumY) << what;
        // The next case needs a root that presents nothing.
        root->dismiss(false);
        flushDeletes();
    }
}

// A quick drag that rests before the finger lifts is no flick: the sheet goes to the nearest state.
TEST_F(SheetPresentationTest, AFingerThatRestsBeforeLiftingLetsGoWithoutSpeed) {
    // Both rounds make the same fast drag of 60, which leaves the sheet at about 638, nearest to
    // the short form. They differ just in the time before the release, so the outcome shows
    // whether old speed is forgotten.
    for (int restMs : {0, 300}) {
        auto* sheet = new TestSheet;
        present(sheet);
        drag({187, 700}, 60, 15, false);
        clock->advanceBy(std::chrono::milliseconds(restMs));
        // Released where the last move ended, 700 + 60, so the release itself adds no movement.
        mouse(QEvent::MouseButtonRelease, {187, 760});
        run();
        flushDeletes();
        if (restMs == 0) {
            EXPECT_FALSE(presented()) << "a flick down from the short form dismisses";
            continue;
        }
        ASSERT_TRUE(presented());
        EXPECT_EQ(pc(sheet)->currentPresentationState(), S::shortForm);
        EXPECT_DOUBLE_EQ(pc(sheet)->sheetY(), shortY);
        root->dismiss(false);
        flushDeletes();
    }
}

TEST_F(SheetPresentationTest, ScrollingContentHandsOverToTheSheetAtItsTop) {
    auto* sheet = new TestSheet;
    sheet->initial = S::longForm;
    sheet->view();
    auto* scroll = new kit::ScrollView;
    sheet->view()->addSubview(scroll);
    // As tall as the long form with its bottom inset, 600 + 34, so a press anywhere on the sheet
    // lands on the list.
    scroll->setFrame({0, 0, 375, 634});
    scroll->setContentSize({375, 3000});
    // This makes it the tracked list; being a subview alone would not make the sheet report it.
    sheet->scroll = scroll;
    present(sheet);
    auto* controller = pc(sheet);
    scroll->setContentOffset({0, 300});
    run();

    // Scrolled into its content, the list scrolls under the finger and the sheet stays.
    drag({187, 400}, 100, 5, false);
    // The finger moves 100 down, taking the offset from 300 to about 200. The tolerance leaves
    // room for the distance spent before the drag is recognised.
    EXPECT_NEAR(scroll->contentOffset().y(), 200, 15);
    EXPECT_DOUBLE_EQ(controller->sheetY(), longY);
    // Back at its top, the list stays there and the sheet follows the finger.
    for (int i = 1; i <= 60; ++i) {
        // The same press goes on from 500 to 800. About 200 of these points bring the list back to
        // its top and the remaining 100 or so move the sheet, so the check below asks for more
        // than 60 and not for an exact place.
        clock->advanceBy(std::chrono::milliseconds(16));
        mouse(QEvent::MouseMove, {187, 500 + 5.0 * i});
    }
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 0);
    EXPECT_GT(controller->sheetY(), longY + 60);
    clock->advanceBy(std::chrono::milliseconds(16));
    mouse(QEvent::MouseButtonRelease, {187, 800});
    run();
    // The sheet was let go about 100 below the long form, roughly halfway to the medium one, while
    // still moving down at some 312 points a second.
    EXPECT_EQ(controller->currentPresentationState(), S::mediumForm);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 0);
}

TEST_F(SheetPresentationTest, BackdropTapDismissesOnlyWhenAllowed) {
    for (bool allowed : {true, false}) {
        auto* sheet = new TestSheet;
        sheet->tapDismisses = allowed;
        present(sheet);
        // With the sheet's top at 578, a press at 100 falls on the backdrop.
        mouse(QEvent::MouseButtonPress, {187, 100});
        mouse(QEvent::MouseButtonRelease, {187, 100});
        run();
        EXPECT_EQ(presented(), !allowed);
        // A tap on the sheet itself never dismisses.
        mouse(QEvent::MouseButtonPress, {187, 700});
        mouse(QEvent::MouseButtonRelease, {187, 700});
        run();
        // In the allowed round the sheet has already gone, so this tap lands on the root screen
        // and the answer stays the same.
        EXPECT_EQ(presented(), !allowed);
        root->dismiss(false);
        flushDeletes();
    }
}

// A button on the sheet answers a tap; a drag that starts on it moves the sheet and taps nothing.
TEST_F(SheetPresentationTest, ADragThatStartsOnAButtonMovesTheSheetAndTapsNothing) {
    // The sheet moves along with the finger, so the button is still under it at the release.
    // Position alone therefore cannot tell a drag from a tap, and the count has to show that the
    // drag took the touch over.
    auto* sheet = new TestSheet;
    auto* button = new kit::Button(QStringLiteral("Online support"));
    sheet->view()->addSubview(button);
    button->setFrame({40, 40, 295, 44});
    int taps = 0;
    button->tap().subscribe([&](const rx::Unit&) { ++taps; });
    present(sheet);
    // The middle of the button: 40 down the sheet plus half of its height of 44.
    const QPointF onButton(187, shortY + 62);
    mouse(QEvent::MouseButtonPress, onButton);
    mouse(QEvent::MouseButtonRelease, onButton);
    run();
    EXPECT_EQ(taps, 1);

    // At 100 below the short form the sheet is not yet halfway to the screen's bottom, which is
    // 234 away.
    drag(onButton, 100, 4, false); // slow: the sheet comes back to the short form
    EXPECT_NEAR(pc(sheet)->sheetY(), shortY + 100, 8);
    clock->advanceBy(std::chrono::milliseconds(16));
    mouse(QEvent::MouseButtonRelease, onButton + QPointF(0, 100));
    run();
    EXPECT_EQ(taps, 1) << "the drag is no tap";
    ASSERT_TRUE(presented());
    EXPECT_DOUBLE_EQ(pc(sheet)->sheetY(), shortY);
    mouse(QEvent::MouseButtonPress, onButton);
    mouse(QEvent::MouseButtonRelease, onButton);
    run();
    EXPECT_EQ(taps, 2) << "and the next tap is one";
}

// The presentation controller found through the first screen stays the same throughout; pushing
// and popping just change the answers it gets, and the sheet moves to the new height, from 478 to
// 278 and back.
TEST_F(SheetPresentationTest, NavigationSheetFollowsItsTopScreen) {
    auto* first = new TestSheet;
    first->shortF = first->mediumF = first->longF = Form::content(300);
    auto* nav = new BVPanNavigationController(first);
    presentPanModal(root, nav);
    run();
    auto* controller = pc(first);
    ASSERT_NE(controller, nullptr);
    EXPECT_DOUBLE_EQ(controller->sheetY(), 812 - 334);

    auto* second = new TestSheet;
    second->shortF = second->mediumF = second->longF = Form::content(500);
    second->tapDismisses = false;
    nav->pushViewController(second, true);
    run();
    EXPECT_DOUBLE_EQ(controller->sheetY(), 812 - 534);
    EXPECT_FALSE(nav->allowsTapToDismiss()); // one screen of the stack says no

    // A plain screen on top takes its heights from the sheet screen below it.
    nav->pushViewController(new Screen, false);
    run();
    EXPECT_DOUBLE_EQ(controller->sheetY(), 812 - 534);
    nav->popToRootViewController(true);
    run();
    EXPECT_DOUBLE_EQ(controller->sheetY(), 812 - 334);
    // Popping removed the screen that refused, so the stack allows the tap again.
    EXPECT_TRUE(nav->allowsTapToDismiss());
}

// The lighter stack sheet takes everything from its top screen alone: a plain screen on top leaves
// it the sheet's defaults (the whole height, no indicator, no tracked list).
TEST_F(SheetPresentationTest, ModalNavigationSheetFollowsOnlyItsTopScreen) {
    // An indicator and a list are set on this screen alone, so their loss after a push shows that
    // the stack does not look further down.
    auto* first = new TestSheet;
    first->shortF = first->mediumF = first->longF = Form::content(300);
    first->indicator = true;
    first->scroll = new kit::ScrollView;
    first->view()->addSubview(first->scroll);
    auto* nav = new BVPanModalNavigationController(first);
    presentPanModal(root, nav);
    run();
    auto* controller = pc(first);
    ASSERT_NE(controller, nullptr);
    EXPECT_DOUBLE_EQ(controller->sheetY(), 812 - 334);
    EXPECT_TRUE(nav->showsIndicator());
    EXPECT_EQ(nav->trackedScrollView(), first->scroll);

    auto* second = new TestSheet;
    second->shortF = second->mediumF = second->longF = Form::content(500);
    nav->pushViewController(second, true);
    run();
    EXPECT_DOUBLE_EQ(controller->sheetY(), 812 - 534);
    EXPECT_FALSE(nav->showsIndicator());
    EXPECT_EQ(nav->trackedScrollView(), nullptr);

    nav->pushViewController(new Screen, false);
    run();
    // The plain screen gives no heights and the 500 of the screen below is not borrowed, so the
    // sheet rises above 278.
    EXPECT_LT(controller->sheetY(), 812 - 534) << "the whole height";
    EXPECT_FALSE(nav->showsIndicator());
    nav->popToRootViewController(true);
    run();
    EXPECT_DOUBLE_EQ(controller->sheetY(), 812 - 334);
    // The first screen's own answers count again once it is back on top.
    EXPECT_TRUE(nav->showsIndicator());
}

TEST_F(SheetPresentationTest, KeyboardLiftsTheFocusedInputAboveIt) {
    window->show();
    auto* sheet = new TestSheet;
    sheet->avoids = true;
    // Equal forms leave the sheet one resting height, so a change of position can only come from
    // the keyboard.
    sheet->shortF = sheet->mediumF = sheet->longF = Form::content(240);
    sheet->view();
    auto* field = new kit::TextField;
    sheet->view()->addSubview(field);
    // The sheet is 240 + 34 = 274 tall, so the field runs from 174 to 214 within it.
    field->setFrame({24, 240 + 34 - 60 - 40, 327, 40}); // its bottom 60 above the sheet's bottom
    present(sheet);
    field->becomeFirstResponder();
    auto* handler = pc(sheet)->gestureHandler();
    // The field's bottom lies at 812 - 60 = 752; a keyboard of 300 has its top at 512.
    auto& center = sys::NotificationCenter::defaultCenter();
    // The notification is posted by hand, with the frame and duration that the sheet reads from
    // it. The field must have the focus first, since its bottom decides the lift: 752 - 507 = 245.
    center.post(kit::Keyboard::willShowNotification, {},
                {{kit::Keyboard::frameEndKey, QRectF(0, 512, 375, 300)}, {kit::Keyboard::durationKey, 0.25}});
    run();
    // The 5 is the gap kept between the field and the keyboard.
    EXPECT_DOUBLE_EQ(field->convertRect(field->bounds(), nullptr).bottom(), 512 - 5);
    EXPECT_TRUE(handler->isKeyboardPresented());
    // While the keyboard shows, the sheet does not follow a drag.
    drag({187, 700}, 100, 4);
    EXPECT_TRUE(presented());
    center.post(kit::Keyboard::willHideNotification);
    run();
    // Hiding the keyboard takes the whole lift back, not just the part above the field.
    EXPECT_DOUBLE_EQ(pc(sheet)->sheetTranslation(), 0);
}

// The shown alpha is the configuration's alpha times the state's share, 0.7 × 0.5 = 0.35, with the
// share held between 0 and 1: 1.3 gives the full 0.7 and -0.2 gives none.
TEST(SheetBackdrop, DimStatesAndConfigurations) {
    using D = BVDimmedView::DimState;
    BVDimmedView dim(BVPanModalBackgroundConfig::defaultConfig());
    struct Case { D state; double alpha; };
    for (auto c : {Case{D::off(), 0}, Case{D::max(), 0.7}, Case{D::percent(0.5), 0.35}, Case{D::percent(1.3), 0.7},
                   Case{D::percent(-0.2), 0}}) {
        dim.setDimState(c.state);
        EXPECT_DOUBLE_EQ(dim.dimView()->alpha(), c.alpha) << c.state.value;
    }
    // Without a handler the tap gesture is off, so it takes no touches for nothing.
    EXPECT_FALSE(dim.tapGesture()->isEnabled());
    dim.setTapHandler([] {});
    EXPECT_TRUE(dim.tapGesture()->isEnabled());

    // A new configuration while pulled down keeps the partial dim.
    dim.setDimState(D::percent(0.5));
    dim.setConfig(BVPanModalBackgroundConfig::dimmed(0.4, Qt::blue));
    // Half of the new 0.4: the state is kept and the alpha worked out afresh.
    EXPECT_DOUBLE_EQ(dim.dimView()->alpha(), 0.2);

    // A blur is off at first and shows in full at any other state.
    BVDimmedView blur(BVPanModalBackgroundConfig::systemBlur(BVPanModalBackgroundConfig::darkBlur));
    // A blurred backdrop has no dim view, so code that reads it must expect null.
    EXPECT_EQ(blur.dimView(), nullptr);
    EXPECT_FALSE(blur.isBlurred());
    // A blur has no partial strength here, so even a tenth switches it on.
    for (auto s : {D::max(), D::percent(0.1)}) {
        blur.setDimState(s);
        EXPECT_TRUE(blur.isBlurred());
    }
    blur.setDimState(D::off());
    EXPECT_FALSE(blur.isBlurred());
}

// A dimmed backdrop dims towards the palette's backdrop base unless its configuration names a colour.
TEST(SheetBackdrop, DimsTowardsThePaletteBackdropUnlessToldAnother) {
    struct Case { const char* name; BVPanModalBackgroundConfig config; QColor dim; };
    const QColor named = Qt::blue;
    for (const auto& c : {Case{"default", BVPanModalBackgroundConfig::defaultConfig(), GlobalPicker::backdropBase()},
                          Case{"dimmed", BVPanModalBackgroundConfig::dimmed(0.4), GlobalPicker::backdropBase()},
                          Case{"dimmed, named", BVPanModalBackgroundConfig::dimmed(0.4, named), named}}) {
        BVDimmedView dim(c.config);
        ASSERT_NE(dim.dimView(), nullptr) << c.name;
        EXPECT_EQ(dim.dimView()->backgroundColor(), c.dim) << c.name;
    }
    // The colour is filled in for a blur too, although that backdrop builds no dim view to show
    // it.
    EXPECT_EQ(BVPanModalBackgroundConfig::systemBlur(BVPanModalBackgroundConfig::darkBlur).dimColor,
              GlobalPicker::backdropBase());
}

// The height comes from the constraints: 32 + 150 + 32 = 214, to which the 34 at the bottom is
// added, so the sheet starts at 564.
TEST_F(SheetPresentationTest, FittingFormTakesTheContentsOwnHeight) {
    auto* sheet = new TestSheet;
    sheet->shortF = sheet->mediumF = sheet->longF = Form::fitting();
    auto* block = new kit::View;
    sheet->view()->addSubview(block);
    block->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(32);
        make.leading().trailing().equalToSuperview().inset(24);
        make.height().equalTo(150);
        // Together with the top and the height this closes the vertical chain from edge to edge;
        // without it the block would not determine how tall the sheet's view is. The offset is
        // negative because it points up from the bottom.
        make.bottom().equalToSuperview().offset(-32);
    });
    present(sheet);
    EXPECT_DOUBLE_EQ(pc(sheet)->sheetY(), 812 - (214 + 34));
    EXPECT_DOUBLE_EQ(block->frame().height(), 150);
    // The measured screen still fills the sheet.
    EXPECT_DOUBLE_EQ(sheet->view()->frame().height(), 812 - pc(sheet)->layoutInfo().anchoredYPos);
    // Measuring must not leave the view at the size of its content, in width any more than in
    // height.
    EXPECT_DOUBLE_EQ(sheet->view()->frame().width(), 375);
}
