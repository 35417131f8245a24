/*
 * Presents a sheet over a filled screen for each mix of device, theme and form, runs the mock
 * clock past the animation, saves a picture and then checks both the view's frame and the
 * picture's pixels. Each round builds its own window and frees it before the next. The sheet tops
 * are gathered per device and theme, so that the three forms can be compared once their pictures
 * are taken.
 */
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"
#include "Pictures.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// A live sheet in each of its forms over a screen, at the phone and tablet profiles in both
// themes, to be looked at; each picture is checked for the sheet's place, width and colour.

namespace {

using Form = BVPanModalFormHeight;

// The rows give the dimmed page something to show. They start 20 from the left, which leaves the
// edge as plain background for the colour check.
class PictureScreen : public kit::ViewController {
protected:
    void viewDidLoad() override {
        kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
        for (int i = 0; i < 14; ++i) {
            auto* row = new kit::Label(QStringLiteral("Instrument %1    1.%2").arg(i + 1).arg(2345 + 37 * i));
            kit::themeTextColor(row, GlobalPicker::themeTextPrimary());
            view()->addSubview(row);
            row->setFrame({20, 70 + 52.0 * i, 320, 24});
        }
    }
};

class PictureSheet : public kit::ViewController, public BVPanModalPresentable {
public:
    // Set state and tablet before presenting: the caption is built from state when the view loads,
    // and the sheet is asked for its first form and width as it opens.
    BVPanModalState state = BVPanModalState::shortForm;
    bool tablet = false;
    Form shortForm() const override { return Form::content(240); }
    Form mediumForm() const override { return Form::content(460); }
    Form longForm() const override { return Form::belowTop(88); }
    BVPanModalState initialState() const override { return state; }
    // No preferred width on the phone means the sheet spans the window.
    std::optional<double> preferredContentWidth() const override {
        return tablet ? std::optional<double>(540) : std::nullopt;
    }
    bool showsIndicator() const override { return true; }
    BVPanModalShadow shadow() const override { return {Qt::black, {0, -4}, 10, 0.3f}; }

protected:
    void viewDidLoad() override {
        kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
        auto* caption = new kit::Label(QStringLiteral("PictureSheet, %1 form").arg(QStringList{"short", "medium", "long"}[int(state)]));
        kit::themeTextColor(caption, GlobalPicker::themeTextPrimary());
        view()->addSubview(caption);
        caption->setFrame({24, 28, 300, 24});
    }
};

} // namespace

TEST(SheetPictures, EachFormOverAScreen) {
    const QString dir = bvtest::shotsFolder();
    auto clock = rx::TestScheduler::make();
    // Animations follow this clock instead of real time, so they move on when the test advances
    // it.
    kit::Clock::Mock mock(clock);
    // The theme index is shared by the whole process, so the one found here is set again after the
    // last picture.
    const int theme = kit::Theme::index();
    for (bool tablet : {false, true})
        for (int t : {0, 1}) {
            std::vector<double> tops;
            for (auto state : {BVPanModalState::shortForm, BVPanModalState::mediumForm, BVPanModalState::longForm}) {
                SCOPED_TRACE(testing::Message() << (tablet ? "tablet" : "phone") << " theme " << t << " form " << int(state));
                kit::Theme::setIndex(t);
                auto window = std::make_unique<kit::Window>(tablet ? kit::DeviceProfile::tablet()
                                                                   : kit::DeviceProfile::phone());
                auto* screen = new PictureScreen;
                window->setRootViewController(screen);
                auto* sheet = new PictureSheet;
                sheet->state = state;
                sheet->tablet = tablet;
                presentPanModal(screen, sheet);
                // A full second is longer than the presentation needs, so the sheet is at rest
                // when it is measured.
                clock->advanceBy(std::chrono::milliseconds(1000));
                window->layoutIfNeeded();
                ASSERT_NE(panModalPresentationController(sheet), nullptr);
                const QImage image = kit::renderView(window.get());
                ASSERT_FALSE(image.isNull());
                EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/sheet-%2-%3-%4.png")
                                                           .arg(dir, tablet ? "tablet" : "phone", t ? "light" : "dark")
                                                           .arg(int(state))));
                // The sheet reaching the window's bottom, 540 wide and centred on the tablet, on its
                // colour, its caption whole, the screen above it dimmed.
                const QRectF frame = basetest::frameInWindow(sheet->view()), bounds = window->bounds();
                tops.push_back(frame.top());
                // The sheet's height is set from its anchored position, so in a lower form its
                // frame can run past the window's bottom; hence "at least" and not "equal".
                EXPECT_GE(frame.bottom(), bounds.bottom() - 0.5);
                EXPECT_NEAR(frame.width(), tablet ? 540 : bounds.width(), 0.5);
                EXPECT_NEAR(frame.center().x(), bounds.center().x(), 0.5);
                basetest::expectShownWhole(*window, QStringLiteral("PictureSheet, %1 form").arg(QStringList{"short", "medium", "long"}[int(state)]));
                // Frames are in points and the picture in pixels: a picture 750 wide of a window
                // 375 wide would give 2.
                const double scale = image.width() / bounds.width();
                // The point is halfway down the visible part of the sheet and 4 from its left
                // edge, clear of the caption, which starts at 24.
                basetest::expectColourAt(image, QPointF(frame.left() + 4, (frame.top() + bounds.bottom()) / 2) * scale,
                                         GlobalPicker::themeBackgroundElevated().at(t), "the sheet");
                // Taken 2 from the window's edge, left of the rows, and 20 above the sheet, beyond
                // the 10 + 4 that its shadow counts for. The dim is then what changes the colour.
                const QColor page = GlobalPicker::themeBackgroundPage().at(t), above = image.pixelColor((QPointF(2, frame.top() - 20) * scale).toPoint());
                EXPECT_NE(above.rgb(), page.rgb()) << "the screen above the sheet is dimmed";
                window.reset();
                // Objects handed to deleteLater go when this event is delivered; sending it here
                // keeps them from piling up over the rounds.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            // Stops before the indexing below if a form added no top.
            ASSERT_EQ(tops.size(), 3u);
            EXPECT_GT(tops[0], tops[1]) << "the short form lower than the medium";
            EXPECT_GT(tops[1], tops[2]) << "the medium form lower than the long";
        }
    kit::Theme::setIndex(theme);
}
