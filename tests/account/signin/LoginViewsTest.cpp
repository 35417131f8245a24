// The account field's e-mail suggestions, the country index bar and the code row's resend countdown.
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCountryIndexBar.h"
#include "account/login/BVLoginEmailTipsView.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/login/BVLoginTopView.h"
#include "account/login/BVVerifyPasswordView.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/device/AudioSession.h"
#include "foundation/BVLanguageManager.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/media/VideoPlayer.h"
#include "kit/control/Keyboard.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "support/Taps.h"
#include "support/ViewHost.h"
#include "support/VirtualTime.h"
#include "sys/Haptics.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainterPath>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

TEST(LoginViews, EmailSuggestionsFollowWhatIsTypedAfterTheAt) {
    struct Case {
        QString text;
        bool visible;
        QStringList suffixes;
    };
    const QStringList all{"@gmail.com", "@gmail.con", "@yahoo.com", "@icloud.com", "@hotmail.com", "@outlook.com", "@mail.com"};
    const Case cases[] = {
        {"", false, all},
        {"12345", false, all},
        {"--", false, all},
        {"ab", true, all},
        {"alex@g", true, {"@gmail.com", "@gmail.con"}},
        {"alex@GMAI", true, {"@gmail.com", "@gmail.con"}},
        {"alex@gmail.com", false, {}},
        {"alex@GMAIL.COM", true, {}},  // hiding is case-sensitive, the filter is not
        {"名字", true, all},                        // letters of any script count
    };
    for (const Case& c : cases) {
        const BVEmailSuggestions s = emailSuggestions(c.text);
        EXPECT_EQ(s.visible, c.visible) << qPrintable(c.text);
        EXPECT_EQ(s.suffixes, c.suffixes) << qPrintable(c.text);
    }
    EXPECT_EQ(completeEmail("alex@ya", "@yahoo.com"), "alex@yahoo.com");
    EXPECT_EQ(completeEmail("alex", "@yahoo.com"), "alex@yahoo.com");
    EXPECT_EQ(completeEmail("a@b@c", "@yahoo.com"), "a@yahoo.com");
}

// The bar reports each newly entered letter once, clamps touches outside it and skips nothing
// it did not pass through as a reported letter.
TEST(LoginViews, TheIndexBarReportsEachNewLetterOnceAndClamps) {
    BVCountryIndexBar bar;
    QList<std::pair<int, QString>> reported;
    bar.didSelectIndex = [&](int i, const QString& t) { reported.append({i, t}); };
    bar.setIndexes({"a", "b", QString::fromUtf8("1畫"), "d"});
    EXPECT_EQ(bar.letters(), (QStringList{"A", "B", "1", "D"}));
    EXPECT_EQ(bar.selectedIndex(), 0);
    const double h = bar.sectionHeight();
    bar.setFrame({0, 0, 30, h * 4});
    sys::Haptics::clear();

    bar.touchBegan(-20);           // above the first: the first, already current
    bar.touchMoved(h * 2.5);       // the third, skipping the second
    bar.touchMoved(h * 2.9);       // within the same letter
    bar.touchMoved(h * 40);        // below the last: the last
    bar.touchEnded();
    EXPECT_EQ(reported, (QList<std::pair<int, QString>>{{2, "1"}, {3, "D"}}));
    EXPECT_EQ(sys::Haptics::recorded().size(), 2);
    EXPECT_EQ(bar.bubble()->index(), "D");
    EXPECT_EQ(bar.bubble()->alpha(), 0);

    bar.touchBegan(h * 3.5);  // a new touch on the current letter reports nothing
    bar.setIndexes({"x"});    // titles arriving during a touch are dropped
    bar.touchEnded();
    EXPECT_EQ(reported.size(), 2);
    EXPECT_EQ(bar.letters().size(), 4);

    bar.setIndexes({});
    bar.touchBegan(5);
    EXPECT_EQ(bar.bubble()->alpha(), 1);
    bar.touchEnded();
    EXPECT_EQ(reported.size(), 2);
}

TEST(LoginViews, TheBubbleSitsOnTheSideOfTheBarThatTheLanguageReadsFrom) {
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        BVCountryIndexBar bar;
        bar.setIndexes({"A"});
        const bool rtl = QString::fromLatin1(language) == "ar";
        EXPECT_EQ(bar.bubble()->frame().x(), rtl ? 40 : -60) << language;
        const QPainterPath shape = BVIndexBubbleView::shape({45, 45}, rtl);
        EXPECT_TRUE(shape.contains(QPointF(rtl ? 1 : 44, 22.5))) << language;  // the tip
        EXPECT_FALSE(shape.contains(QPointF(rtl ? 44 : 1, 22.5))) << language;
        // Round with the radius of a quarter's diagonal about the centre, the tip at the bar's edge.
        const double r = std::hypot(45.0 / 4, 45.0 / 4);
        const QRectF bounds = shape.boundingRect();
        EXPECT_NEAR(bounds.top(), 22.5 - r, 1e-6) << language;
        EXPECT_NEAR(bounds.bottom(), 22.5 + r, 1e-6) << language;
        EXPECT_NEAR(rtl ? bounds.right() : bounds.left(), rtl ? 22.5 + r : 22.5 - r, 1e-6) << language;
        EXPECT_NEAR(rtl ? bounds.left() : bounds.right(), rtl ? 0 : 45, 1e-6) << language;
        EXPECT_TRUE(shape.contains(QPointF(22.5, 22.5 + r - 0.5))) << language;
        EXPECT_FALSE(shape.contains(QPointF(rtl ? 34 : 11, 11))) << language;  // outside the circle's quarter
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The resend countdown runs 60 s from the moment it starts, counted on the clock (a late tick
// still shows the right second), and the send button waits for it.
TEST(LoginViews, TheResendCountdownRunsSixtySecondsOnTheClock) {
    bvtest::VirtualTime time;
    BVSecurityVerifyCodeView row;
    bvtest::ViewHost host;
    host.show(row, {16, 200, 343, 52});
    int asked = 0;
    rx::DisposeBag bag;
    bag.insert(row.sendCodeSubject.asObservable().subscribe([&](const rx::Unit&) { ++asked; }));
    kit::Button* send = row.sendButton();
    const auto shown = [&] { return send->title(kit::StateSelected); };
    host.tap(send);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(row.isCountingDown());  // a tap only asks; the screen starts the countdown once sent

    row.startCountdownSubject.onNext({});
    EXPECT_TRUE(row.isCountingDown());
    EXPECT_TRUE(send->isSelected());
    EXPECT_FALSE(send->isUserInteractionEnabled());
    EXPECT_EQ(shown(), "60s");
    host.tap(send);
    EXPECT_EQ(asked, 1) << "a tap on the countdown asks for no code";
    struct Step {
        int advanceMs;
        const char* title;
    };
    for (const Step& s : {Step{1000, "59s"}, Step{500, "59s"}, Step{57500, "1s"}, Step{999, "1s"}}) {
        time.scheduler->advanceBy(std::chrono::milliseconds(s.advanceMs));
        EXPECT_EQ(shown(), s.title) << s.advanceMs;
        EXPECT_TRUE(row.isCountingDown());
    }
    time.scheduler->advanceBy(std::chrono::milliseconds(1));  // 60 s after the start
    EXPECT_FALSE(row.isCountingDown());
    EXPECT_FALSE(send->isSelected());
    EXPECT_TRUE(send->isUserInteractionEnabled());

    // Started again: a full minute again.
    row.startCountdownSubject.onNext({});
    time.scheduler->advanceBy(std::chrono::seconds(30));
    EXPECT_EQ(shown(), "30s");
}

// The rows' placeholders read lighter than what is typed: regular 14, the typed text semibold
// (the password and code placeholders were drawn bold, like the typed text).
TEST(LoginViews, PlaceholdersAreRegularFourteenAndTypedTextSemibold) {
    struct Row {
        const char* name;
        std::function<std::pair<kit::View*, kit::TextField*>()> make;
        double textSize;
    };
    const Row rows[] = {
        {"account", [] { auto* v = new BVLoginPhoneNumberView; return std::pair<kit::View*, kit::TextField*>{v, v->textField()}; }, 14},
        {"password", [] { auto* v = new BVVerifyPasswordView; return std::pair<kit::View*, kit::TextField*>{v, v->pwdTextField()}; }, 16},
        {"code", [] { auto* v = new BVSecurityVerifyCodeView; return std::pair<kit::View*, kit::TextField*>{v, v->textField()}; }, 16},
    };
    for (const Row& row : rows) {
        const auto [view, field] = row.make();
        std::unique_ptr<kit::View> owner(view);
        view->setFrame({0, 0, 335, 50});
        view->layoutIfNeeded();
        EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(14))) << row.name;
        field->setText(QStringLiteral("123456"));
        EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(row.textSize), kit::FontWeight::Semibold)) << row.name;
    }
}

// The header's still placeholder: up at first and after a playback failure (this machine decodes
// no MP4), faded out over a quarter second once the video shows.
TEST(LoginViews, TheHeaderPlaceholderFadesOnceTheVideoPlaysAndReturnsOnFailure) {
    bvtest::VirtualTime time;
    kit::Clock::Mock clock{time.scheduler};
    BVLoginTopView header;
    EXPECT_EQ(AudioSession::shared().category(), "ambient");  // other apps' audio goes on
    EXPECT_TRUE(AudioSession::shared().isActive());
    kit::ImageView* still = header.videoPlaceholderImageView();
    EXPECT_FALSE(still->isHidden());
    EXPECT_DOUBLE_EQ(still->alpha(), 1);
    time.scheduler->advanceBy(std::chrono::milliseconds(0));
    EXPECT_TRUE(header.player()->isPlaying());  // the bundled loop, from its first frame
    EXPECT_EQ(header.player()->currentFrame(), 0);
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_FALSE(still->isHidden());  // fading
    time.scheduler->advanceBy(std::chrono::milliseconds(200));
    EXPECT_TRUE(still->isHidden());
    header.videoReady();  // already gone: nothing
    EXPECT_TRUE(still->isHidden());
    header.videoFailed();
    EXPECT_FALSE(still->isHidden());
    EXPECT_DOUBLE_EQ(still->alpha(), 1);
    // The close button is the header's picture, not a glyph.
    EXPECT_EQ(header.leftButton()->title(), QString());
    EXPECT_EQ(header.leftButton()->image().name(), "login_close");
    EXPECT_FALSE(header.leftButton()->image().isPlaceholder());
}

// The header's still, its lower edge and its logo are pictures: the edge the theme's own one, the
// logo 211 by 65 at 82 from the leading edge and 85 above the bottom (from the right in Arabic).
TEST(LoginViews, TheHeaderStillEdgeAndLogoArePicturesPlacedFromTheLeadingSide) {
    const int theme = kit::Theme::index();
    BVLoginTopView header;
    header.setFrame({0, 0, 375, 300});
    header.layoutIfNeeded();
    for (kit::ImageView* picture : {header.videoPlaceholderImageView(), header.logoImageView(), header.topBgImageView()}) {
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->image().isNull());
        EXPECT_FALSE(picture->image().isPlaceholder()) << picture->image().name().toStdString();
    }
    EXPECT_EQ(header.videoPlaceholderImageView()->image().name(), "login_place");
    EXPECT_EQ(header.logoImageView()->image().name(), "login_logo");
    const QRectF logo = header.logoImageView()->frame();
    EXPECT_NEAR(logo.left(), scaledToWidth(82), 0.5);
    EXPECT_NEAR(logo.bottom(), 300 - scaledToWidth(85), 0.5);
    EXPECT_NEAR(logo.width(), scaledToWidth(211), 0.5);
    EXPECT_NEAR(logo.height(), scaledToWidth(65), 0.5);
    const QRectF edge = header.topBgImageView()->frame();
    EXPECT_NEAR(edge.height(), scaledToWidth(138), 0.5);
    EXPECT_NEAR(edge.bottom(), 300, 0.5);
    EXPECT_NEAR(edge.width(), 375, 0.5);
    for (int index : {1, 0}) {
        kit::Theme::setIndex(index);
        EXPECT_EQ(header.topBgImageView()->image().name(), index == 0 ? "login_bg_lt" : "login_bg") << index;
    }
    header.setLayoutDirection(Qt::RightToLeft);
    header.setNeedsLayout();
    header.layoutIfNeeded();
    EXPECT_NEAR(header.logoImageView()->frame().right(), 375 - scaledToWidth(82), 0.5);
    kit::Theme::setIndex(theme);
}

// Typing an address shows the matching domains on the strip above the keys; a tap on one
// completes the field from within that chip's own tap, and the strip hides once complete.
TEST(LoginViews, TheSuggestionStripRidesTheKeyboardAndCompletesTheAddress) {
    bvtest::VirtualTime time;
    kit::Clock::Mock clock{time.scheduler};
    auto window = std::make_unique<kit::Window>();
    auto* root = new kit::ViewController;
    window->setRootViewController(root);
    auto* account = new BVLoginPhoneNumberView;
    root->view()->addSubview(account);
    account->setFrame({16, 200, 343, 48});
    window->show();
    QApplication::setActiveWindow(window.get());
    window->layoutIfNeeded();

    // The placeholder reads lighter than typed text: regular, the text semibold.
    EXPECT_EQ(account->textField()->shownFont().weight(), appFont(scaledToWidth(14)).weight());
    EXPECT_NE(account->textField()->shownFont().weight(), account->textField()->font().weight());

    account->textField()->becomeFirstResponder();
    time.scheduler->advanceBy(std::chrono::milliseconds(500));
    BVLoginEmailTipsView* strip = account->emailTipView();
    EXPECT_EQ(kit::Keyboard::accessory(window.get()), strip);
    EXPECT_NEAR(strip->convertRect(strip->bounds(), nullptr).top(), kit::Keyboard::frame(window.get()).top(), 1);
    QTest::keyClicks(account->textField()->lineEdit(), "alex@g");
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(account->textField()->shownFont().weight(), account->textField()->font().weight());
    window->layoutIfNeeded();
    QList<kit::Button*> chips;
    for (kit::Button* b : strip->findChildren<kit::Button*>())
        if (!b->isHidden()) chips.append(b);
    ASSERT_EQ(chips.size(), 2);
    kit::Button* gmail = chips.first()->title() == "@gmail.com" ? chips.first() : chips.last();
    bvtest::tapOn(window.get(), gmail);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(account->textField()->text(), "alex@gmail.com");
    EXPECT_EQ(account->accountValueRelay.value(), "alex@gmail.com");
    EXPECT_TRUE(strip->isHidden());
    // The same address typed in capitals ends in no suffix as written: the strip shows, empty.
    account->textField()->lineEdit()->clear();
    QTest::keyClicks(account->textField()->lineEdit(), "alex@GMAIL.COM");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(strip->isHidden());
    bool anyChip = false;
    for (kit::Button* b : strip->findChildren<kit::Button*>()) anyChip = anyChip || !b->isHidden();
    EXPECT_FALSE(anyChip);
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
