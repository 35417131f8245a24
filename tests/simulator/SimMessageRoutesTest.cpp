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
#include <optional>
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
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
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
    EXPECT_EQ(call("app.cms_archives/details", {{"id", "4"}}, {}).response["title"].toString(), "Announcement 4");
    EXPECT_EQ(call("app.cms_archives/details", {{"id", "46"}}, {}).status, 404);

    const QJsonArray groups = call("app.message/notification_setting", {{"id", ""}}).response.toArray();
    ASSERT_EQ(groups.size(), 8);
    EXPECT_EQ(groups[6]["id"].toString(), "7");
    EXPECT_EQ(call("app.message/change_notification_setting", {{"options_id", "8-2"}, {"value", "0"}}).status, 200);
    EXPECT_EQ(call("app.message/change_notification_setting", {{"options_id", "8-3"}, {"value", "0"}}).status, 400);
    EXPECT_EQ(call("app.message/notification_setting", {{"id", "8"}}).response[0]["options"][1]["value"].toString(), "0");
}

// The home page's strip lists the newest announcements under the titles, times and texts their
// own pages and the announcement list give them.
TEST_F(SimMessageRoutes, TheHomeStripsAnnouncementsAreTheListsNewest) {
    const QJsonArray strip = call("app.index/gonggao_list", {{"nums", 3}}, {}).response.toArray();
    ASSERT_EQ(strip.size(), 3);
    const QJsonArray all = call("app.index/content_list", {{"uuid", "dev-1"}, {"page", 1}, {"nums", 30}, {"chaid", 50}}, {}).response["data"].toArray();
    for (int i = 0; i < 3; ++i) {
        const QJsonValue shown = strip[i];
        EXPECT_EQ(shown["id"], all[i]["id"]) << i;
        EXPECT_EQ(shown["title"], all[i]["title"]) << i;
        EXPECT_EQ(shown["createtime"], all[i]["createtime"]) << i;
        const QJsonValue page = call("app.cms_archives/details", {{"id", shown["id"].toString()}}, {}).response;
        EXPECT_EQ(page["title"], shown["title"]) << i;
        EXPECT_FALSE(page["title"].toString().startsWith("Announcement")) << i;
    }
    const QJsonValue maintenance = call("app.cms_archives/details", {{"id", strip[2]["id"].toString()}}, {}).response;
    EXPECT_TRUE(maintenance["title"].toString().startsWith("Scheduled maintenance"));
    EXPECT_TRUE(maintenance["content"].toString().contains("maintenance"));
    EXPECT_EQ(call("app.index/gonggao_list", {}, {}).response.toArray().size(), 3);
}

// The home popup's coupon, once claimed, is among the user's usable vouchers with the name and
// amount the popup showed, and the popup no longer offers it to that user.
TEST_F(SimMessageRoutes, AClaimedPopupCouponIsAVoucherAndLeavesThePopup) {
    const QJsonArray offered = call("app.coupon/special_coupon", {}).response.toArray();
    ASSERT_EQ(offered.size(), 1);
    const QJsonValue coupon = offered[0];
    const auto usable = [&] { return call("app.coupon/user_coupon", {{"status", "0"}, {"product_id", ""}}).response; };
    const auto listed = [&](const QJsonValue& answer) {
        const QJsonArray list = answer.isArray() ? answer.toArray() : answer["data"].toArray();
        for (const QJsonValue& voucher : list)
            if (voucher["id"] == coupon["id"]) return std::optional<QJsonValue>(voucher);
        return std::optional<QJsonValue>();
    };
    EXPECT_FALSE(listed(usable()));
    for (const QJsonValue& voucher : usable().toArray())
        EXPECT_NE(voucher["name"], coupon["name"]) << "another voucher of the same name with another amount";
    ASSERT_EQ(call("app.coupon/get_coupon", {{"coupon_id", coupon["id"].toString()}}).status, 200);
    const std::optional<QJsonValue> voucher = listed(usable());
    ASSERT_TRUE(voucher);
    EXPECT_EQ((*voucher)["name"], coupon["name"]);
    EXPECT_EQ((*voucher)["money"].toString().toDouble(), coupon["money"].toString().toDouble());
    EXPECT_TRUE(call("app.coupon/special_coupon", {}).response.toArray().isEmpty());
    const QByteArray other = server->state().login(QStringLiteral("verified@brisvale.example"), {}, QStringLiteral("Demo1234!"))->toUtf8();
    EXPECT_EQ(call("app.coupon/special_coupon", {}, other).response.toArray().size(), 1) << "another user is still offered it";
}

} // namespace
