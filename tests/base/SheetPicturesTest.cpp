#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/theme/Theme.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// A live sheet in each of its forms over a screen, at the phone and tablet profiles in both
// themes, to be looked at (not compared).

namespace {

using Form = BVPanModalFormHeight;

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
    BVPanModalState state = BVPanModalState::shortForm;
    bool tablet = false;
    Form shortForm() const override { return Form::content(240); }
    Form mediumForm() const override { return Form::content(460); }
    Form longForm() const override { return Form::belowTop(88); }
    BVPanModalState initialState() const override { return state; }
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
    kit::Clock::Mock mock(clock);
    const int theme = kit::Theme::index();
    for (bool tablet : {false, true})
        for (int t : {0, 1})
            for (auto state : {BVPanModalState::shortForm, BVPanModalState::mediumForm, BVPanModalState::longForm}) {
                kit::Theme::setIndex(t);
                auto window = std::make_unique<kit::Window>(tablet ? kit::DeviceProfile::tablet()
                                                                   : kit::DeviceProfile::phone());
                auto* screen = new PictureScreen;
                window->setRootViewController(screen);
                auto* sheet = new PictureSheet;
                sheet->state = state;
                sheet->tablet = tablet;
                presentPanModal(screen, sheet);
                clock->advanceBy(std::chrono::milliseconds(1000));
                window->layoutIfNeeded();
                ASSERT_NE(panModalPresentationController(sheet), nullptr);
                const QImage image = kit::renderView(window.get());
                ASSERT_FALSE(image.isNull());
                EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/sheet-%2-%3-%4.png")
                                                           .arg(dir, tablet ? "tablet" : "phone", t ? "light" : "dark")
                                                           .arg(int(state))));
                window.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
    kit::Theme::setIndex(theme);
}
