// The new-password box and the verification-code row on a screen in a window: the box's
// placeholder, what a theme switch changes in an open box or row, the box's lengths, and the send tap.
#include "account/bindings/BVResetPasswordView.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/device/DeviceProfile.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// The rows' countdown on the test's clock too.
class PasswordAndCodeRows : public bvtest::RowWindowTest {
protected:
    rx::SharingScheduler::Mock shared{clock};
    void SetUp() override {
        bvtest::RowWindowTest::SetUp();
        QApplication::setActiveWindow(window.get());  // the keyboard's focus goes to an active window
    }
};

} // namespace

// A new box shows no placeholder until its screen gives one; the one given shows at the next
// layout pass in grey, regular 14.
TEST_F(PasswordAndCodeRows, APasswordBoxShowsThePlaceholderItsScreenGives) {
    auto* box = place(new BVResetPasswordView);
    EXPECT_EQ(box->pwdTextField()->placeholder(), QString());
    box->setPlaceholder(QStringLiteral("Enter"));
    box->setNeedsLayout();
    run();
    kit::TextField* field = box->pwdTextField();
    EXPECT_EQ(field->placeholder(), "Enter");
    EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(14)));
    EXPECT_EQ(field->lineEdit()->palette().color(QPalette::PlaceholderText), GlobalPicker::placeholderGrey());
    tap(box);
    QTest::keyClicks(field->lineEdit(), QStringLiteral("Trader12"));
    EXPECT_EQ(field->text(), "Trader12");
    EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(14), kit::FontWeight::Semibold));
}

// A theme switch while the box or the row is on screen changes its background, its text colour
// and the look of its keyboard.
TEST_F(PasswordAndCodeRows, AnOpenBoxOrRowFollowsATheme) {
    struct Row {
        const char* name;
        std::function<std::pair<kit::View*, kit::TextField*>()> make;
    };
    const Row rows[] = {
        {"password", [] { auto* v = new BVResetPasswordView; return std::pair<kit::View*, kit::TextField*>{v, v->pwdTextField()}; }},
        {"code", [] { auto* v = new BVSecurityVerifyCodeView; return std::pair<kit::View*, kit::TextField*>{v, v->textField()}; }},
    };
    for (const Row& row : rows) {
        kit::Theme::setIndex(0);
        const auto [view, field] = row.make();
        place(view);
        field->becomeFirstResponder();  // open, as after a tap on the field
        run();
        EXPECT_TRUE(field->isFirstResponder()) << row.name;
        for (const int theme : {1, 0}) {
            kit::Theme::setIndex(theme);
            run();
            EXPECT_EQ(view->backgroundColor(), GlobalPicker::themeBackgroundMuted().at(theme)) << row.name << theme;
            EXPECT_EQ(field->textColor(), GlobalPicker::themeTextPrimary().at(theme)) << row.name << theme;
            EXPECT_EQ(field->keyboardAppearance(), theme == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light)
                << row.name << theme;
        }
        field->resignFirstResponder();
        delete view;
    }
}

// The box's lengths on a phone and on a tablet: the eye 46 wide at the trailing end, the field
// from 12 after the leading edge up to it, corners of 12, all scaled to the screen.
TEST_F(PasswordAndCodeRows, APasswordBoxOnAPhoneAndATablet) {
    for (const bool tablet : {false, true}) {
        window->setProfile(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        run();
        auto* box = place(new BVResetPasswordView);
        box->setPlaceholder(QStringLiteral("Enter"));
        box->setNeedsLayout();
        run();
        kit::TextField* field = box->pwdTextField();
        EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(14))) << tablet;
        EXPECT_NEAR(box->hideButton()->frame().width(), scaledToWidth(46), 0.5) << tablet;
        EXPECT_NEAR(box->width() - box->hideButton()->frame().right(), 0, 0.5) << tablet;
        EXPECT_NEAR(field->frame().left(), scaledToWidth(12), 0.5) << tablet;
        EXPECT_NEAR(field->frame().right(), box->hideButton()->frame().left(), 0.5) << tablet;
        EXPECT_NEAR(box->cornerRadius(), scaledToWidth(12), 0.01) << tablet;
        delete box;
    }
    window->setProfile(kit::DeviceProfile::phone());
}

// A tap on "发送" raises the number pad before it asks for the code; the countdown waits for its
// screen. Clearing the code empties the field and puts the keyboard away, the countdown running on;
// a second start while counting counts a full minute again.
TEST_F(PasswordAndCodeRows, SendRaisesTheKeyboardFirstAndClearingLeavesTheCountdown) {
    auto* row = place(new BVSecurityVerifyCodeView);
    kit::TextField* field = row->textField();
    EXPECT_EQ(field->keyboardType(), kit::KeyboardType::NumberPad);
    EXPECT_EQ(field->placeholder(), sys::localized(QStringLiteral("请输入")));
    QList<bool> raisedFirst;
    rx::DisposeBag bag;
    bag.insert(row->sendCodeSubject.asObservable().subscribe([&](const rx::Unit&) { raisedFirst.append(field->isFirstResponder()); }));
    tap(row->sendButton());
    EXPECT_EQ(raisedFirst, QList<bool>{true});
    EXPECT_FALSE(row->isCountingDown());
    row->startCountdownSubject.onNext({});
    QTest::keyClicks(field->lineEdit(), QStringLiteral("4821"));
    EXPECT_EQ(field->text(), "4821");
    row->clearCode();
    run();
    EXPECT_EQ(field->text(), QString());
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(row->isCountingDown());
    EXPECT_EQ(row->sendButton()->title(kit::StateSelected), "59s");
    tap(row->sendButton());  // counting: the tap does nothing
    EXPECT_EQ(raisedFirst.size(), 1);
    run(38000);  // 40 s in, a second start counts from 60 again
    EXPECT_EQ(row->sendButton()->title(kit::StateSelected), "20s");
    row->startCountdownSubject.onNext({});
    EXPECT_EQ(row->sendButton()->title(kit::StateSelected), "60s");
    run(59000);
    EXPECT_EQ(row->sendButton()->title(kit::StateSelected), "1s");
    run(1000);
    EXPECT_FALSE(row->isCountingDown());
    EXPECT_FALSE(row->sendButton()->isSelected());
    EXPECT_EQ(row->sendButton()->titleColor(), GlobalPicker::themeBlueColor());
}
