#pragma once

#include "network/BVRequestService.h"
#include "rx/Error.h"
#include "rx/Fwd.h"
#include "rx/Time.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <variant>

// The fake names requests and their answers by declaration only: a test that reads a request
// (`sent`) or writes an answer as the app's JSON reader includes network/BVAPI.h or sys/JSON.h itself.
class BVAPI;
struct BVAPIEndpoint;
namespace sys {
class JSON;
}

namespace bvtest {

// An endpoint as a test names it: by its case (BVCase::name, a BVAPI::Case), or by its path,
// which several cases may share.
struct Endpoint {
    Endpoint(const BVAPIEndpoint* kind) : key(kind) {}  // NOLINT: implicit on purpose
    Endpoint(const QString& path) : key(path) {}       // NOLINT
    Endpoint(const char* path) : key(QString::fromUtf8(path)) {}  // NOLINT
    bool matches(const BVAPI& api) const;
    friend bool operator<(const Endpoint& a, const Endpoint& b) { return a.key < b.key; }

    std::variant<const BVAPIEndpoint*, QString> key;
};

// The JSON of an answer as a test writes it: Qt's JSON values, or a sys::JSON. A default one does
// not exist, as a default sys::JSON.
class Answer {
public:
    Answer() = default;
    Answer(const QJsonValue& value) : m_value(value) {}     // NOLINT: implicit on purpose
    Answer(const QJsonObject& object) : m_value(object) {}  // NOLINT
    Answer(const QJsonArray& array) : m_value(array) {}     // NOLINT
    Answer(const sys::JSON& json);                          // NOLINT
    const QJsonValue& value() const { return m_value; }

private:
    QJsonValue m_value = QJsonValue(QJsonValue::Undefined);
};

// The REST client in memory, answering at once (or `delay` later in the time of `scheduler`, when
// one is set). A request is answered by the first that has something for it: `respond`, a held
// endpoint (when the test releases it), a failing one, an answered one; any other gets `unanswered`.
// An endpoint's case goes before its path. Every request is logged in `sent` when it is made.
class FakeRequests final : public BVRequestService {
public:
    FakeRequests();
    ~FakeRequests() override;
    FakeRequests(const FakeRequests&) = delete;
    FakeRequests& operator=(const FakeRequests&) = delete;

    std::map<Endpoint, Answer> answers;
    std::map<Endpoint, rx::Error> failures;
    Answer unanswered{QJsonValue()};
    // Answers what it knows; std::nullopt leaves the request to the rest.
    std::function<std::optional<rx::Single<sys::JSON>>(const BVAPI&)> respond;
    rx::SchedulerPtr scheduler;
    rx::Duration delay{0};
    QList<BVAPI> sent;

    static rx::Error refusal() { return rx::Error{QStringLiteral("test"), 400, QStringLiteral("refused"), {}}; }
    void fail(const Endpoint& endpoint, const rx::Error& error = refusal()) { failures.insert_or_assign(endpoint, error); }
    // Requests to the endpoint wait until release(), which answers every one of them.
    void hold(const Endpoint& endpoint);
    void release(const Endpoint& endpoint, const Answer& json);
    // Lets later requests to the endpoint through; those waiting wait until the returned call answers them.
    std::function<void(const Answer&)> stopHolding(const Endpoint& endpoint);
    bool isHeld(const Endpoint& endpoint) const { return m_held.contains(endpoint); }

    int count(const Endpoint& endpoint) const;
    QList<const BVAPIEndpoint*> kinds() const;
    QStringList paths() const;
    // The body of the last request to the endpoint (empty when there was none).
    QJsonObject lastBody(const Endpoint& endpoint) const;
    // Every request as "path body", the body in compact JSON.
    QStringList lines() const;

    rx::Single<sys::JSON> requestJSON(const BVAPI& api) override;
    rx::Single<QList<sys::JSON>> requestList(const BVAPI& api) override;
    rx::Single<BVPageModel> requestPage(const BVAPI& api) override;

private:
    rx::Single<sys::JSON> answer(const BVAPI& api);
    template <class Map> static auto find(Map& map, const BVAPI& api);
    std::map<Endpoint, std::shared_ptr<rx::PublishSubject<sys::JSON>>> m_held;
};

} // namespace bvtest
