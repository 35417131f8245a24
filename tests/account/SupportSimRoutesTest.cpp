// The simulated broker's support routes over HTTP: help-centre articles beside the announcements
// on one path, feedback per signed-in user with its checks, the channels and the terms pages.
#include "simulator/SimServer.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

// What one call brought back. Without an HTTP status the number stays 0, and a body that is no
// JSON object leaves response undefined, so a check for 200 fails in both cases instead of
// crashing.
struct SupportAnswer {
    int status = 0;
    QJsonValue response;
};

class SupportSimRoutesTest : public testing::Test {
protected:
    // Declared before the manager, so it is destroyed after it and outlives the connections. Each
    // test builds its own fixture and with it a server started afresh.
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    QNetworkAccessManager manager;

    // Sends one JSON request and waits until the reply is finished, so the tests read as a
    // straight list of calls. Only the "response" member of the answer is handed on. Leaving out
    // the token gives the signed-out case.
    SupportAnswer post(const QString& path, const QJsonObject& body, const QString& token = {}) {
        QNetworkRequest request(server->baseUrl().resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("token", token.toUtf8());
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return one. After a timeout the code goes on with whatever the reply holds.
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        SupportAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                             QJsonDocument::fromJson(reply->readAll()).object().value("response")};
        // The status and body are copied out above; the reply itself is deleted later from the
        // event loop.
        reply->deleteLater();
        return answer;
    }
    QString tokenOf(const char* userId) { return server->state().startSession(QString::fromLatin1(userId)); }
};

TEST_F(SupportSimRoutesTest, ArticlesAndAnnouncementsShareTheDetailPath) {
    const SupportAnswer categories = post("app.cms_archives/get_question", {});
    ASSERT_EQ(categories.status, 200);
    // The id comes from the list just fetched, so the test holds for any set of articles whose
    // first category is not empty. A missing level yields an empty id.
    const QString firstId = categories.response[0]["article"][0]["id"].toString();
    const SupportAnswer article = post("app.cms_archives/details", {{"id", firstId}});
    EXPECT_EQ(article.status, 200);
    EXPECT_FALSE(article.response["content"].toString().isEmpty());
    EXPECT_EQ(post("app.cms_archives/details", {{"id", "nope"}}).status, 404);
    EXPECT_EQ(post("app.cms_archives/page", {{"id", "38"}}).status, 200);
    EXPECT_EQ(post("app.cms_archives/page", {{"id", "36"}}).status, 200) << "the invite rules still answer";
    EXPECT_EQ(post("app.cms_archives/page", {{"id", "0"}}).status, 404);
}

TEST_F(SupportSimRoutesTest, FeedbackIsPerUserPagedAndChecked) {
    EXPECT_EQ(post("app.user/get_yijian_list", {{"page", 1}}).status, 401);
    const QString token = tokenOf("10086");
    const SupportAnswer first = post("app.user/get_yijian_list", {{"page", 1}}, token);
    ASSERT_EQ(first.status, 200);
    // The total is a string, and it counts all entries and not just the page: 17 entries make a
    // first page of 15 and a second of 2.
    EXPECT_EQ(first.response["total"].toString(), "17");
    EXPECT_EQ(first.response["data"].toArray().size(), 15);
    EXPECT_EQ(post("app.user/get_yijian_list", {{"page", 2}}, token).response["data"].toArray().size(), 2);
    EXPECT_EQ(post("app.user/apps_yijian", {{"content", ""}, {"images", ""}}, token).status, 400);
    EXPECT_EQ(post("app.user/apps_yijian", {{"content", "x"}, {"images", "https://elsewhere.example/a.png"}}, token).status, 400)
        << "only the user's own uploads";
    // Text alone is enough. The two refused submissions above must leave no entry, or the total
    // below would be more than 17 + 1 = 18.
    EXPECT_EQ(post("app.user/apps_yijian", {{"content", "New idea"}, {"images", ""}}, token).status, 200);
    const SupportAnswer after = post("app.user/get_yijian_list", {{"page", 1}}, token);
    EXPECT_EQ(after.response["total"].toString(), "18");
    EXPECT_EQ(after.response["data"][0]["content"].toString(), "New idea");
    // The other user still has 17, so the new entry went to the first user's list alone.
    EXPECT_EQ(post("app.user/get_yijian_list", {{"page", 1}}, tokenOf("10087")).response["total"].toString(), "17");
}

TEST_F(SupportSimRoutesTest, ChannelsAndPagesPointAtThisMachine) {
    const SupportAnswer channels = post("app.index/get_services_list", {});
    ASSERT_EQ(channels.response.toArray().size(), 3);
    // Only the prefix is compared, since the port is not fixed here.
    EXPECT_TRUE(channels.response[0]["url"].toString().startsWith("http://127.0.0.1:"));
    EXPECT_EQ(channels.response[1]["appurl"].toString(), "https://wa.me/442079460321");
    EXPECT_EQ(channels.response[2]["appurl"].toString(), "");
    const SupportAnswer pages = post("app.index/get_webview_url", {});
    EXPECT_TRUE(pages.response["about_us"]["url"].toString().endsWith("/pages/support/about/"));
    const SupportAnswer statement = post("app.index/get_statement", {});
    for (const QJsonValue& item : statement.response["statements"].toArray())
        EXPECT_TRUE(item["url"].toString().startsWith("http://127.0.0.1:")) << item["type"].toString().toStdString();
    // This also needs a first statement, so an empty list, which the loop above would pass over,
    // cannot pass the test.
    EXPECT_EQ(statement.response["statements"][0]["type"].toString(), "CUSTOMER_AGREEMENT");
}

} // namespace
