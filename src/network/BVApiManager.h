#pragma once

#include "network/BVHttpSession.h"
#include "rx/Single.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BVAPI;
struct BVPageModel;
class QImage;
namespace sys { class JSON; }

// The app's one gateway to the REST API. Each request form returns a Single that sends the request
// when subscribed, delivers exactly one value or one error, and cancels the request when disposed
// before the answer. Success is decided by the HTTP status; the caller receives the envelope's
// `response`. Subscribe on the main thread.
//
//   BVApiManager::shared().requestJSON(BVEndpoint::protocolBasicInfo(id))
//       .map([](const sys::JSON& json) { return BVBasicInfo(json); })
//       .subscribe(onSuccess, onError);
class BVApiManager {
public:
    static BVApiManager& shared();

    rx::Single<sys::JSON> requestJSON(const BVAPI& api, bool retried = false);
    rx::Single<QList<sys::JSON>> requestList(const BVAPI& api, bool retried = false);
    rx::Single<BVPageModel> requestPage(const BVAPI& api, bool retried = false);
    // Uploads the image as JPEG (quality 0.8); delivers the `response` of a 2xx answer and an
    // error for every other outcome. Shows nothing to the user.
    rx::Single<sys::JSON> uploadImage(const QImage& image, bool retried = false);

    // What the base UI kit fills in: the toast overlay (style, text) and the opening of the login
    // route. Until then nothing is shown. A toast still waiting out its delay when another
    // presenter is set is dropped.
    using ToastPresenter = std::function<void(int style, const QString& text)>;
    using LoginPresenter = std::function<void()>;
    static void setToastPresenter(ToastPresenter presenter);
    static void setLoginPresenter(LoginPresenter presenter);

    // Where time-outs, back-offs, the toast delay and the login-route pause run (the main
    // scheduler unless a test hands in a virtual-time one), and the session's settings.
    void setScheduler(rx::SchedulerPtr scheduler);
    void setSettings(const BVHttpSession::Settings& settings);
    const BVHttpSession::Settings& settings() const;
    // True during the second after the login route was opened.
    bool isLoginPageOpening() const;
    // The case this manager treats apart by its name (its table sits in a layer above): the unread
    // count, whose 401 is quiet. The writes whose callers tell a lost answer themselves say so in
    // their rows (BVAPI::callerShowsLostAnswer).
    static QString quietUnauthorizedCase();

    ~BVApiManager();

private:
    BVApiManager();
    enum class Form { json, list, page, upload };
    struct Pending;
    rx::Single<sys::JSON> request(Form form, const BVAPI& api, bool retried);
    void send(const std::shared_ptr<Pending>& pending, bool retried);
    void handle(const std::shared_ptr<Pending>& pending, bool retried, const struct BVHttpResult& result);
    bool resendOnBackup(const std::shared_ptr<Pending>& pending, bool retried, const BVHttpResult& result, const QString& line);
    void handleUnauthorized(const std::shared_ptr<Pending>& pending, bool wait);
    void presentLogin();
    void resendAfterLogin();
    void failCancelledLogin();
    void handleResendResult(const std::shared_ptr<Pending>& pending, const BVHttpResult& result);
    void toast(int style, const QString& text);

    struct Private;
    std::unique_ptr<Private> d;
};
