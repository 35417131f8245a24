#pragma once

#include <QList>
#include <QUrl>

namespace sys {

// The app store's write-a-review page. There is no store on this platform: the page's address is
// recorded for tests and the console instead of opened.
class StoreReview {
public:
    // The review page of the app `appId` in the store ("itms-apps" scheme, "action=write-review").
    static QUrl writeReviewURL(const QString& appId);
    // Records the address; false for an invalid one.
    static bool open(const QUrl& url);
    static QList<QUrl> recordedURLs();
};

} // namespace sys
