#include "shell/services/BVPushGatewayClient.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "shell/palette/ShellPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVConsole.h"
#include "rx/Observable.h"
#include "shell/services/BVPushNotificationManager.h"
#include "sys/BVOutsideServices.h"
#include "sys/Dispatch.h"
#include "foundation/palette/TextColors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {

// The banner's corner radius, its text's insets from its top and bottom and from its sides, the gap between
// title and text, its inset from the window's sides, and how far its top stands above the navigation bar's bottom.
constexpr double kPushBannerCornerRadius = 14;
constexpr double kPushBannerPaddingY = 10;
constexpr double kPushBannerPaddingX = 14;
constexpr double kPushBannerLineGap = 4;
constexpr double kPushBannerSideInset = 8;
constexpr double kPushBannerRaise = 36;

// The banner of a push shown in front: title and text on a card under the status bar; a tap opens
// the push's route, and it goes by itself after five seconds.
class PushBanner : public kit::Button {
public:
    explicit PushBanner(const QVariantMap& payload) {
        setBackgroundColor(GlobalPicker::pushBannerBackground());
        setCornerRadius(kPushBannerCornerRadius);
        setClipsToBounds(true);
        auto* title = new kit::Label(payload.value(QStringLiteral("title")).toString());
        title->setFont(appFont(14, kit::FontWeight::Semibold));
        title->setTextColor(GlobalPicker::textOnAccent());
        auto* body = new kit::Label(payload.value(QStringLiteral("body")).toString());
        body->setFont(appFont(13));
        body->setTextColor(GlobalPicker::pushBannerBody());
        body->setNumberOfLines(2);
        for (kit::Label* l : {title, body}) {
            l->setUserInteractionEnabled(false);
            addSubview(l);
        }
        title->makeConstraints([](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(kPushBannerPaddingY);
            make.leading().equalToSuperview().offset(kPushBannerPaddingX);
            make.trailing().equalToSuperview().offset(-kPushBannerPaddingX);
        });
        body->makeConstraints([title](kit::ConstraintMaker& make) {
            make.top().equalTo(title->anchors().bottom()).offset(kPushBannerLineGap);
            make.leading().equalToSuperview().offset(kPushBannerPaddingX);
            make.trailing().equalToSuperview().offset(-kPushBannerPaddingX);
            make.bottom().equalToSuperview().offset(-kPushBannerPaddingY);
        });
        setObjectName(QStringLiteral("pushBanner"));
        tap().subscribe([this, payload](const rx::Unit&) {
                 deleteLater();
                 BVPushNotificationManager::didTap(payload);
             })
            .disposed(objectDisposeBag(this));
    }
};

} // namespace

void presentPushInFront(const QVariantMap& payload) {
    const int options = BVPushNotificationManager::willPresent(payload);
    if (!(options & 4)) return;  // no alert asked for
    kit::Window* window = kit::Window::keyWindow();
    if (!window) return;
    auto* banner = new PushBanner(payload);
    window->addSubview(banner);
    banner->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() - kPushBannerRaise);
        make.leading().equalToSuperview().offset(kPushBannerSideInset);
        make.trailing().equalToSuperview().offset(-kPushBannerSideInset);
    });
    banner->raise();
    QPointer<kit::View> guard(banner);
    sys::Dispatch::mainAfter(5000, [guard] {
        if (guard) guard->deleteLater();
    });
}

BVPushGatewayClient& BVPushGatewayClient::shared() {
    static auto* client = new BVPushGatewayClient;
    return *client;
}

BVPushGatewayClient::BVPushGatewayClient(QObject* parent)
    : QObject(parent), deliver(presentPushInFront), m_network(new QNetworkAccessManager(this)), m_timer(new QTimer(this)) {
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, [this] { pollOnce(); });
}

BVPushGatewayClient::~BVPushGatewayClient() = default;

void BVPushGatewayClient::configureFromArguments(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--push-gateway"));
    if (at >= 0 && at + 1 < arguments.size()) start(QUrl(arguments.at(at + 1)));
}

void BVPushGatewayClient::start(const QUrl& gateway) {
    m_gateway = gateway;
    if (!gateway.isValid() || gateway.isEmpty()) {
        m_timer->stop();
        return;
    }
    BVConsole::print(QStringLiteral("push client: registered as ") + BVOutsideServices::shared().pushRegistrationID());
    m_timer->start();
}

bool BVPushGatewayClient::isRunning() const { return m_timer->isActive(); }

void BVPushGatewayClient::pollOnce(std::function<void()> done) {
    if (m_inFlight || !m_gateway.isValid() || m_gateway.isEmpty()) {
        if (done) done();
        return;
    }
    m_inFlight = true;
    QNetworkRequest request(m_gateway.resolved(QUrl(QStringLiteral("pending"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject body{{QStringLiteral("registration"), BVOutsideServices::shared().pushRegistrationID()}};
    QNetworkReply* reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // A gateway that takes the poll and then says nothing fails it after the requests' own
    // time-out, so that the next tick asks again; deleting the reply cancels it.
    const rx::Disposable giveUp = sys::Dispatch::mainAfter(BVApiManager::shared().settings().timeout,
                                                           [self = QPointer(this), silent = QPointer(reply), done] {
        if (!self || !silent) return;
        QObject::disconnect(silent, nullptr, self, nullptr);
        silent->deleteLater();
        self->m_inFlight = false;
        if (done) done();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, done, giveUp] {
        giveUp.dispose();
        m_inFlight = false;
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError) {
            const QJsonArray pushes = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("response")).toArray();
            for (const QJsonValue& push : pushes)
                if (deliver) deliver(push.toObject().toVariantMap());
        }
        if (done) done();
    });
}

#include "moc_BVPushGatewayClient.cpp"
