#pragma once

#include <QString>
#include <QStringList>

namespace sys { class JSON; }

// One suggestion the user sent, with the service team's reply once there is one (`reply`, empty
// until then). `isOn` is the list's own state: the entry is shown expanded; false after decoding.
struct BVFeedbackHistoryModel {
    QString id;
    QString userid;
    QString ip;
    QString title;
    QString content;
    QStringList images;  // "images" split at every ",", empty pieces dropped
    QString addtime;     // Unix seconds as text
    QString isRead;
    QString reply;
    QString replyTime;
    QString replyUsername;
    QString replyAdmin;
    bool isOn = false;

    BVFeedbackHistoryModel() = default;
    explicit BVFeedbackHistoryModel(const sys::JSON& json);
};
