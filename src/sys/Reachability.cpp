#include "sys/Reachability.h"

#include "rx/BehaviorRelay.h"

#include <QNetworkInformation>

namespace sys {

namespace {

Reachability::Connection readPlatform() {
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return Reachability::Connection::WiFi;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
        return Reachability::Connection::Unavailable;
    case QNetworkInformation::Reachability::Unknown:
        return Reachability::Connection::WiFi;
    default:
        return info->transportMedium() == QNetworkInformation::TransportMedium::Cellular
                   ? Reachability::Connection::Cellular
                   : Reachability::Connection::WiFi;
    }
}

} // namespace

struct Reachability::Impl {
    rx::BehaviorRelay<Connection> relay{Connection::WiFi};
    bool following = false;
};

Reachability& Reachability::shared() {
    static Reachability instance;
    return instance;
}

Reachability::Reachability() : d(std::make_unique<Impl>()) {
    if (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend())
        d->relay.accept(readPlatform());
}

Reachability::~Reachability() = default;

Reachability::Connection Reachability::connection() const { return d->relay.value(); }

rx::Observable<Reachability::Connection> Reachability::connectionChanges() const {
    return d->relay.asObservable().distinctUntilChanged();
}

bool Reachability::startNotifier() {
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return false;
    if (!d->following) {
        d->following = true;
        const auto update = [this] { setConnection(readPlatform()); };
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, update);
        QObject::connect(info, &QNetworkInformation::transportMediumChanged, info, update);
    }
    return true;
}

void Reachability::setConnection(Connection connection) {
    if (connection != d->relay.value()) d->relay.accept(connection);
}

} // namespace sys
