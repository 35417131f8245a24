#include "network/BVHttpSession.h"

#include "network/BVAPI.h"
#include "network/BVBaseURLManager.h"
#include "network/BVNetworkError.h"
#include "network/BVOneShotBody.h"
#include "network/BVPlugin.h"
#include "rx/Observable.h"
#include "sys/Reachability.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <cmath>

namespace {

// The URL-loading code of a failure that produced no HTTP answer.
int transportCode(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError: return BVNetworkError::cannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    // A state change whose connection dropped: its body cannot be sent again, and must not be.
    case QNetworkReply::ContentReSendError: return BVNetworkError::connectionLost;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError: return BVNetworkError::cannotFindHost;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError: return BVNetworkError::timedOut;
    case QNetworkReply::OperationCanceledError: return BVNetworkError::cancelled;
    case QNetworkReply::SslHandshakeFailedError: return BVNetworkError::secureConnectionFailed;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError: return BVNetworkError::notConnected;
    default: return BVNetworkError::unknown;
    }
}

// Statuses the session tries again for read-only requests.
bool isRetryableStatus(int status) { return QSet<int>{408, 500, 502, 503, 504}.contains(status); }

struct Built {
    QNetworkRequest request;
    QByteArray body;
    QByteArray contentType;
};

std::expected<Built, QString> build(const BVAPI& api, const QUrl& base) {
    Built b;
    b.request = QNetworkRequest(base.resolved(QUrl(api.path())));
    for (const auto& [name, value] : api.headers()) b.request.setRawHeader(name, value);
    switch (api.task()) {
    case BVAPI::Task::plain: break;
    case BVAPI::Task::json: {
        auto body = api.body();
        if (!body) return std::unexpected(body.error());
        b.body = QJsonDocument(*body).toJson(QJsonDocument::Compact);
        break;
    }
    case BVAPI::Task::upload: {
        // One part named "file", a fresh random name, labelled as PNG whatever the bytes are: the
        // server tells the picture's type from its bytes.
        const QByteArray data = api.uploadData();
        const QByteArray boundary = "bv-" + QUuid::createUuid().toByteArray(QUuid::Id128);
        const QByteArray name = QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper() + ".png";
        b.body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + name
                 + "\"\r\nContent-Type: image/png\r\n\r\n" + data + "\r\n--" + boundary + "--\r\n";
        b.request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
        break;
    }
    }
    return b;
}

} // namespace

struct BVHttpSession::Attempt {
    BVAPI api;
    Completion completion;
    int retriesLeft = 0;
    int retriesDone = 0;
    int urlIndex = 0;
    QPointer<QNetworkReply> reply;
    QMetaObject::Connection replyFinished;
    rx::Disposable timer;
    rx::Disposable networkWait;  // while the device has no network
    bool done = false;
    std::vector<std::shared_ptr<BVPlugin>> plugins;  // the session's, told of a request given up

    // Lets go of the reply still running, if any: deleting it cancels the request. Aborting it
    // instead would race a failure Qt may have queued for it already, and Qt would report both.
    void releaseReply() {
        QObject::disconnect(replyFinished);
        if (QNetworkReply* running = reply) running->deleteLater();
        reply = nullptr;
    }
};

BVHttpSession::BVHttpSession(rx::SchedulerPtr scheduler, Settings settings)
    : m_scheduler(std::move(scheduler)), m_settings(settings) {}

BVHttpSession::~BVHttpSession() = default;

QNetworkAccessManager* BVHttpSession::manager() {
    if (!m_manager) m_manager = std::make_unique<QNetworkAccessManager>();
    return m_manager.get();
}

rx::Disposable BVHttpSession::send(const BVAPI& api, Completion completion) {
    auto attempt = std::make_shared<Attempt>(Attempt{api, std::move(completion)});
    attempt->retriesLeft = m_settings.retryLimit;
    attempt->plugins = m_plugins;
    start(attempt);
    return rx::Disposable::create([attempt] {
        if (!attempt->done)
            for (const auto& plugin : attempt->plugins) plugin->didCancel(attempt->api);
        attempt->done = true;
        attempt->timer.dispose();
        attempt->networkWait.dispose();
        attempt->releaseReply();
    });
}

void BVHttpSession::start(const std::shared_ptr<Attempt>& attempt) {
    if (attempt->done) return;
    BVBaseURLManager& urls = BVBaseURLManager::shared();
    attempt->urlIndex = urls.currentIndex();
    if (!sys::Reachability::shared().path().satisfied) {
        waitForNetwork(attempt);
        return;
    }
    auto built = build(attempt->api, urls.currentURL());
    if (!built) {
        // Not a transport failure: the request could not be made from its values.
        finish(attempt, {0, {}, rx::Error{QStringLiteral("request"), BVNetworkError::unknown, built.error(), {}}, attempt->urlIndex});
        return;
    }
    for (const auto& plugin : m_plugins) plugin->willSend(attempt->api, built->request, built->body);

    QNetworkRequest request = built->request;
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = nullptr;
    if (attempt->api.isReadOnly()) {
        reply = manager()->sendCustomRequest(request, attempt->api.method(), built->body);
    } else {
        // A body that cannot be rewound keeps the client from sending a state change twice.
        auto* body = new BVOneShotBody(built->body);
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, built->body.size());
        reply = manager()->sendCustomRequest(request, attempt->api.method(), body);
        body->setParent(reply);
    }
    attempt->reply = reply;
    std::weak_ptr<Attempt> weak = attempt;
    attempt->timer = m_scheduler->scheduleAfter(m_settings.timeout, [this, weak] {
        const auto a = weak.lock();
        if (!a || !a->reply) return;
        a->releaseReply();
        conclude(a, {0, {}, BVNetworkError::transport(BVNetworkError::timedOut, QStringLiteral("The request timed out.")), a->urlIndex});
    });
    attempt->replyFinished = QObject::connect(reply, &QNetworkReply::finished, reply, [this, attempt, reply] {
        attempt->timer.dispose();
        attempt->reply = nullptr;
        reply->deleteLater();
        if (attempt->done) return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        BVHttpResult result;
        result.urlIndex = attempt->urlIndex;
        if (status.isValid()) {
            result.status = status.toInt();
            result.body = reply->readAll();
        } else {
            result.failure = BVNetworkError::transport(transportCode(reply->error()), reply->errorString());
        }
        conclude(attempt, std::move(result));
    });
}

// A request made while the device is offline goes out once the network is back, and fails as not
// connected when it stays away for the time-out; nothing was sent, so nothing is tried again here.
void BVHttpSession::waitForNetwork(const std::shared_ptr<Attempt>& attempt) {
    std::weak_ptr<Attempt> weak = attempt;
    attempt->timer = m_scheduler->scheduleAfter(m_settings.timeout, [this, weak] {
        const auto a = weak.lock();
        if (!a || a->done) return;
        a->networkWait.dispose();
        finish(a, {0, {}, BVNetworkError::transport(BVNetworkError::notConnected, QStringLiteral("The Internet connection appears to be offline.")),
                   a->urlIndex});
    });
    attempt->networkWait = sys::Reachability::shared()
                               .pathUpdates()
                               .filter([](const sys::Reachability::Path& path) { return path.satisfied; })
                               .take(1)
                               .subscribe([this, weak](const sys::Reachability::Path&) {
                                   const auto a = weak.lock();
                                   if (!a || a->done) return;
                                   a->timer.dispose();
                                   start(a);
                               });
}

void BVHttpSession::conclude(const std::shared_ptr<Attempt>& attempt, BVHttpResult result) {
    // Only reads are tried again, or failures that provably never reached the server.
    const bool retryable = result.failure ? BVNetworkError::isConnectivityError(*result.failure)
                                                && (attempt->api.isReadOnly() || BVNetworkError::neverReachedServer(*result.failure))
                                          : attempt->api.isReadOnly() && isRetryableStatus(result.status);
    if (retryable && attempt->retriesLeft > 0) {
        --attempt->retriesLeft;
        const auto delay = std::chrono::duration_cast<rx::Duration>(m_settings.backoffScale * std::pow(2.0, attempt->retriesDone++));
        std::weak_ptr<Attempt> again = attempt;
        attempt->timer = m_scheduler->scheduleAfter(delay, [this, again] {
            if (auto a = again.lock()) start(a);
        });
        return;
    }
    finish(attempt, std::move(result));
}

void BVHttpSession::finish(const std::shared_ptr<Attempt>& attempt, BVHttpResult result) {
    if (attempt->done) return;
    attempt->done = true;
    for (const auto& plugin : m_plugins) plugin->didReceive(attempt->api, result);
    attempt->completion(result);
}
