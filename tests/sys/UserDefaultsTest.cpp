/*
 * Writes settings through sys::UserDefaults and checks them twice: as the getters give them and as
 * the file in the data folder holds them. A change is readable at once, waits for the end of the
 * event loop's turn, and is then written by a writer thread; flush() or the end of the store
 * brings the write about sooner. Registered defaults stand behind the written values and stay in
 * memory. Most tests share the standard() store, which follows DataFolder, so a change of folder
 * is how they start it afresh.
 */
#include "support/FileTrouble.h"
#include "support/TestSupport.h"
#include "sys/DataFolder.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QThreadPool>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

sys::UserDefaults& store() { return sys::UserDefaults::standard(); }

// Re-reads the store from disk, as a fresh start of the app would.
void restart() {
    const QString folder = sys::DataFolder::path();
    // The detour makes the store let go of what it holds and read the file anew. Changes still
    // waiting go to the old folder's file, so callers need no flush() first.
    sys::DataFolder::setPath(folder + QStringLiteral("/elsewhere"));
    sys::DataFolder::setPath(folder);
}

// A file that is missing or cannot be opened gives the same empty array as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The values the file holds, read as the file's format lays them out: a magic, a version, a map.
QVariantMap stored(const QString& path) {
    QByteArray bytes = bytesOf(path);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    // The version decides how a QVariantMap is laid out in the stream, so it must be set before
    // the first read and match the one the file was written with.
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0;
    QVariantMap values;
    in >> magic >> version >> values;
    // A short file, a wrong magic or another version gives an empty map, so a damaged file cannot
    // pass for one with the expected values.
    return in.status() == QDataStream::Ok && magic == 0x42565544 && version == 1 ? values : QVariantMap();
}

} // namespace

TEST(UserDefaults, RegisteredDefaultsAnswerUnwrittenKeysUntilAValueIsWritten) {
    store().registerDefaults({{"KLinePeriod", "5m"},
                              {"KLineInterval", 5},
                              {"BVFollowSystem", true},
                              {"KLineSliderHeight", 0.25},
                              {"BVSearchHistory", QVariantList()}});
    EXPECT_EQ(store().string("KLinePeriod"), "5m");
    EXPECT_EQ(store().integer("KLineInterval"), 5);
    EXPECT_TRUE(store().boolValue("BVFollowSystem"));
    EXPECT_FLOAT_EQ(store().floatValue("KLineSliderHeight"), 0.25f); // registered as double, read as float
    // A registered default counts as contained even when it is an empty list.
    EXPECT_TRUE(store().contains("BVSearchHistory"));

    // Keys never written and without a default read as the getters' empty values.
    EXPECT_FALSE(store().boolValue("BVQuickOrder"));
    EXPECT_EQ(store().integer("TabBarIndex"), 0);
    // Null and not just empty: this is how a caller tells an unwritten text from one stored as
    // empty.
    EXPECT_TRUE(store().string("BVLanguageCode").isNull());
    EXPECT_TRUE(store().array("ChartIndicatorOrderKey").isEmpty());
    EXPECT_TRUE(store().data("AfficheAlertKey").isNull());
    EXPECT_FALSE(store().contains("BVQuickOrder"));

    store().set(false, "BVFollowSystem");
    EXPECT_FALSE(store().boolValue("BVFollowSystem"));
    // A null QVariant takes the written false away, and the registered true shows through again.
    // The empty optional below does the same.
    store().set(QVariant(), "BVFollowSystem");
    EXPECT_TRUE(store().boolValue("BVFollowSystem"));
    store().set(false, "BVFollowSystem");
    store().set(std::optional<bool>(), "BVFollowSystem");
    EXPECT_TRUE(store().boolValue("BVFollowSystem"));

    // Registered defaults are never written to disk.
    EXPECT_FALSE(store().persistentDomain().contains("KLinePeriod"));
}

TEST(UserDefaults, EveryValueIsKeptOnDiskWithItsExactKind) {
    const QVariantList order{QVariantList{"S&R", "SAR"}, QVariantList{"VOL", "MACD"}};
    // The time has a part of 123 milliseconds, so a format that keeps whole seconds would not give
    // it back.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    store().set("abc", "text");
    store().set(QString(), "emptyText"); // an empty text is a value, not a removal
    store().set(7, "int");
    // Larger than a 32-bit integer can hold, so it would come back changed if the store narrowed
    // it.
    store().set(Q_INT64_C(1700000000123), "long");
    store().set(2.5, "double");
    store().set(true, "bool");
    store().set(QByteArray("{\"id\":1}"), "bytes");
    store().set(order, "ChartIndicatorOrderKey");
    store().set(QStringList{"EURUSD", "XAUUSD"}, "BVSearchHistory");
    store().set(QVariantMap{{"a", 1}, {"b", QVariantList{true}}}, "map");
    store().set(when, "date");
    store().registerDefaults({{"registered", 1}});

    // There is no flush() before this, so the values must reach the file through the change of
    // folder itself.
    restart();

    EXPECT_EQ(store().string("text"), "abc");
    EXPECT_TRUE(store().contains("emptyText"));
    EXPECT_EQ(store().integer("int"), 7);
    EXPECT_EQ(store().integer("long"), Q_INT64_C(1700000000123));
    EXPECT_DOUBLE_EQ(store().doubleValue("double"), 2.5);
    EXPECT_TRUE(store().boolValue("bool"));
    EXPECT_EQ(store().data("bytes"), QByteArray("{\"id\":1}"));
    EXPECT_EQ(store().array("ChartIndicatorOrderKey"), order);
    EXPECT_EQ(store().stringArray("BVSearchHistory"), (QStringList{"EURUSD", "XAUUSD"}));
    EXPECT_EQ(store().dictionary("map"), (QVariantMap{{"a", 1}, {"b", QVariantList{true}}}));
    EXPECT_EQ(store().object("date").toDateTime(), when);
    // A change of folder starts a fresh store: the defaults of the previous one are gone.
    EXPECT_FALSE(store().contains("registered"));

    store().removeObject("text");
    // A second restart shows that the removal reached the file too; otherwise "text" would come
    // back from disk.
    restart();
    EXPECT_FALSE(store().contains("text"));
    EXPECT_TRUE(store().contains("int"));
}

TEST(UserDefaults, GettersConvertLikeTheStoreAlwaysHas) {
    struct Case {
        QVariant stored;
        QString string; // null: reads as no text
        qint64 integer;
        double number;
        bool boolean;
    };
    // Text is trimmed for numbers only: " 2.75 " gives 2 and 2.75 but keeps its blanks as a
    // string. "YES" is true yet counts as 0. A stored bool gives a number but no text, and bytes
    // are not read as text or number even when they spell "12".
    const Case cases[] = {
        {QVariant("12"), "12", 12, 12.0, true},
        {QVariant(" 2.75 "), " 2.75 ", 2, 2.75, true},
        {QVariant("0"), "0", 0, 0.0, false},
        {QVariant("YES"), "YES", 0, 0.0, true},
        {QVariant("abc"), "abc", 0, 0.0, false},
        {QVariant(-2.5), "-2.5", -2, -2.5, true},
        {QVariant(0.1), "0.1", 0, 0.1, true},
        {QVariant(3), "3", 3, 3.0, true},
        {QVariant(true), QString(), 1, 1.0, true},
        {QVariant(QVariantList{1}), QString(), 0, 0.0, false},
        {QVariant(QByteArray("12")), QString(), 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString() + " of type " + c.stored.typeName());
        store().set(c.stored, "key");
        EXPECT_EQ(store().string("key"), c.string);
        // The comparison above takes null and empty strings as equal; this one holds the getter to
        // null where the table says no text.
        EXPECT_EQ(store().string("key").isNull(), c.string.isNull());
        EXPECT_EQ(store().integer("key"), c.integer);
        EXPECT_DOUBLE_EQ(store().doubleValue("key"), c.number);
        EXPECT_EQ(store().boolValue("key"), c.boolean);
    }
    // Wrong kinds read as empty for the container getters.
    store().set("text", "key");
    EXPECT_TRUE(store().array("key").isEmpty());
    EXPECT_TRUE(store().dictionary("key").isEmpty());
    EXPECT_TRUE(store().data("key").isNull());
    store().set(QVariantList{"a", 1}, "key");
    // One element that is not text makes the whole list read as empty, rather than leaving a list
    // of the texts alone.
    EXPECT_TRUE(store().stringArray("key").isEmpty());
}

TEST(UserDefaults, RefusesWhatItCannotKeepAndSurvivesABrokenFile) {
    store().set(1, "kept");
    // A QPoint is not a kind the store keeps. The call changes nothing, and the earlier 1 stays in
    // place.
    store().set(QVariant(QPoint(1, 2)), "kept");
    EXPECT_EQ(store().integer("kept"), 1);
    // With the change on disk, no write is left waiting that could later replace the broken
    // contents put there by hand.
    ASSERT_TRUE(store().flush());

    const QString file = sys::DataFolder::filePath("UserDefaults.dat");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a settings file");
    }
    restart();
    EXPECT_FALSE(store().contains("kept"));
    store().set(2, "fresh");
    restart();
    EXPECT_EQ(store().integer("fresh"), 2);
    // The unreadable file is kept beside the new one.
    EXPECT_EQ(QDir(sys::DataFolder::path()).entryList({"UserDefaults.dat.corrupt-*"}).size(), 1);
}

TEST(UserDefaults, ATurnsChangesAreReadAtOnceAndWrittenOnceWhenTheTurnEnds) {
    const QString file = sys::DataFolder::filePath("UserDefaults.dat");
    store().set(0, "PositionAdvert7");
    // This puts a file with the value 0 on disk, the state that the turn's changes are compared
    // against.
    ASSERT_TRUE(store().flush());
    const QByteArray before = bytesOf(file);
    for (int count = 1; count <= 50; ++count) {
        store().set(count, "PositionAdvert7");
        ASSERT_EQ(store().integer("PositionAdvert7"), count) << "every read sees a change at once";
    }
    store().set("dark", "BVTheme");
    store().removeObject("BVTheme");
    EXPECT_EQ(bytesOf(file), before) << "no change of the turn is written before it ends";

    // Delivering the posted events ends the turn. The write then runs on another thread, so the
    // file has to be waited for.
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(bvtest::waitUntil([&] { return stored(file).value("PositionAdvert7") == 50; }));
    // The key was set and removed within one turn, so the single write carries no trace of it.
    EXPECT_FALSE(stored(file).contains("BVTheme"));
}

TEST(UserDefaults, TheFileHoldsTheLastValueAfterAFlushAndAfterTheStoreHasGone) {
    const QString file = sys::DataFolder::filePath("UserDefaults.dat");
    struct Case {
        const char* how;
        std::function<void(std::unique_ptr<sys::UserDefaults>&)> end;
    };
    const Case cases[] = {
        {"flushed", [](std::unique_ptr<sys::UserDefaults>& s) { EXPECT_TRUE(s->flush()); }},
        {"gone", [](std::unique_ptr<sys::UserDefaults>& s) { s.reset(); }},
    };
    int value = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // An instance of its own instead of standard(), because the second case has to destroy it.
        auto own = std::make_unique<sys::UserDefaults>();
        own->set(++value, "BVLastValue");
        // Two changes in a row, 1 then 2 in the first case and 3 then 4 in the second; the file
        // must hold the later of each pair.
        own->set(++value, "BVLastValue");
        c.end(own);
        EXPECT_EQ(stored(file).value("BVLastValue"), value);
        // A new instance can know the value only from the file, so this reads back what the other
        // one wrote.
        EXPECT_EQ(sys::UserDefaults().integer("BVLastValue"), value);
    }
}

// A folder that cannot be written (mode 0500): the write fails, the file keeps its previous
// contents whole, and the change holds for the run.
TEST(UserDefaults, AFailedWriteKeepsThePreviousFileWhole) {
    // A folder below the test's own, so that taking away the write permission leaves the rest of
    // the data folder usable.
    const QString folder = sys::DataFolder::path() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    sys::DataFolder::setPath(folder);
    const QString file = sys::DataFolder::filePath("UserDefaults.dat");
    store().set("en", "BVLanguageCode");
    ASSERT_TRUE(store().flush());
    const QByteArray before = bytesOf(file);
    // Read and execute still let the folder be listed and its file be opened, but no new file can
    // be made in it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        const bvtest::PermissionsBind bound;
        // Some accounts, such as root, are not held back by permission bits. If the probe file can
        // be created, the folder is made writable again and the test is skipped, since the write
        // could not be made to fail.
        if (QFile(folder + "/probe").open(QIODevice::WriteOnly)) {
            QFile::remove(folder + "/probe");
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "file permissions do not bind this thread";
        }
        // set() reports that the value was accepted, not that it is on disk; the failed write
        // shows in flush().
        EXPECT_TRUE(store().set("fr", "BVLanguageCode"));
        EXPECT_FALSE(store().flush());
        EXPECT_EQ(store().string("BVLanguageCode"), "fr") << "the change holds for this run";
    }
    EXPECT_EQ(bytesOf(file), before);
    // Hidden files are listed too, so a temporary whose name starts with a dot would also be
    // found.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"UserDefaults.dat"}) << "no temporary left";
    // Once the folder can be written again, the next change writes every value.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    store().set("dark", "BVTheme");
    EXPECT_TRUE(store().flush());
    // Only the theme was set after the failure, yet "fr" is in the file as well: a failed write
    // leaves its change in memory for the next one.
    EXPECT_EQ(stored(file), (QVariantMap{{"BVLanguageCode", "fr"}, {"BVTheme", "dark"}}));
}

// A change of data folder while a change waits for the turn's end, or while the writer thread is
// writing it: the change lands in the old folder's file, the new folder starts empty and its own
// change lands in its file alone.
TEST(UserDefaults, AChangeOfDataFolderKeepsEachFoldersChangesInItsOwnFile) {
    const QString home = sys::DataFolder::path();
    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "writing" : "waiting for the turn's end");
        // Each round has its own pair of folders, so the second does not find the files of the
        // first.
        const QString first = home + (writing ? "/first-w" : "/first-p");
        const QString second = home + (writing ? "/second-w" : "/second-p");
        ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(second));
        sys::DataFolder::setPath(first);
        store().set("dark", "BVTheme");
        // In this round the write may be under way when the folder changes. In the other the
        // change is still waiting, and setPath() alone must see that it is not lost.
        if (writing) QCoreApplication::sendPostedEvents();  // the writer thread takes the turn
        sys::DataFolder::setPath(second);
        EXPECT_FALSE(store().contains("BVTheme")) << "the new folder starts empty";
        store().set("fr", "BVLanguageCode");
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(store().flush());
        // Comparing whole maps checks both directions: the change is in its own file, and the
        // other folder's change is not.
        EXPECT_EQ(stored(first + "/UserDefaults.dat"), (QVariantMap{{"BVTheme", "dark"}}));
        EXPECT_EQ(stored(second + "/UserDefaults.dat"), (QVariantMap{{"BVLanguageCode", "fr"}}));
        EXPECT_EQ(QDir(first).entryList(QDir::Files | QDir::Hidden), QStringList{"UserDefaults.dat"}) << "no temporary left";
    }
    sys::DataFolder::setPath(home);
}

TEST(UserDefaults, WritesFromManyThreadsAllLand) {
    // Four threads with 50 keys each, from k0-0 to k3-49, make 200 different keys, so no write can
    // replace another and a lost one lowers the count.
    constexpr int threads = 4, perThread = 50;
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    for (int t = 0; t < threads; ++t)
        pool.start([t] {
            for (int i = 0; i < perThread; ++i) {
                const QString key = QStringLiteral("k%1-%2").arg(t).arg(i);
                store().set(i, key);
                (void)store().integer(key);
            }
        });
    pool.waitForDone();
    // Reading the file again makes the count below one of what is on disk and not of what is in
    // memory.
    restart();
    EXPECT_EQ(store().persistentDomain().size(), threads * perThread);
}
