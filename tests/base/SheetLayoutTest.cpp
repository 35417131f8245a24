/*
 * Checks the arithmetic of a sheet without opening one: a settings object is turned into Y
 * positions by the layout code, and hand-filled positions are fed to the motion code, which
 * answers where a drag, a release or the keyboard leaves the sheet. Y grows downwards from the
 * container's top, so a taller form has a smaller Y. No window or clock takes part, so a failure
 * here points at a formula and not at timing.
 */
#include "base/sheet/BVPanModalLayoutInfo.h"
#include "base/sheet/BVPanModalMotion.h"
#include "base/sheet/BVPanModalPresentable.h"

#include <gtest/gtest.h>

namespace {

using Form = BVPanModalFormHeight;
using S = BVPanModalState;

// With shortGiven false the short and medium forms fall back to the base class, as for a sheet
// that states its long form alone. There is no view to measure, so a fitting height has to be
// passed in by hand.
struct LayoutSheet : BVPanModalPresentable {
    Form shortF = Form::content(200), mediumF = Form::content(400), longF = Form::full();
    double margin = 0;
    std::optional<double> width;
    bool anchorsAtLong = true;
    bool shortGiven = true;
    kit::View* panModalView() const override { return nullptr; }
    Form longForm() const override { return longF; }
    Form shortForm() const override { return shortGiven ? shortF : BVPanModalPresentable::shortForm(); }
    Form mediumForm() const override { return shortGiven ? mediumF : BVPanModalPresentable::mediumForm(); }
    double topMargin() const override { return margin; }
    std::optional<double> preferredContentWidth() const override { return width; }
    bool anchorsAtLongForm() const override { return anchorsAtLong; }
};

// A phone: 375 × 812 with a 34-point home indicator.
BVPanModalLayoutInfo phone(const LayoutSheet& s, bool voiceOver = false, double fitting = 0) {
    // The 34 at the bottom is added to content heights: content(200) starts at 812 - (200 + 34) =
    // 578.
    return BVPanModalLayoutInfo::compute(s, {375, 812}, {47, 0, 34, 0}, fitting, voiceOver);
}

} // namespace

// Results are held between the top margin and the container's height: content(2000) would start
// above the screen and stops at its margin of 20, and a height of -50 stops at 812. A fitting
// height counts the bottom offset as content does, 812 - (250 + 34) = 528.
TEST(SheetLayout, FormHeightsAreClampedToTheContainer) {
    BVPanModalLayoutInfo info;
    info.containerHeight = 812;
    info.bottomLayoutOffset = 34;
    struct Case { Form form; double margin, fitting, y; };
    for (auto c : {Case{Form::belowTop(100), 0, 0, 100}, Case{Form::belowTop(10), 40, 0, 40},
                   Case{Form::content(300), 0, 0, 812 - 334}, Case{Form::contentIgnoringSafeArea(300), 0, 0, 512},
                   Case{Form::full(), 0, 0, 0}, Case{Form::full(), 44, 0, 44}, Case{Form::fitting(), 0, 250, 528},
                   Case{Form::content(2000), 20, 0, 20}, Case{Form::contentIgnoringSafeArea(-50), 0, 0, 812},
                   Case{Form::belowTop(900), 0, 0, 812}})
        EXPECT_DOUBLE_EQ(info.yPos(c.form, c.margin, c.fitting), c.y) << int(c.form.kind) << " " << c.form.value;
}

TEST(SheetLayout, StatesAndAnchor) {
    LayoutSheet s;
    auto i = phone(s);
    EXPECT_DOUBLE_EQ(i.shortFormYPos, 812 - 234);
    EXPECT_DOUBLE_EQ(i.mediumFormYPos, 812 - 434);
    EXPECT_DOUBLE_EQ(i.longFormYPos, 0); // full with no margin: under the status bar
    EXPECT_DOUBLE_EQ(i.anchoredYPos, 0);
    EXPECT_DOUBLE_EQ(i.topLayoutOffset, 47);
    EXPECT_DOUBLE_EQ(i.yPos(S::mediumForm), i.mediumFormYPos);

    // Only the long form given: the same Y in all three states.
    s.shortGiven = false;
    s.longF = Form::content(300);
    i = phone(s);
    EXPECT_DOUBLE_EQ(i.shortFormYPos, i.longFormYPos);
    EXPECT_DOUBLE_EQ(i.mediumFormYPos, i.longFormYPos);

    // A short form taller than the long one is lowered to it; voice-over puts all at the long form.
    s.shortGiven = true;
    // A height of 600 would start at 178, above the long form's 478.
    s.shortF = Form::content(600);
    i = phone(s);
    EXPECT_DOUBLE_EQ(i.shortFormYPos, i.longFormYPos);
    s.shortF = Form::content(100);
    i = phone(s, true);
    EXPECT_DOUBLE_EQ(i.shortFormYPos, i.longFormYPos);

    // Without the long-form anchor the upper limit is the top margin, although the long form
    // itself rests at 478.
    s.anchorsAtLong = false;
    s.margin = 60;
    EXPECT_DOUBLE_EQ(phone(s).anchoredYPos, 60);
}

// A missing, zero, negative or too large width gives the full 375. A narrower sheet is centred:
// (375 - 300) / 2 = 37.5.
TEST(SheetLayout, PreferredContentWidth) {
    LayoutSheet s;
    struct Case { std::optional<double> width; double content, x; };
    for (auto c : {Case{std::nullopt, 375, 0}, Case{0.0, 375, 0}, Case{-10.0, 375, 0}, Case{375.0, 375, 0},
                   Case{500.0, 375, 0}, Case{300.0, 300, 37.5}}) {
        s.width = c.width;
        const auto i = phone(s);
        EXPECT_DOUBLE_EQ(i.contentWidth, c.content) << c.width.value_or(-1);
        EXPECT_DOUBLE_EQ(i.contentXPos, c.x);
    }
}

// Speeds beyond 300 are flicks. Otherwise the nearest place wins, and the bottom edge at 800 is
// one of them when dragging may dismiss: 710 is 90 from it and 110 from the short form, so the
// sheet goes.
TEST(SheetMotion, ReleaseDecisions) {
    BVPanModalLayoutInfo i;
    i.shortFormYPos = 600;
    i.mediumFormYPos = 400;
    i.longFormYPos = 100;
    i.containerHeight = 800;
    const std::optional<S> dismiss;
    struct Case { S from; double y, v; bool dragDismiss; std::optional<S> to; };
    for (auto c : {
             // Flicks move one state; the threshold itself is not a flick.
             Case{S::shortForm, 600, -301, true, S::mediumForm}, Case{S::shortForm, 600, 301, true, dismiss},
             Case{S::shortForm, 600, 301, false, S::shortForm}, Case{S::mediumForm, 400, -500, true, S::longForm},
             Case{S::mediumForm, 400, 500, true, S::shortForm}, Case{S::longForm, 100, -900, true, S::longForm},
             Case{S::longForm, 100, 900, true, S::mediumForm}, Case{S::shortForm, 420, 300, true, S::mediumForm},
             Case{S::shortForm, 420, -300, true, S::mediumForm},
             // Nearest wins, ties go to the earlier candidate.
             Case{S::mediumForm, 500, 0, true, S::shortForm}, Case{S::shortForm, 250, 0, true, S::mediumForm},
             Case{S::shortForm, 710, 0, true, dismiss}, Case{S::shortForm, 700, 0, true, S::shortForm},
             Case{S::shortForm, 790, 0, false, S::shortForm}}) {
        const auto r = BVPanModalMotion::release(c.from, c.y, c.v, i, 300, c.dragDismiss);
        EXPECT_EQ(r.state, c.to) << int(c.from) << " y " << c.y << " v " << c.v;
    }
}

// Below the short form, progress is the share of the way to the bottom, (700 - 600) / (800 - 600)
// = 0.5, and the dim fades by that share. At 50 the sheet is above the short form, so the optional
// is empty.
TEST(SheetMotion, PlacementDimsBelowTheShortForm) {
    BVPanModalLayoutInfo i;
    i.shortFormYPos = 600;
    i.mediumFormYPos = 400;
    i.longFormYPos = 100;
    i.anchoredYPos = 100;
    i.containerHeight = 800;
    auto p = BVPanModalMotion::place(50, i, S::longForm, true);
    EXPECT_DOUBLE_EQ(p.y, 100); // never above the anchor
    EXPECT_DOUBLE_EQ(p.dimFraction, 1);
    EXPECT_FALSE(p.belowShortProgress);
    p = BVPanModalMotion::place(602, i, S::shortForm, true); // 1 % below the short form
    EXPECT_DOUBLE_EQ(*p.belowShortProgress, 0.01);
    EXPECT_FALSE(p.indicatorPulledDown);
    p = BVPanModalMotion::place(700, i, S::shortForm, true);
    EXPECT_DOUBLE_EQ(p.dimFraction, 0.5);
    EXPECT_TRUE(p.indicatorPulledDown);
    p = BVPanModalMotion::place(700, i, S::shortForm, false); // held at the short form
    EXPECT_DOUBLE_EQ(p.y, 600);
    EXPECT_DOUBLE_EQ(*p.belowShortProgress, 0);
    // Above the anchor at 100 a finger step counts half, so the sheet resists; at 300 it counts in
    // full.
    EXPECT_DOUBLE_EQ(BVPanModalMotion::followDelta(80, 10, i), 5);
    EXPECT_DOUBLE_EQ(BVPanModalMotion::followDelta(300, 10, i), 10);
}

TEST(SheetMotion, KeyboardLiftAndDismissalTravel) {
    // Window 812, keyboard 300: its top edge at 512.
    struct Case { double bottom, t, lift; };
    // The gap of 5 puts the limit at 507, so a bottom at 600 needs a lift of 93. The bottom is
    // measured with the present lift included: in the last case the sheet is already up by 93, and
    // the lift must stay instead of falling back to 0.
    for (auto c : {Case{507, 0, 0}, Case{500, 0, 0}, Case{508, 0, -1}, Case{600, 0, -93}, Case{507, -93, -93}})
        EXPECT_DOUBLE_EQ(BVPanModalMotion::keyboardTranslation(c.bottom, c.t, 5, 812, 300), c.lift) << c.bottom;

    BVPanModalShadow shadow{Qt::black, {0, -4}, 10, 0.3f};
    // The shadow counts 10 + 4 and the indicator 13; a shadow without opacity counts nothing.
    EXPECT_DOUBLE_EQ(BVPanModalMotion::dismissalExtraTravel(shadow, true), 27);
    shadow.opacity = 0;
    EXPECT_DOUBLE_EQ(BVPanModalMotion::dismissalExtraTravel(shadow, false), 0);
    EXPECT_DOUBLE_EQ(BVPanModalMotion::dismissalExtraTravel({}, true), 13);
}

TEST(SheetMotion, DefaultsOfThePresentable) {
    LayoutSheet s;
    EXPECT_EQ(s.initialState(), S::shortForm);
    EXPECT_DOUBLE_EQ(s.springDamping(), 0.9);
    EXPECT_DOUBLE_EQ(s.dismissalDuration(), 0.5);
    EXPECT_EQ(s.backgroundConfig(), BVPanModalBackgroundConfig::defaultConfig());
    EXPECT_DOUBLE_EQ(s.backgroundConfig().dimAlpha(1), 0.7);
    EXPECT_DOUBLE_EQ(s.backgroundConfig().dimAlpha(2), 0.7);
    EXPECT_DOUBLE_EQ(s.verticalIndicatorInsets().top, 20);
    EXPECT_FALSE(s.scrollsContentWhenAnchored());
    EXPECT_FALSE(panModalStateFromRaw(3));
    EXPECT_EQ(panModalStateFromRaw(2), S::longForm);
}
