#include "sys/Localization.h"

#include <QThreadPool>
#include <gtest/gtest.h>

using sys::Localization;

namespace {

// Two made-up languages come with this test program: "zz" (a.tsv, b.tsv and a file that is not a
// table) and "yy".
class LocalizationTest : public testing::Test {
protected:
    void SetUp() override { saved = Localization::language(); }
    void TearDown() override { Localization::setLanguage(saved); }
    QString saved;
};

} // namespace

TEST_F(LocalizationTest, MergesEveryTableOfTheLanguageFolder) {
    Localization::setLanguage("zz");
    struct Case {
        QString source;
        QString expected;
    };
    const Case cases[] = {
        {"保存", "Save"},                                       // only .tsv files count
        {"确定", "OK"},                                         // from the second file
        {"取消", "Dismiss"},                                     // the later file wins; notes column dropped
        {"第一行\n第二行", "First line\nSecond line"},          // escapes in both columns
        {"带\\反斜杠", "With \\ backslash and \t tab"},
        {"空", "空"},                                             // empty translation: the source
        {"没有", "没有"},                                         // no entry: the source
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sys::localized(c.source), c.expected) << c.source.toStdString();
}

TEST_F(LocalizationTest, FollowsTheCurrentLanguage) {
    Localization::setLanguage("yy");
    EXPECT_EQ(sys::localized("保存"), "Speichern");
    Localization::setLanguage("zz");
    EXPECT_EQ(sys::localized("保存"), "Save");
    EXPECT_EQ(Localization::lookup("保存", "yy"), "Speichern");
    Localization::setLanguage("no-such-language");
    EXPECT_EQ(sys::localized("保存"), "保存");
}

TEST_F(LocalizationTest, LookupsFromManyThreadsWhileTheLanguageChanges) {
    Localization::reload();
    Localization::setLanguage("zz");
    std::atomic<int> wrong = 0;
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int t = 0; t < 4; ++t)
        pool.start([&] {
            for (int i = 0; i < 500; ++i) {
                const QString s = sys::localized("保存");
                if (s != "Save" && s != "Speichern") ++wrong;
            }
        });
    for (int i = 0; i < 200; ++i) Localization::setLanguage(i % 2 ? "zz" : "yy");
    pool.waitForDone();
    EXPECT_EQ(wrong, 0);
}
