// The simulator's message centre and announcements over HTTP: pages of 15, unread counts, read
// all, deletes by rec_id, the detail that answers the old read flag, the control route that adds a
// message, the announcements read per device and the eight notification categories.
#include "simulator/SimServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

struct MessageAnswer {
    int status = 0;
    QJsonValue response;
};

class SimMessageRoutes : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
        token = server->state().login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"))->toUtf8();
        userId = server->state().userIdForToken(QString::fromUtf8(token)).value_or(QString());
    }
    MessageAnswer call(const QString& path, const QJsonObject& body, const QByteArray& as = "me") {
        QNetworkRequest request(base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("token", as == "me" ? token : as);
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        bvtest::waitUntil([&] { return reply->isFinished(); });
        MessageAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                             QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("response"))};
        reply->deleteLater();
        return answer;
    }
    QString unread() { return call("app.message/getUnreadCount", {}).response["nums"].toString(); }
    std::unique_ptr<SimServer> server;
    QUrl base;
    QByteArray token;
    QString userId;
    QNetworkAccessManager manager;
};

TEST_F(SimMessageRoutes, PagesCountsDetailsDeletesAndReadAll) {
    const QJsonObject first = call("app.message/getlist", {{"type", "user"}, {"page", 1}}).response.toObject();
    EXPECT_EQ(first["total"].toString(), "20");
    const QJsonArray rows = first["data"].toArray();
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(call("app.message/getlist", {{"type", "user"}, {"page", "2"}}).response["data"].toArray().size(), 5);
    EXPECT_EQ(unread(), "5");
    for (const QJsonValue& page : {QJsonValue(0), QJsonValue("x"), QJsonValue(1.5)})
        EXPECT_EQ(call("app.message/getlist", {{"type", "user"}, {"page", page}}).status, 400);
    EXPECT_EQ(call("app.message/getlist", {{"type", "user"}, {"page", 1}}, "bad-token").status, 401);

    // The detail answers the flag as it was and marks the message read.
    const QString recId = rows[0]["rec_id"].toString();
    EXPECT_EQ(rows[0]["is_see"].toInt(), 0);
    EXPECT_EQ(call("app.message/getMessageDetails", {{"rec_id", recId}}).response["is_see"].toInt(), 0);
    EXPECT_EQ(call("app.message/getMessageDetails", {{"rec_id", recId}}).response["is_see"].toInt(), 1);
    EXPECT_EQ(unread(), "4");
    EXPECT_EQ(call("app.message/getMessageDetails", {{"rec_id", "nope"}}).status, 404);

    // One message by rec_id, then every one.
    EXPECT_EQ(call("app.message/deletedMessage", {{"rec_id", recId}}).status, 200);
    EXPECT_EQ(call("app.message/deletedMessage", {{"rec_id", recId}}).status, 404);
    EXPECT_EQ(call("app.message/getlist", {{"type", "user"}, {"page", 1}}).response["total"].toString(), "19");
    EXPECT_EQ(call("app.message/set_read_all", {}).status, 200);
    EXPECT_EQ(unread(), "0");
    EXPECT_EQ(call("app.message/deletedMessage", {{"rec_id", ""}}).status, 200);
    EXPECT_EQ(call("app.message/getlist", {{"type", "user"}, {"page", 1}}).response["total"].toString(), "0");

    // The control route adds an unread message in front.
    const MessageAnswer added = call("../sim/message", {{"user", userId}, {"title", "Hello"}}, {});
    ASSERT_EQ(added.status, 200);
    EXPECT_EQ(added.response["unread_nums"].toString(), "1");
    EXPECT_EQ(call("app.message/getlist", {{"type", "user"}, {"page", 1}}).response["data"][0]["messagenotice"]["message_title"].toString(), "Hello");
    EXPECT_EQ(call("../sim/message", {}, {}).status, 400);
}

TEST_F(SimMessageRoutes, AnnouncementsAreReadPerDeviceAndTheCategoriesAreEight) {
    const QJsonArray all = call("app.index/content_list", {{"uuid", "dev-1"}, {"page", 1}, {"nums", 30}, {"chaid", 50}}, {}).response["data"].toArray();
    ASSERT_EQ(all.size(), 45);
    EXPECT_EQ(all[0]["is_read"].toString(), "0");
    EXPECT_EQ(call("app.index/set_annou_read", {{"uuid", "dev-1"}, {"message_ids", "1,2"}}, {}).status, 200);
    EXPECT_EQ(call("app.index/set_annou_read", {{"uuid", "dev-1"}, {"message_ids", "99"}}, {}).status, 404);
    EXPECT_EQ(call("app.index/content_list", {{"uuid", "dev-1"}, {"page", 1}}, {}).response["data"][1]["is_read"].toString(), "1");
    EXPECT_EQ(call("app.index/content_list", {{"uuid", "dev-2"}, {"page", 1}}, {}).response["data"][1]["is_read"].toString(), "0");
    EXPECT_EQ(call("app.index/set_annou_read", {{"uuid", "dev-2"}, {"message_ids", ""}}, {}).status, 200);
    EXPECT_EQ(call("app.index/content_list", {{"uuid", "dev-2"}, {"page", 1}}, {}).response["data"][44]["is_read"].toString(), "1");
    EXPECT_EQ(call("app.cms_archives/details", {{"id", "3"}}, {}).response["title"].toString(), "Announcement 3");
    EXPECT_EQ(call("app.cms_archives/details", {{"id", "46"}}, {}).status, 404);

    const QJsonArray groups = call("app.message/notification_setting", {{"id", ""}}).response.toArray();
    ASSERT_EQ(groups.size(), 8);
    EXPECT_EQ(groups[6]["id"].toString(), "7");
    EXPECT_EQ(call("app.message/change_notification_setting", {{"options_id", "8-2"}, {"value", "0"}}).status, 200);
    EXPECT_EQ(call("app.message/change_notification_setting", {{"options_id", "8-3"}, {"value", "0"}}).status, 400);
    EXPECT_EQ(call("app.message/notification_setting", {{"id", "8"}}).response[0]["options"][1]["value"].toString(), "0");
}

} // namespace
