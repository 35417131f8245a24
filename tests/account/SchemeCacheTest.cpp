// The article pages' scheme cache: a day's lifetime, the MIME types it keeps or sniffs, one file
// per address, and tasks that are stopped or cannot be answered.
#include "account/support/help/XRCWebViewSchemeHandler.h"
#include "sys/UserDefaults.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct SchemeCacheTest : ::testing::Test {
    QList<QUrl> fetched;
    std::function<void(const XRCWebViewSchemeHandler::Fetched&)> pending;
    XRCWebViewSchemeHandler::Fetched next{QByteArray("\x89PNG"), QString(), QString()};
    QDateTime now = QDateTime::currentDateTimeUtc();
    bool holdFetches = false;
    XRCWebViewSchemeHandler handler{[this](const QUrl& url, std::function<void(const XRCWebViewSchemeHandler::Fetched&)> done) {
                                        fetched << url;
                                        if (holdFetches) pending = done;
                                        else done(next);
                                    },
                                    [this] { return now; }};
    QStringList answers;
    QStringList failures;

    quint64 ask(const QString& url) {
        return handler.start({QUrl(url), [this](const QByteArray& data, const QString& mime) { answers << QString::fromLatin1(data.toHex()) + " " + mime; },
                              [this](const QString& error) { failures << error; }});
    }
    QString fileOf(const QString& url) const {
        return handler.cacheDirectoryPath() + "/" + XRCWebViewSchemeHandler::hexStrings(QUrl(url).toString(QUrl::FullyEncoded).toUtf8());
    }
};

TEST_F(SchemeCacheTest, AFileLivesOneDayAndThenIsFetchedAgain) {
    const QString url = "customscheme://cdn.example/a.png";
    ask(url);
    ASSERT_EQ(fetched.size(), 1);
    EXPECT_EQ(fetched.last(), QUrl("https://cdn.example/a.png"));
    EXPECT_EQ(answers.last(), "89504e47 image/png");
    const QDateTime written = QFileInfo(fileOf(url)).lastModified();
    ASSERT_TRUE(written.isValid());
    now = written.addSecs(86400);
    ask(url);
    EXPECT_EQ(fetched.size(), 1) << "still fresh at one day";
    now = written.addSecs(86401);
    ask(url);
    EXPECT_EQ(fetched.size(), 2);
    EXPECT_EQ(answers.size(), 3);
}

TEST_F(SchemeCacheTest, MimeTypesAreKeptSniffedOrDefaulted) {
    const std::pair<const char*, const char*> sniffed[] = {{"\xFF\xD8", "image/jpeg"}, {"\x89P", "image/png"}, {"GIF8", "image/gif"},
                                                            {"%PDF", "application/pdf"}, {"\xD0\xCF", "application/vnd"}, {"Fo", "text/plain"},
                                                            {"<h", "application/octet-stream"}, {"", "application/octet-stream"}};
    for (const auto& [bytes, mime] : sniffed) EXPECT_EQ(XRCWebViewSchemeHandler::sniffMIMEType(QByteArray(bytes)), mime) << mime;
    next = {QByteArray("\xD0\xCF"), QString(), QString()};
    ask("customscheme://cdn.example/doc");
    EXPECT_TRUE(answers.last().endsWith(" application/vnd"));
    next = {QByteArray("<svg/>"), QStringLiteral("image/svg+xml"), QString()};
    const QString served = "customscheme://cdn.example/icon.svg";
    ask(served);
    ask(served);
    EXPECT_TRUE(answers.last().endsWith(" image/svg+xml"));
    sys::UserDefaults::standard().removeObject(XRCWebViewSchemeHandler::hexStrings(QUrl(served).toString(QUrl::FullyEncoded).toUtf8()));
    ask(served);
    EXPECT_TRUE(answers.last().endsWith(" application/octet-stream"));
}

TEST_F(SchemeCacheTest, AddressesThatDifferInTheirQueryKeepTheirOwnFiles) {
    ask("customscheme://cdn.example/a.png?v=1");
    ask("customscheme://cdn.example/a.png?v=2");
    EXPECT_EQ(fetched.size(), 2);
    EXPECT_NE(fileOf("customscheme://cdn.example/a.png?v=1"), fileOf("customscheme://cdn.example/a.png?v=2"));
    EXPECT_TRUE(QFile::exists(fileOf("customscheme://cdn.example/a.png?v=1")));
    EXPECT_EQ(XRCWebViewSchemeHandler::fetchAddress(QUrl("customscheme://127.0.0.1:9/p.gif")), QUrl("http://127.0.0.1:9/p.gif"));
}

TEST_F(SchemeCacheTest, StoppedTasksHearNothingAndUnanswerableOnesFail) {
    holdFetches = true;
    const quint64 id = ask("customscheme://cdn.example/late.png");
    handler.stop(id);
    pending(next);
    EXPECT_TRUE(answers.isEmpty() && failures.isEmpty());
    ask("customscheme://cdn.example/broken.png");
    pending({std::nullopt, QString(), QStringLiteral("Host not found")});
    EXPECT_EQ(failures, QStringList{"Host not found"});
    ask("customscheme://cdn.example/empty.png");
    pending({std::nullopt, QString(), QString()});
    EXPECT_EQ(failures.size(), 2);
    ask(QString());
    EXPECT_EQ(failures.size(), 3) << "no address";
    holdFetches = false;
    // A key too long for a file name is never kept: every request fetches again.
    const QString longUrl = "customscheme://cdn.example/" + QString(300, 'a');
    ask(longUrl);
    ask(longUrl);
    EXPECT_EQ(answers.size(), 2);
    EXPECT_EQ(fetched.last(), QUrl("https://cdn.example/" + QString(300, 'a')));
    EXPECT_EQ(fetched.size(), 5);
}

} // namespace
