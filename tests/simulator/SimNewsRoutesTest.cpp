// The simulator's news and flash news over HTTP: pages, the important filter, details, unknown
// ids and bad fields.
#include "simulator/SimServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

struct NewsAnswer {
    int status = 0;
    QJsonValue response;
};

class SimNewsRoutes : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
    }
    NewsAnswer call(const QString& path, const QJsonObject& body) {
        QNetworkRequest request(base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        NewsAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                          QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("response"))};
        reply->deleteLater();
        return answer;
    }
    std::unique_ptr<SimServer> server;
    QUrl base;
    QNetworkAccessManager manager;
};

TEST_F(SimNewsRoutes, FlashPagesDetailsAndArticles) {
    const QJsonObject first = call("app.flash_news/falsh", {{"important", "0"}, {"page", 1}, {"size", 20}}).response.toObject();
    EXPECT_EQ(first["total"].toString(), "60");
    ASSERT_EQ(first["list"].toArray().size(), 20);
    EXPECT_GT(first["list"][0]["createTime"].toDouble(), 1e12);  // milliseconds
    const QJsonObject important = call("app.flash_news/falsh", {{"important", "1"}, {"page", 1}, {"size", 20}}).response.toObject();
    EXPECT_EQ(important["total"].toString(), "15");
    EXPECT_EQ(call("app.flash_news/falsh", {{"important", "0"}, {"page", 0}, {"size", 20}}).status, 400);
    // The filter is "0" or "1", nothing else, and never left out.
    for (const QJsonValue& filter : {QJsonValue(""), QJsonValue("2"), QJsonValue(1)})
        EXPECT_EQ(call("app.flash_news/falsh", {{"important", filter}, {"page", 1}, {"size", 20}}).status, 400) << filter.toVariant().toString().toStdString();
    EXPECT_EQ(call("app.flash_news/falsh", {{"page", 1}, {"size", 20}}).status, 400);
    EXPECT_FALSE(call("app.flash_news/falsh_detail", {{"id", "4"}}).response["aiNarrate"].toString().isEmpty());
    EXPECT_EQ(call("app.flash_news/falsh_detail", {{"id", "999"}}).status, 404);

    EXPECT_EQ(call("app.flash_news/news_cate", {}).response.toArray().size(), 3);
    const QJsonObject news = call("app.flash_news/news", {{"cate_id", "2"}, {"page", 2}, {"size", 10}}).response.toObject();
    EXPECT_EQ(news["total"].toString(), "25");
    EXPECT_EQ(news["list"][0]["id"].toString(), "2-11");
    EXPECT_EQ(call("app.flash_news/news", {{"cate_id", "9"}, {"page", 1}, {"size", 10}}).status, 404);
    const QJsonObject article = call("app.flash_news/news_detail", {{"id", "2-11"}}).response.toObject();
    EXPECT_TRUE(article["content"].toString().contains("<script>"));
    EXPECT_TRUE(article["thumbnail"].toString().startsWith("http://127.0.0.1:"));
    EXPECT_EQ(call("app.flash_news/news_detail", {{"id", "2-99"}}).status, 404);
}

} // namespace
