/*
 * Checks a stepper's range rules through its setters, and its stepping and event stream through
 * simulated mouse taps. The taps go to the root view, which has to route them to the stepper, so
 * the stepper needs a frame before it is tapped.
 */
#include "kit/View.h"
#include "kit/control/Stepper.h"
#include "rx/Rx.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using kit::Stepper;

namespace {

// Sends a press and a release at a point in root coordinates. The release names the left button as
// its cause but reports none as still held, as Qt does for a real click.
void tapStepper(kit::View& root, QPointF p) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, p, root.mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&root, &e);
    }
}

} // namespace

TEST(Stepper, BoundsNeverInvertAndPinTheValue) {
    Stepper stepper;
    EXPECT_EQ(stepper.value(), 0);
    EXPECT_EQ(stepper.maximumValue(), 100);
    stepper.setValue(250);
    EXPECT_EQ(stepper.value(), 100);
    // A minimum at or above the maximum is refused; widening first lets the range move up.
    EXPECT_FALSE(stepper.setMinimumValue(100));
    EXPECT_FALSE(stepper.setMinimumValue(500));
    EXPECT_EQ(stepper.minimumValue(), 0);
    EXPECT_TRUE(stepper.setMaximumValue(1000));
    EXPECT_TRUE(stepper.setMinimumValue(500));
    // The value was 100, below the new minimum, so it is pulled up to 500.
    EXPECT_EQ(stepper.value(), 500);
    EXPECT_FALSE(stepper.setMaximumValue(400));
    EXPECT_TRUE(stepper.setMaximumValue(600));
    stepper.setStepValue(0);
    // A step of zero is not kept; it reads back as 1.
    EXPECT_EQ(stepper.stepValue(), 1);
}

TEST(Stepper, TapsStepWithinBoundsAndReportOnlyUserChanges) {
    kit::View root;
    root.setFrame({0, 0, 200, 100});
    auto* stepper = new Stepper;
    root.addSubview(stepper);
    stepper->setFrame({0, 0, 94, 32});
    stepper->setMaximumValue(1.2);
    stepper->setStepValue(0.5);
    std::vector<double> seen;
    rx::DisposeBag bag;
    // The bag is declared after seen, so it goes first and ends the subscription while the vector
    // still exists.
    bag.insert(stepper->values().subscribe([&](double v) { seen.push_back(v); }));
    stepper->setValue(0.5);  // from code: no event
    tapStepper(root, {80, 16});
    tapStepper(root, {80, 16});  // pinned at the maximum
    tapStepper(root, {80, 16});  // nothing left to step: no event
    tapStepper(root, {10, 16});
    // The 0 arrives on subscribing. The taps then give 0.5 + 0.5 = 1.0, 1.5 cut to 1.2, nothing,
    // and 1.2 - 0.5 = 0.7.
    EXPECT_EQ(seen, (std::vector<double>{0, 1.0, 1.2, 0.7}));
    stepper->setAppearance(Stepper::Appearance::Light);
    EXPECT_EQ(stepper->appearance(), Stepper::Appearance::Light);
}
