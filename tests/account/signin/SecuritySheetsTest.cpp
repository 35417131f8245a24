// The security centre's bottom sheets in a window, phone and tablet, in a short and a long
// language: each rests at its long form and shows all of its texts and buttons above the bottom
// safe area; the two-step sheets grow with their title.
#include "account/bindings/BVContactVerifiedViewController.h"
#include "account/bindings/BVEmailVerifiedViewController.h"
#include "account/bindings/BVPhoneVerifiedTipViewController.h"
#include "account/bindings/BVPhoneVerifiedViewController.h"
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVAccountDeletionViewController.h"
#include "account/security/BVAccDeletionAffirmViewController.h"
#include "account/security/BVSecuritySafetyShowViewController.h"
#include "account/security/BVSecuritySafetyView.h"
#include "account/security/BVSecuritySettingsButton.h"
#include "account/security/BVSecuritySettingsChangeView.h"
#include "account/security/BVSecurityTwoFactorView.h"
#include "account/security/BVTwoFactorViewController.h"
#include "account/security/BVTwoFactorNotTipViewController.h"
#include "account/security/BVTwoFactorOpenSmsTipViewController.h"
#include "account/security/BVTwoFactorOtherTipViewController.h"
#include "account/settings/BVLogoutPromptViewController.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/control/TextView.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/media/VideoPlayer.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

// Presents account sheets from a bare root controller in a real window and measures them in window
// coordinates. A test calls show first, which sets the language and replaces the window and the
// root. It then presents a sheet from that root, waits for it to settle, reads its parts and
// closes it before the next one. Pointers to a root or sheet taken before a new show must not be
// used after it. Language and theme are set through static calls and outlast the window, so tests
// that change them mostly put them back at the end.
struct SecuritySheets : bvtest::WindowTest {
    kit::ViewController* root = nullptr;

    void show(const kit::DeviceProfile& profile, const QString& language) {
        // The language is set before any controller exists, so texts looked up while a sheet is
        // being built already come out in it.
        sys::Localization::setLanguage(language);
        window = std::make_unique<kit::Window>(profile);
        root = new kit::ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        run(100);
    }
    // The sheet's top in the window, once its presentation has settled.
    double presentedTop(kit::ViewController* sheet) {
        // The wait lets the presentation finish; a position read earlier could belong to a sheet
        // still on its way up.
        presentPanModal(root, sheet);
        run(1000);
        return sheet->view()->convertRect(sheet->view()->bounds(), nullptr).top();
    }
    void close() {
        // A sheet may already have closed itself, for example after a tap on its service icon. The
        // check makes close harmless then, so loops can call it unconditionally. The dismissal is
        // not animated, but the wait still lets it complete before the next sheet is presented.
        if (root->presentedViewController()) root->presentedViewController()->dismiss(false);
        run(1000);
    }
};

// Every visible label and button of the sheet, as rectangles in the window.
std::vector<std::pair<QString, QRectF>> shownParts(kit::ViewController* sheet) {
    std::vector<std::pair<QString, QRectF>> parts;
    // findChildren searches the whole tree below the sheet's view, so parts nested in rows and
    // cards are found too.
    for (kit::View* v : sheet->view()->findChildren<kit::View*>()) {
        const bool part = qobject_cast<kit::Label*>(v) || qobject_cast<kit::Button*>(v);
        // isVisibleTo asks whether a part would show if the sheet's view did, so a part inside a
        // hidden container is left out as well. Parts with empty bounds have nothing to place and
        // would only add meaningless rectangles.
        if (!part || !v->isVisibleTo(sheet->view()) || v->bounds().isEmpty()) continue;
        if (qobject_cast<kit::Button*>(v->parentWidget())) continue;  // a button's own title
        const auto* label = qobject_cast<kit::Label*>(v);
        const auto* button = qobject_cast<kit::Button*>(v);
        // Exactly one of the two casts has succeeded here, so a null label means the part is a
        // button and its title names it in failure messages.
        parts.push_back({label ? label->text() : button->title(), v->convertRect(v->bounds(), nullptr)});
    }
    return parts;
}

} // namespace

TEST_F(SecuritySheets, EachRestsAtItsLongFormWithEverythingAboveTheSafeArea) {
    // A sheet is listed as a maker and not as an instance, because each pass needs a new
    // controller, and the localized titles must be looked up after show has set that pass's
    // language.
    struct Sheet {
        const char* name;
        std::function<kit::ViewController*()> make;
    };
    const rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};  // signed out
    const std::vector<Sheet> sheets{
        {"two-step confirmation", [user] { return new BVTwoFactorOpenSmsTipViewController(user.asObservable()); }},
        {"not verified",
         [] {
             // The title is set before the sheet is handed out, because longForm measures it and
             // the test reads longForm before presenting.
             auto* s = new BVTwoFactorNotTipViewController;
             s->titleStr = sys::localized(QStringLiteral("您还没有验证手机号"));
             return s;
         }},
        {"other channel",
         [] {
             auto* s = new BVTwoFactorOtherTipViewController;
             s->titleStr = sys::localized(QStringLiteral("要打开短信验证，需要关闭邮件验证"));
             return s;
         }},
        {"secure mode", [] { return new BVSecuritySafetyShowViewController; }},
        {"logout prompt", [] { return new BVLogoutPromptViewController; }},
        {"closing", [user] { return new BVAccountDeletionViewController(user); }},
        {"closing confirmation", [user] { return new BVAccDeletionAffirmViewController(user); }},
    };
    // Two devices, two languages and seven sheets give 28 presentations. The device and language
    // are part of each failure message, since the same expectation runs for all of them.
    for (const bool tablet : {false, true})
        for (const char* language : {"zh-Hans", "de"}) {
            show(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone(), QString::fromLatin1(language));
            // Height and inset are read again after each show, because they belong to the new
            // window and differ between devices.
            const double height = window->bounds().height();
            const double safe = bottomSafeAreaInset();
            for (const Sheet& s : sheets) {
                const std::string where = std::string(s.name) + (tablet ? ", tablet, " : ", phone, ") + language;
                kit::ViewController* sheet = s.make();
                // The maker returns a plain controller, so the cast reaches the sheet's form. Each
                // sheet in the list has to implement BVPanModalPresentable, or the cast gives
                // null.
                const BVPanModalFormHeight form = dynamic_cast<BVPanModalPresentable*>(sheet)->longForm();
                const double top = presentedTop(sheet);
                // A form of kind content states its height without the bottom inset, and the sheet
                // is that much taller on screen. With a value of 300 and an inset of 34 it covers
                // 334, and its parts must end 34 above the window's bottom. For other kinds the
                // value is the whole height, and the parts are held to the window's bottom alone.
                const bool aboveSafeArea = form.kind == BVPanModalFormHeight::Kind::content;
                EXPECT_NEAR(height - top, form.value + (aboveSafeArea ? safe : 0), 1) << where;
                const auto parts = shownParts(sheet);
                // Without this, a sheet that came up empty would pass, as the loop below would
                // have nothing to check.
                EXPECT_GE(parts.size(), 2u) << where;
                for (const auto& [text, rect] : parts) {
                    // The half point here and below absorbs rounding of scaled sizes.
                    EXPECT_GE(rect.top(), top - 0.5) << where << ": " << text.toStdString();
                    EXPECT_LE(rect.bottom(), height - (aboveSafeArea ? safe : 0) + 0.5) << where << ": " << text.toStdString();
                }
                close();
            }
        }
}

// The bound-contact screens show the user of the feed their maker hands them (the app's store has
// no user here), and follow it.
TEST_F(SecuritySheets, TheBoundContactScreensShowTheFeedTheyAreHanded) {
    show(kit::DeviceProfile::phone(), QStringLiteral("zh-Hans"));
    BVUserModel user;
    // The contacts are given raw and the expectations run them through the masking helpers, so
    // this test checks which user reaches the label and not what the mask looks like.
    user.mobile = QStringLiteral("44-7700900101");
    user.email = QStringLiteral("priya@brisvale.example");
    const rx::BehaviorRelay<std::optional<BVUserModel>> feed{user};
    // These controllers are never presented, so the test owns them through the unique pointers.
    std::unique_ptr<BVContactVerifiedViewController> phone(new BVPhoneVerifiedViewController(feed.asObservable()));
    std::unique_ptr<BVContactVerifiedViewController> email(new BVEmailVerifiedViewController(feed.asObservable()));
    // Called for its effect: with no presentation to load the views, asking for them makes sure
    // they exist before the labels are read.
    phone->view();
    email->view();
    EXPECT_EQ(phone->valueLabel()->text(), maskedPhoneNumber(user.mobile));
    EXPECT_EQ(email->valueLabel()->text(), maskedEmail(user.email));
    user.mobile = QStringLiteral("86-13912345678");
    // Editing the local model alone does not reach the screen; accept publishes it, and the label
    // is expected to change without the controller being rebuilt.
    feed.accept(user);
    EXPECT_EQ(phone->valueLabel()->text(), maskedPhoneNumber(user.mobile));
}

// The phone's change prompt keeps its question and its consequence on one line each: in every
// language both fit between the sheet's margins whole, with nothing cut at the end.
TEST_F(SecuritySheets, ThePhoneChangePromptFitsItsTwoLinesInEveryLanguage) {
    for (const BVChooseLanguageModel& language : BVLanguageManager::shared().data()) {
        SCOPED_TRACE(language.languageCode.toStdString());
        // A new window and root for each language mean that no text or layout from the previous
        // one is carried along.
        show(kit::DeviceProfile::phone(), language.languageCode);
        auto* sheet = new BVPhoneVerifiedTipViewController;
        presentPanModal(root, sheet);
        run(1000);
        // Finishes pending layout so that the frames compared below are current.
        sheet->view()->layoutIfNeeded();
        for (kit::Label* line : {sheet->titleLabel(), sheet->subTitleLabel()}) {
            EXPECT_EQ(line->numberOfLines(), 1);
            // The intrinsic width is what the text needs on one line. If it exceeds the frame by
            // more than the rounding allowance, the end of the line would be cut.
            EXPECT_LE(line->intrinsicContentSize().width(), line->frame().width() + 0.5) << line->text().toStdString();
        }
        dismissPanModal(sheet, false);
        run(500);
    }
    // The loop leaves the last listed language set, which tests running later in this process
    // would otherwise inherit.
    sys::Localization::setLanguage(QStringLiteral("en"));
}

// Checks the height formula by itself: longForm is asked of sheets that are never presented, so it
// has to work from the title alone, without a loaded or laid out view.
TEST_F(SecuritySheets, TheTwoStepSheetsGrowWithTheirTitle) {
    show(kit::DeviceProfile::phone(), QStringLiteral("en"));
    // The font and the width have to match those the sheet measures its title with; if the sheet's
    // title style or margins change, these two lines must change too.
    const QFont measured = appFont(scaledToWidth(18), kit::FontWeight::Medium);
    const double width = screenWidth() - scaledToWidth(60);
    const QString shortTitle = QStringLiteral("Turn e-mail off first");
    const QString longTitle = shortTitle + QStringLiteral(", then switch text messages on; both cannot be on at once, so one goes first");
    BVTwoFactorOtherTipViewController oneLine, wrapped;
    oneLine.titleStr = shortTitle;
    wrapped.titleStr = longTitle;
    // The long title must really need more height than the short one, otherwise the growth check
    // below would compare zero with zero and prove nothing.
    ASSERT_GT(wrappedTextHeight(longTitle, measured, width), wrappedTextHeight(shortTitle, measured, width)) << "the long title wraps";
    // The sheet is the measured title plus a fixed 110. At a scale of 1, a title of 22 gives 132;
    // one of 66 gives 176, and the difference of 44 is exactly the difference between the titles.
    EXPECT_NEAR(oneLine.longForm().value, wrappedTextHeight(shortTitle, measured, width) + scaledToWidth(110), 0.01);
    EXPECT_NEAR(wrapped.longForm().value - oneLine.longForm().value,
                wrappedTextHeight(longTitle, measured, width) - wrappedTextHeight(shortTitle, measured, width), 0.01);
    BVTwoFactorNotTipViewController notVerified;
    // This kind means that the stated height already reaches the window's bottom, so the first
    // test adds no inset for this sheet.
    EXPECT_EQ(notVerified.longForm().kind, BVPanModalFormHeight::Kind::contentIgnoringSafeArea);
}

// The closing sheet: each step row carries its round icon before its title; the customer-service
// icon follows the theme and takes a tap just beside it, which closes the sheet and then calls back.
TEST_F(SecuritySheets, TheClosingSheetsStepsHaveTheirIconsAndTheServiceIconTakesATapBesideIt) {
    show(kit::DeviceProfile::phone(), QStringLiteral("en"));
    // The theme index is shared by the whole process. It is saved here and restored at the end,
    // while the test switches between 0 and 1 in between.
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(0);
    const rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};
    auto* sheet = new BVAccountDeletionViewController(user);
    int served = 0;
    sheet->serviceCallBack = [&] { ++served; };
    presentPanModal(root, sheet);
    run(1000);
    QStringList icons;
    for (kit::ImageView* image : sheet->view()->findChildren<kit::ImageView*>()) {
        // Leaves out the service icon and other button pictures, so that what remains is the
        // pictures of the step rows.
        if (qobject_cast<kit::Button*>(image->parentWidget())) continue;  // a button's own picture
        icons.append(image->image().name());
        // The picture's parent is the round holder, and it is the holder that has to be 44 wide,
        // whatever size the picture inside has.
        EXPECT_NEAR(image->parentWidget()->width(), scaledToWidth(44), 0.5);
        EXPECT_FALSE(image->image().isNull()) << image->image().name().toStdString();
    }
    // Sorting makes the comparison independent of the order in which findChildren meets the rows.
    icons.sort();
    EXPECT_EQ(icons, (QStringList{"acc_delete_icon1", "acc_delete_icon2"}));
    for (kit::Label* label : sheet->view()->findChildren<kit::Label*>()) {
        if (label->text() != sys::localized(QStringLiteral("提取资金"))) continue;
        // The frame is relative to the row: 10 before the icon, 44 for the icon and 6 after it put
        // the title at 60 before scaling.
        EXPECT_NEAR(label->frame().left(), scaledToWidth(10 + 44 + 6), 0.5) << "the title starts after the icon";
    }
    kit::Button* service = sheet->serviceButton();
    EXPECT_EQ(service->imageView()->tintColor(), GlobalPicker::themeTextPrimary().at(0));
    kit::Theme::setIndex(1);
    // Read straight after the switch with no wait, so the tint has to change within setIndex
    // itself.
    EXPECT_EQ(service->imageView()->tintColor(), GlobalPicker::themeTextPrimary().at(1));
    const QRectF icon = service->convertRect(service->bounds(), nullptr);
    // The point lies 8 left of and 8 below the icon's lower left corner, outside its bounds. It
    // hits only if the button accepts touches beyond its frame.
    bvtest::tap(window.get(), {icon.left() - scaledToWidth(8), icon.bottom() + scaledToWidth(8)});
    run(1000);
    // Exactly one call: neither a missed tap nor a callback run twice would pass.
    EXPECT_EQ(served, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    kit::Theme::setIndex(theme);
}

namespace {

// The sheet's label showing `text`.
kit::Label* labelShowing(kit::ViewController* sheet, const QString& text) {
    // The match is on the complete text, so callers must look the text up in the current language.
    // Null comes back when nothing matches, which callers assert against before using the label.
    for (kit::Label* label : sheet->view()->findChildren<kit::Label*>())
        if (label->text() == text) return label;
    return nullptr;
}

QRectF inWindow(const kit::View* v) { return v->convertRect(v->bounds(), nullptr); }

} // namespace

// Both closing sheets put the customer-service icon level with their title, whose height follows
// its language; only the first sheet's icon takes a tap beside it, the confirmation's is its frame.
TEST_F(SecuritySheets, TheClosingSheetsServiceIconSitsOnTheTitleAndOnlyTheFirstReachesBeyondIt) {
    // The confirmation sheet shows the user's nickname as its title, so this test needs a
    // signed-in user where others make do with an empty feed.
    BVUserModel holder;
    holder.id = QStringLiteral("10147");
    holder.nickname = QStringLiteral("Priya Shah");
    const rx::BehaviorRelay<std::optional<BVUserModel>> user{holder};
    struct Sheet {
        const char* name;
        std::function<kit::ViewController*()> make;
        QString title;
        bool reachesBeside;
    };
    for (const char* language : {"zh-Hans", "de"}) {
        show(kit::DeviceProfile::phone(), QString::fromLatin1(language));
        // The list is built inside the loop, after show, because the expected title is localized
        // at this point and not when the sheet is made.
        const std::vector<Sheet> sheets{
            {"closing", [user] { return new BVAccountDeletionViewController(user); }, sys::localized(QStringLiteral("申请删除账户")), true},
            {"confirmation", [user] { return new BVAccDeletionAffirmViewController(user); }, holder.nickname, false},
        };
        for (const Sheet& s : sheets) {
            SCOPED_TRACE(std::string(s.name) + ", " + language);
            kit::ViewController* sheet = s.make();
            presentPanModal(root, sheet);
            run(1000);
            kit::Label* title = labelShowing(sheet, s.title);
            ASSERT_TRUE(title);
            kit::Button* service = nullptr;
            // The sheets are handled as plain controllers here, without a shared accessor for the
            // service button, so it is recognised by the name of its picture.
            for (kit::Button* button : sheet->view()->findChildren<kit::Button*>())
                if (button->imageView() && button->imageView()->image().name() == QStringLiteral("nav_service")) service = button;
            ASSERT_TRUE(service);
            const QRectF icon = inWindow(service);
            EXPECT_NEAR(icon.center().y(), inWindow(title).center().y(), 0.5);
            EXPECT_NEAR(icon.width(), scaledToWidth(22), 0.5);
            // Measured from the window's right edge, so the margin holds regardless of the title's
            // length.
            EXPECT_NEAR(window->bounds().width() - icon.right(), scaledToWidth(20), 0.5);
            // A point level with the icon's centre but 6 outside its left edge, so only an
            // enlarged touch area can catch it.
            bvtest::tap(window.get(), {icon.left() - scaledToWidth(6), icon.center().y()});
            run(1000);
            // The first sheet must have closed itself and the confirmation must still be there.
            // The close that follows copes with both.
            EXPECT_EQ(root->presentedViewController() == nullptr, s.reachesBeside);
            close();
        }
    }
    sys::Localization::setLanguage(QStringLiteral("en"));
}

// Continue stands 52 under the withdrawal step, in a language whose privacy sentence takes one
// line and in one where it takes two; "Later" follows 2 under it.
TEST_F(SecuritySheets, TheClosingSheetsContinueStandsUnderTheWithdrawalStep) {
    const rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};
    for (const char* language : {"zh-Hans", "en", "de"}) {
        SCOPED_TRACE(language);
        show(kit::DeviceProfile::phone(), QString::fromLatin1(language));
        auto* sheet = new BVAccountDeletionViewController(user);
        presentPanModal(root, sheet);
        run(1000);
        kit::Label* withdrawTitle = labelShowing(sheet, sys::localized(QStringLiteral("提取资金")));
        ASSERT_TRUE(withdrawTitle);
        // The distance is taken from the whole step row, which is the title's parent, and not from
        // the title, which may end higher than the row does.
        const QRectF step = inWindow(withdrawTitle->parentWidget() ? qobject_cast<kit::View*>(withdrawTitle->parentWidget()) : withdrawTitle);
        const QRectF next = inWindow(sheet->continueButton());
        // At a scale of 1, a row ending at 400 puts Continue at 452 to 496 and "Later" at 498.
        // Since the row is the reference, a longer privacy sentence elsewhere must not change
        // these distances.
        EXPECT_NEAR(next.top() - step.bottom(), scaledToWidth(52), 0.5);
        EXPECT_NEAR(next.height(), scaledToWidth(44), 0.5);
        EXPECT_NEAR(inWindow(sheet->laterButton()).top() - next.bottom(), scaledToWidth(2), 0.5);
        close();
    }
    sys::Localization::setLanguage(QStringLiteral("en"));
}

// The confirmation's reason field: its text 12 in from the card's edges in the theme's text colour
// (also after a switch of theme), and its own placeholder at 14 and 11, gone while anything is typed.
TEST_F(SecuritySheets, TheReasonFieldInsetsItsTextAndItsPlaceholderGoesWhileTyping) {
    show(kit::DeviceProfile::phone(), QStringLiteral("en"));
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(0);
    const rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};
    auto* sheet = new BVAccDeletionAffirmViewController(user);
    presentPanModal(root, sheet);
    run(1000);
    kit::Label* hint = labelShowing(sheet, sys::localized(QStringLiteral("删除账户原因（选填）")));
    ASSERT_TRUE(hint);
    ASSERT_TRUE(hint->isVisibleTo(sheet->view()));
    const QRectF card = inWindow(sheet->editView());
    EXPECT_NEAR(inWindow(hint).left() - card.left(), scaledToWidth(14), 0.5);
    EXPECT_NEAR(inWindow(hint).top() - card.top(), scaledToWidth(11), 0.5);
    EXPECT_EQ(hint->textColor(), GlobalPicker::themeTextSheetHint().at(0));
    // The card wraps a Qt text editor, which is fetched directly because its margin, scroll bar
    // and palette are not read through the card.
    auto* edit = sheet->editView()->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(edit);
    // The text's inset is made with the document's own margin. It is a stored number and not a
    // laid out position, hence the tighter tolerance.
    EXPECT_NEAR(edit->document()->documentMargin(), scaledToWidth(12), 0.01);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    bvtest::tap(window.get(), card.center());
    // One character is enough to hide the placeholder, and deleting it must bring the placeholder
    // back: it depends on the field being empty, not on whether it was ever edited.
    QTest::keyClicks(edit, "m");
    run(100);
    EXPECT_FALSE(hint->isVisibleTo(sheet->view()));
    QTest::keyClick(edit, Qt::Key_Backspace);
    run(100);
    EXPECT_TRUE(hint->isVisibleTo(sheet->view()));
    EXPECT_EQ(edit->palette().color(QPalette::Text), GlobalPicker::themeTextPrimary().at(0));
    // The switch happens while the sheet is up, so both the editor's palette and the placeholder
    // must follow without being rebuilt.
    kit::Theme::setIndex(1);
    EXPECT_EQ(edit->palette().color(QPalette::Text), GlobalPicker::themeTextPrimary().at(1));
    EXPECT_EQ(hint->textColor(), GlobalPicker::themeTextSheetHint().at(1));
    close();
    kit::Theme::setIndex(theme);
}

TEST_F(SecuritySheets, TheHiddenInfoButtonOpensTheSecureModeSheetWhoseVideoIsSquareAndWhoseButtonCloses) {
    show(kit::DeviceProfile::phone(), QStringLiteral("en"));
    auto* row = new BVSecuritySafetyView;
    root->view()->addSubview(row);
    row->setFrame({16, 200, 343, 52});
    run(100);
    EXPECT_TRUE(row->infoButton()->isHidden());
    // Taps the place where the hidden button lies, to show that hit testing passes it over.
    bvtest::tapOn(window.get(), row->infoButton());
    run(1000);
    EXPECT_EQ(root->presentedViewController(), nullptr) << "no finger reaches the hidden button";
    // Sending the action straight to the button skips hit testing and runs its handler, which is
    // how the sheet is reached here.
    row->infoButton()->sendActions(kit::ControlEvent::TouchUpInside);  // hidden: no tap reaches it (above)
    run(1000);
    auto* sheet = dynamic_cast<BVSecuritySafetyShowViewController*>(root->presentedViewController());
    ASSERT_TRUE(sheet);
    const QRectF video = sheet->player()->convertRect(sheet->player()->bounds(), nullptr);
    EXPECT_NEAR(video.width(), screenWidth(), 0.5);
    EXPECT_NEAR(video.height(), screenWidth(), 0.5);
    // With no address there would be nothing to play, and the wait below could only run out;
    // stopping here gives the clearer failure.
    ASSERT_FALSE(BVSecuritySafetyShowViewController::videoURL().isEmpty());
    // Playback starts in its own time, so the frame number is polled, with the event loop running
    // between looks, until it is no longer negative.
    EXPECT_TRUE(bvtest::waitUntil([&] {
        run(100);
        return sheet->player()->currentFrame() >= 0;
    })) << "the explanation video plays";
    EXPECT_LE(sheet->contentLabel()->convertRect(sheet->contentLabel()->bounds(), nullptr).bottom(),
              sheet->dismissButton()->convertRect(sheet->dismissButton()->bounds(), nullptr).top());
    // The setting is read before the tap and compared afterwards, so the check works whichever
    // value it holds at the start.
    const bool stored = BVUserDefaults::boolValue(BVUserDefaultsKey::secureModeKey);
    bvtest::tapOn(window.get(), sheet->dismissButton());
    run(1000);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(BVUserDefaults::boolValue(BVUserDefaultsKey::secureModeKey), stored) << "the sheet stores nothing";
}
