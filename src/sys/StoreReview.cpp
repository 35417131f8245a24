/*
 * Builds the review address, and logs and records each accepted one in a process-wide list that
 * tests read back.
 */
#include "sys/StoreReview.h"

#include "sys/Recording.h"

#include <QDebug>

namespace sys {

namespace {

Recording<QUrl>& storeReviewRecording() {
    static Recording<QUrl> recording;
    return recording;
}

} // namespace

QUrl StoreReview::writeReviewURL(const QString& appId) {
    QUrl url;
    url.setScheme(QStringLiteral("itms-apps"));
    url.setHost(QStringLiteral("apps.store"));
    url.setPath(QStringLiteral("/app/id") + appId);
    url.setQuery(QStringLiteral("action=write-review"));
    return url;
}

bool StoreReview::open(const QUrl& url) {
    // A refused address is neither logged nor recorded.
    if (!url.isValid() || url.isEmpty()) return false;
    qInfo().noquote() << QStringLiteral("store review page:") << url.toString();
    storeReviewRecording().append(url);
    return true;
}

QList<QUrl> StoreReview::recordedURLs() { return storeReviewRecording().items(); }

} // namespace sys
