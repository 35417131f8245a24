// The home page: its banners and adverts, and the coupon claim of its popup (its announcements are
// the message book's, SimMessageRoutes).
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QJsonArray>

namespace {

QString homePicture(const SimCall& call, const char* name) {
    const QString host = QString::fromLatin1(call.request.header("host"));
    return host.isEmpty() ? QString() : QStringLiteral("http://%1/pmsync/images/advert/%2.gif").arg(host, QLatin1String(name));
}

} // namespace

QJsonArray simHomeAdverts(const SimCall& call) {
    // One advert, shown at most three times on a device, that opens the invitation page.
    return QJsonArray{QJsonObject{{"id", "home-advert-1"}, {"banner_page_url", "bv://account/rewards"}, {"show_nums", "3"},
                                  {"show_pageid", "home"}, {"aimage", ""}, {"dimage", ""}, {"adpic", homePicture(call, "home-advert-1")},
                                  {"login_view", "0"}}};
}

// A coupon of the popup, once per user: an unknown or already claimed coupon is refused.
SimReply simClaimPopupCoupon(SimCall& call) {
    const QString id = call.text(QStringLiteral("coupon_id"));
    bool known = false;
    for (const QJsonValue& coupon : call.state.content(QStringLiteral("couponPopups")).toArray())
        known = known || coupon.toObject().value(QStringLiteral("id")).toVariant().toString() == id;
    if (!known || id.isEmpty()) return SimReply::fail(400, QStringLiteral("Unknown coupon"));
    QJsonArray claimed = call.state.userRecord(*call.userId).value(QStringLiteral("claimedCoupons")).toArray();
    if (claimed.contains(QJsonValue(id))) return SimReply::fail(400, QStringLiteral("Coupon already claimed"));
    claimed.append(id);
    call.state.setUserValue(*call.userId, QStringLiteral("claimedCoupons"), claimed);
    return SimReply::ok(QJsonObject{{"coupon_id", id}});
}

void addHomeRoutes(SimRouter& router) {
    // The banners: app routes for everyone (the trade tab, this week's economic calendar, the
    // strategy reports), and an app route and a web page for signed-in users.
    router.add(QStringLiteral("app.index/block_list"), {"POST", false, {}, [](SimCall& call) {
                   return SimReply::ok(QJsonArray{
                       QJsonObject{{"id", "1"}, {"type", "index_banner"}, {"name", "trade"}, {"title", "Trade gold"},
                                   {"image", homePicture(call, "home-banner-1")}, {"url", "bv://page/root?a=1"}, {"login_view", "0"}},
                       QJsonObject{{"id", "2"}, {"type", "index_banner"}, {"name", "invite"}, {"title", "Invite friends"},
                                   {"image", homePicture(call, "home-banner-2")}, {"url", "bv://account/rewards"}, {"login_view", "1"}},
                       QJsonObject{{"id", "3"}, {"type", "index_banner"}, {"name", "week"}, {"title", "Gold week"},
                                   {"image", homePicture(call, "home-banner-3")}, {"url", "https://brisvale.example/promotions/gold-week"},
                                   {"login_view", "1"}},
                       QJsonObject{{"id", "4"}, {"type", "index_banner"}, {"name", "calendar"}, {"title", "This week's economic calendar"},
                                   {"image", homePicture(call, "home-banner-4")}, {"url", "bv://home/economic/events"}, {"login_view", "0"}},
                       QJsonObject{{"id", "5"}, {"type", "index_banner"}, {"name", "reports"}, {"title", "Strategy reports"},
                                   {"image", homePicture(call, "home-banner-5")}, {"url", "bv://home/strategy/report"}, {"login_view", "0"}},
                   });
               }});
    router.add(QStringLiteral("app.coupon/get_coupon"), {"POST", true, {}, [](SimCall& call) { return simClaimPopupCoupon(call); }});
}
