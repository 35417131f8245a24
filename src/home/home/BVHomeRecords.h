#pragma once

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One banner of the home carousel. Every field is the text of its JSON value ("" when missing).
struct BVHomeBannerModel {
    QString id;
    QString type;
    QString name;
    QString title;
    QString image;      // the picture's address
    QString url;        // what a tap opens
    QString content;
    QString createtime;
    QString updatetime;
    QString status;
    QString loginView;  // "1": a logged-out user signs in first

    BVHomeBannerModel() = default;
    explicit BVHomeBannerModel(const sys::JSON& json);
    friend bool operator==(const BVHomeBannerModel&, const BVHomeBannerModel&) = default;
};

// One announcement of the home strip and of the announcement list.
struct BVNoticeModel {
    QString id;
    QString channelId;
    QString modelId;
    QString isRead;
    QString title;
    QString flag;
    QString image;
    QString keywords;
    QString description;
    QString tags;
    QString weigh;
    QString views;
    QString comments;
    QString likes;
    QString dislikes;
    QString diyname;
    QString createtime;  // Unix seconds
    QString updatetime;
    QString publishtime;
    QString deletetime;
    QString status;

    BVNoticeModel() = default;
    explicit BVNoticeModel(const sys::JSON& json);
    friend bool operator==(const BVNoticeModel&, const BVNoticeModel&) = default;
};

// The route of an announcement's detail page, its id percent-encoded.
QString noticeDetailRoute(const QString& id);
// What a banner tap opens: the sign-in for a logged-out user when the banner asks for it, else its
// address through the guard for server addresses ("" for none).
QString bannerTapRoute(const BVHomeBannerModel& banner, bool loggedIn);
