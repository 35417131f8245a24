/*
 * Fills banner and announcement records from JSON and works out the route that a tap opens. The
 * constructors read each value as text, so numbers, flags and times stay strings and have to be
 * compared as strings. The route functions take a record or an id and hand back a route string;
 * opening it is left to the caller.
 */
#include "home/home/BVHomeRecords.h"

#include "foundation/routing/BVOutsideRoutes.h"
#include "sys/JSON.h"

#include <QUrl>

BVHomeBannerModel::BVHomeBannerModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      type(json["type"].stringValue()),
      name(json["name"].stringValue()),
      title(json["title"].stringValue()),
      image(json["image"].stringValue()),
      url(json["url"].stringValue()),
      content(json["content"].stringValue()),
      createtime(json["createtime"].stringValue()),
      updatetime(json["updatetime"].stringValue()),
      status(json["status"].stringValue()),
      loginView(json["login_view"].stringValue()) {}

BVNoticeModel::BVNoticeModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      channelId(json["channel_id"].stringValue()),
      modelId(json["model_id"].stringValue()),
      isRead(json["is_read"].stringValue()),
      title(json["title"].stringValue()),
      flag(json["flag"].stringValue()),
      image(json["image"].stringValue()),
      keywords(json["keywords"].stringValue()),
      description(json["description"].stringValue()),
      tags(json["tags"].stringValue()),
      weigh(json["weigh"].stringValue()),
      views(json["views"].stringValue()),
      comments(json["comments"].stringValue()),
      likes(json["likes"].stringValue()),
      dislikes(json["dislikes"].stringValue()),
      diyname(json["diyname"].stringValue()),
      createtime(json["createtime"].stringValue()),
      updatetime(json["updatetime"].stringValue()),
      publishtime(json["publishtime"].stringValue()),
      deletetime(json["deletetime"].stringValue()),
      status(json["status"].stringValue()) {}

QString noticeDetailRoute(const QString& id) {
    // Percent-encoding keeps the id inside its one query value: "7&b=1" becomes "7%26b%3D1", so
    // its & cannot start a second parameter.
    return QStringLiteral("bv://account/notice/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(id));
}

QString bannerTapRoute(const BVHomeBannerModel& banner, bool loggedIn) {
    // The sign-in check comes before the address is looked at, so a logged-out user gets the
    // sign-in even when the banner has no address. The match is on the exact text "1"; "" or
    // "true" goes on to the address.
    if (!loggedIn && banner.loginView == QLatin1String("1")) return QStringLiteral("bv://user/login");
    return BVOutsideRoutes::routeForServerAddress(banner.url);
}
