#include "network/BVApiManager.h"

#include "kit/image/ImageLoader.h"
#include "network/BVAPI.h"
#include "network/BVAPISession.h"
#include "network/BVBaseModel.h"
#include "network/BVBaseURLManager.h"
#include "network/BVConsole.h"
#include "network/BVFailoverPlugin.h"
#include "network/BVHttpResult.h"
#include "network/BVLoggerPlugin.h"
#include "network/BVNetworkEndpoints.h"
#include "network/BVNetworkError.h"
#include "network/BVPageModel.h"
#include "network/BVRequestErrorText.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "rx/MainScheduler.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QBuffer>
#include <QImage>
#include <QSet>
#include <atomic>
#include <expected>

namespace {

BVApiManager::ToastPresenter& toastPresenter() {
    static BVApiManager::ToastPresenter presenter;
    return presenter;
}

// Counts the presenters set: a toast still waiting out its delay when another presenter is set is
// dropped rather than handed to a presenter that did not see its request.
std::atomic<int>& toastPresenterGeneration() {
    static std::atomic<int> generation = 0;
    return generation;
}

BVApiManager::LoginPresenter& loginPresenter() {
    static BVApiManager::LoginPresenter presenter;
    return presenter;
}

// The app's own server serves a user's uploaded pictures only to that user's session: a picture
// from the origin of a base URL is fetched with the session token.
QList<std::pair<QByteArray, QByteArray>> sessionHeadersFor(const QUrl& address) {
    const QString token = BVAPISession::token();
    if (token.isEmpty()) return {};
    for (const QString& base : BVBaseURLManager::shared().baseURLs()) {
        const QUrl url(base);
        if (url.scheme() == address.scheme() && url.host() == address.host() && url.port(0) == address.port(0))
            return {{"token", token.toUtf8()}};
    }
    return {};
}

rx::Error parseError() { return BVNetworkError::make(-1, sys::localized(QStringLiteral("解析错误"))); }

// The envelope of an answer that arrived; a body that is not JSON is an error of its own.
std::expected<BVBaseModel, rx::Error> decodeEnvelope(const QByteArray& body) {
    const auto json = sys::JSON::tryParse(body);
    if (!json) return std::unexpected(parseError());
    return BVBaseModel(*json);
}

rx::Error statusError(int status) {
    return BVNetworkError::make(status, sys::localized(QStringLiteral("请求失败，状态码: ")) + QString::number(status));
}

} // namespace

// One caller's request, from subscription to its one outcome.
struct BVApiManager::Pending {
    Form form;
    BVAPI api;
    rx::SingleObserver<sys::JSON> sink;
    rx::SerialDisposable current;
    bool finished = false;
    QImage image;

    void succeed(const sys::JSON& value) {
        if (finished) return;
        finished = true;
        sink.onSuccess(value);
    }
    void fail(const rx::Error& error) {
        if (finished) return;
        finished = true;
        sink.onError(error);
    }
};

struct BVApiManager::Private {
    rx::SchedulerPtr scheduler = rx::MainScheduler::instance();
    BVHttpSession session{scheduler, {}};
    bool loginPageOpening = false;
    QList<std::shared_ptr<Pending>> waiting;  // held back by a 401 until a login or its cancellation
    sys::NotificationCenter::ObserverId loginObserver = 0;
    sys::NotificationCenter::ObserverId cancelObserver = 0;
    sys::NotificationCenter::ObserverId signOutObserver = 0;
};

QString BVApiManager::quietUnauthorizedCase() { return QStringLiteral("messageCount"); }

BVApiManager& BVApiManager::shared() {
    static BVApiManager manager;
    return manager;
}

BVApiManager::BVApiManager() : d(std::make_unique<Private>()) {
    kit::ImageLoader::shared().setRequestHeaders(sessionHeadersFor);
    // Pictures wait for a silent server as long as the app's requests do.
    kit::ImageLoader::shared().setStallTimeout(d->session.settings().timeout);
    d->session.addPlugin(std::make_shared<BVLoggerPlugin>());
    d->session.addPlugin(std::make_shared<BVFailoverPlugin>());
    auto& center = sys::NotificationCenter::defaultCenter();
    d->loginObserver = center.addObserver(BVNotificationName::loginSuccess, [this](const sys::Notification&) { resendAfterLogin(); });
    d->cancelObserver = center.addObserver(BVNotificationName::cancelLogin, [this](const sys::Notification&) { failCancelledLogin(); });
    // The user's own pictures leave with the session.
    d->signOutObserver = center.addObserver(BVNotificationName::signOut, [](const sys::Notification&) {
        kit::ImageLoader::shared().forgetSessionPictures();
    });
}

BVApiManager::~BVApiManager() = default;

void BVApiManager::setToastPresenter(ToastPresenter presenter) {
    toastPresenter() = std::move(presenter);
    ++toastPresenterGeneration();
}
void BVApiManager::setLoginPresenter(LoginPresenter presenter) { loginPresenter() = std::move(presenter); }

void BVApiManager::setScheduler(rx::SchedulerPtr scheduler) {
    // The login route's pause ends on the clock it began on; a clock handed over may never run that
    // end (a test's virtual clock ends with the test), so the pause ends here.
    d->loginPageOpening = false;
    d->scheduler = scheduler ? scheduler : rx::MainScheduler::instance();
    d->session.setScheduler(d->scheduler);
}

void BVApiManager::setSettings(const BVHttpSession::Settings& settings) {
    d->session.setSettings(settings);
    kit::ImageLoader::shared().setStallTimeout(settings.timeout);
}
const BVHttpSession::Settings& BVApiManager::settings() const { return d->session.settings(); }
bool BVApiManager::isLoginPageOpening() const { return d->loginPageOpening; }

rx::Single<sys::JSON> BVApiManager::requestJSON(const BVAPI& api, bool retried) { return request(Form::json, api, retried); }

rx::Single<QList<sys::JSON>> BVApiManager::requestList(const BVAPI& api, bool retried) {
    return request(Form::list, api, retried).map([](const sys::JSON& response) { return response.arrayValue(); });
}

rx::Single<BVPageModel> BVApiManager::requestPage(const BVAPI& api, bool retried) {
    return request(Form::page, api, retried).map([](const sys::JSON& response) { return BVPageModel(response); });
}

rx::Single<sys::JSON> BVApiManager::uploadImage(const QImage& image, bool retried) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Refused before anything is sent: an image without pixels has nothing to upload.
    if (image.isNull() || !image.save(&buffer, "JPEG", 80))
        return rx::Single<sys::JSON>::error(BVNetworkError::make(-1, sys::localized(QStringLiteral("图片无法编码"))));
    return request(Form::upload, BVEndpoint::uploadFile(jpeg), retried);
}

rx::Single<sys::JSON> BVApiManager::request(Form form, const BVAPI& api, bool retried) {
    return rx::Single<sys::JSON>::create([this, form, api, retried](rx::SingleObserver<sys::JSON> sink) {
        auto pending = std::make_shared<Pending>(Pending{form, api, std::move(sink)});
        send(pending, retried);
        return rx::Disposable::create([this, pending] {
            pending->finished = true;  // a request held back by a 401 is dropped, never sent later
            pending->current.dispose();
            d->waiting.removeAll(pending);
        });
    });
}

void BVApiManager::send(const std::shared_ptr<Pending>& pending, bool retried) {
    std::weak_ptr<Pending> weak = pending;
    pending->current.set(d->session.send(pending->api, [this, weak, retried](const BVHttpResult& result) {
        if (auto p = weak.lock(); p && !p->finished) handle(p, retried, result);
    }));
}

// The second attempt on the next base URL: only for reads, or when the first attempt provably
// never reached a server, and only when the first went to a URL that has a next one.
bool BVApiManager::resendOnBackup(const std::shared_ptr<Pending>& pending, bool retried, const BVHttpResult& result, const QString& line) {
    BVBaseURLManager& urls = BVBaseURLManager::shared();
    const bool allowed = pending->api.isReadOnly() || (result.failure && BVNetworkError::neverReachedServer(*result.failure));
    if (retried || !allowed || result.urlIndex >= urls.baseURLs().size() - 1) return false;
    if (urls.currentIndex() == result.urlIndex) urls.switchToNextIfAvailable();
    BVConsole::print(line);
    send(pending, true);
    return true;
}

void BVApiManager::handle(const std::shared_ptr<Pending>& p, bool retried, const BVHttpResult& result) {
    const bool upload = p->form == Form::upload;
    if (result.failure) {
        const rx::Error& failure = *result.failure;
        if (BVNetworkError::isConnectivityError(failure)
            && resendOnBackup(p, retried, result,
                              upload ? QStringLiteral("⚠️ 上传图片时网络连接错误，切换到备用 baseURL 并重试")
                                     : QStringLiteral("⚠️ 网络连接错误，切换到备用 baseURL 并重试")))
            return;
        // A money-path write whose answer was lost: its caller's own notice is the one message.
        const bool callerShows = p->api.callerShowsLostAnswer() && BVNetworkError::answerLost(failure);
        if (!upload && !callerShows)
            if (const auto text = requestErrorMessage(failure)) toast(3, *text);
        p->fail(failure);
        return;
    }
    const auto envelope = decodeEnvelope(result.body);
    if (!envelope) return p->fail(envelope.error());
    const bool success = p->form == Form::page ? result.status == 200 : result.status >= 200 && result.status <= 299;
    if (success) {
        p->succeed(envelope->response);
        return;
    }
    if (upload) {
        // Every other answer is an error; a state change is never sent again on its own.
        p->fail(BVNetworkError::make(result.status, envelope->message));
        return;
    }
    if (result.status == 401) {
        if (p->form == Form::json && p->api.caseName() == BVApiManager::quietUnauthorizedCase()) {
            BVConsole::print(QStringLiteral("无需重新登录,拉起登录页面"));
            p->fail(BVNetworkError::make(401, envelope->message));
            return;
        }
        BVConsole::print(QStringLiteral("重新登录,拉起登录页面"));
        if (!p->api.isReadOnly()) {
            // A state change is never sent again on its own: after signing in the user confirms
            // it anew.
            const QString text = sys::localized(QStringLiteral("登录已失效，请重新登录后再确认"));
            handleUnauthorized(p, false);
            toast(3, text);
            p->fail(BVNetworkError::make(401, text));
            return;
        }
        handleUnauthorized(p, true);
        return;
    }
    if (result.status >= 500 && result.status <= 599
        && resendOnBackup(p, retried, result, QStringLiteral("⚠️ 服务器错误，切换到备用 baseURL 并重试")))
        return;
    toast(1, envelope->message);
    p->fail(BVNetworkError::make(result.status, envelope->message));
}

void BVApiManager::handleUnauthorized(const std::shared_ptr<Pending>& p, bool wait) {
    if (p->form == Form::json) BVAPISession::clearToken();
    presentLogin();
    if (wait) d->waiting.append(p);
}

void BVApiManager::presentLogin() {
    if (!d->loginPageOpening) {
        d->loginPageOpening = true;
        if (loginPresenter()) loginPresenter()();
    }
    d->scheduler->scheduleAfter(std::chrono::seconds(1), [this] { d->loginPageOpening = false; });
}

void BVApiManager::resendAfterLogin() {
    const auto waiting = std::exchange(d->waiting, {});
    for (const auto& p : waiting) {
        if (p->finished) continue;
        if (p->form != Form::page) d->loginPageOpening = false;
        std::weak_ptr<Pending> weak = p;
        p->current.set(d->session.send(p->api, [this, weak](const BVHttpResult& result) {
            if (auto pending = weak.lock(); pending && !pending->finished) handleResendResult(pending, result);
        }));
    }
}

void BVApiManager::failCancelledLogin() {
    const auto waiting = std::exchange(d->waiting, {});
    for (const auto& p : waiting) {
        d->loginPageOpening = false;
        p->fail(BVNetworkError::make(-1, sys::localized(QStringLiteral("取消登录"))));
    }
}

void BVApiManager::handleResendResult(const std::shared_ptr<Pending>& p, const BVHttpResult& result) {
    if (result.failure) {
        p->fail(*result.failure);
        return;
    }
    const auto envelope = decodeEnvelope(result.body);
    if (!envelope) return p->fail(envelope.error());
    if (result.status >= 200 && result.status <= 299) {
        p->succeed(envelope->response);
        return;
    }
    if (result.status == 401) {
        p->fail(statusError(401));
        // The caller has had its outcome: the login opens again, but this request is not kept.
        if (p->form != Form::page) handleUnauthorized(p, false);
        return;
    }
    p->fail(p->form == Form::json ? BVNetworkError::make(result.status, envelope->message) : statusError(result.status));
}

void BVApiManager::toast(int style, const QString& text) {
    d->scheduler->scheduleAfter(std::chrono::milliseconds(100), [style, text, generation = toastPresenterGeneration().load()] {
        if (generation == toastPresenterGeneration() && toastPresenter()) toastPresenter()(style, text);
    });
}
