// The account field's e-mail suggestions and the country index bar.
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/register/BVCountryIndexBar.h"
#include "foundation/BVLanguageManager.h"
#include "sys/Haptics.h"

#include <QPainterPath>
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
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}
