/*
 * Holds the latest network path in one subject that replays its value to new subscribers; the
 * connection kind is derived from it on each read, not stored. Construction takes a first platform
 * reading, and startNotifier feeds in later ones through setPath, the entry hand-set states use
 * too.
 */
#include "sys/Reachability.h"

#include "rx/BehaviorSubject.h"

#include <QNetworkInformation>

namespace sys {

namespace {

using Path = Reachability::Path;

// Without network information, or with an unknown state, the device counts as connected.
Path readPlatform() {
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return {true, false, false};
    // Only Disconnected gives the all-false path; Local and Site, which stop short of the
    // internet, still count as satisfied.
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected) return {};
    const auto medium = info->transportMedium();
    return {true, medium == QNetworkInformation::TransportMedium::WiFi,
            medium == QNetworkInformation::TransportMedium::Cellular};
}

} // namespace

struct Reachability::Private {
    rx::BehaviorSubject<Path> subject{Path{true, false, false}};
    bool following = false;
};

Reachability& Reachability::shared() {
    static Reachability instance;
    return instance;
}

Reachability::Reachability() : d(std::make_unique<Private>()) {
    // instance() is null until a backend is loaded; if loading fails, the subject keeps its
    // initial connected path.
    if (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend()) d->subject.onNext(readPlatform());
}

Reachability::~Reachability() = default;

Reachability::Path Reachability::path() const { return d->subject.value(); }

rx::Observable<Reachability::Path> Reachability::pathUpdates() const { return d->subject.asObservable(); }

Reachability::Connection Reachability::connectionOf(const Path& path) {
    if (!path.satisfied) return Connection::Unavailable;
    // Wi-Fi wins when both flags are set, and a wired path {true, false, false} also gives WiFi.
    return path.usesCellular && !path.usesWifi ? Connection::Cellular : Connection::WiFi;
}

rx::Observable<Reachability::Connection> Reachability::connectionChanges() const {
    return pathUpdates().map([](const Path& p) { return connectionOf(p); }).distinctUntilChanged();
}

bool Reachability::startNotifier() {
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return false;
    // A repeated call must not connect the signals twice, or each change would be delivered twice.
    if (!d->following) {
        d->following = true;
        const auto update = [this] { setPath(readPlatform()); };
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, update);
        QObject::connect(info, &QNetworkInformation::transportMediumChanged, info, update);
    }
    return true;
}

void Reachability::setPath(const Path& path) { d->subject.onNext(path); }

void Reachability::setConnection(Connection connection) {
    // Indexed by the enum's value, so the rows must keep Connection's order: Cellular is 2, giving
    // {true, false, true}.
    static constexpr Path paths[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    if (connection != this->connection()) setPath(paths[int(connection)]);
}

} // namespace sys
