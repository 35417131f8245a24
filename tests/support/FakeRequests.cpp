#include "support/FakeRequests.h"

#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

#include <QJsonDocument>

namespace bvtest {

Answer::Answer(const sys::JSON& json) : m_value(json.value()) {}

FakeRequests::FakeRequests() = default;
FakeRequests::~FakeRequests() = default;

bool Endpoint::matches(const BVAPI& api) const {
    if (const auto* kind = std::get_if<BVAPI::Case>(&key)) return *kind == api.kind();
    return std::get<QString>(key) == api.path();
}

template <class Map>
auto FakeRequests::find(Map& map, const BVAPI& api) {
    auto found = map.find(Endpoint(api.kind()));
    return found != map.end() ? found : map.find(Endpoint(api.path()));
}

void FakeRequests::hold(const Endpoint& endpoint) {
    m_held.insert_or_assign(endpoint, std::make_shared<rx::PublishSubject<sys::JSON>>());
}

void FakeRequests::release(const Endpoint& endpoint, const Answer& json) {
    const auto found = m_held.find(endpoint);
    if (found == m_held.end()) return;
    const std::shared_ptr<rx::PublishSubject<sys::JSON>> subject = found->second;
    m_held.erase(found);
    subject->onNext(sys::JSON(json.value()));
    subject->onCompleted();
}

std::function<void(const Answer&)> FakeRequests::stopHolding(const Endpoint& endpoint) {
    const auto found = m_held.find(endpoint);
    if (found == m_held.end()) return [](const Answer&) {};
    const std::shared_ptr<rx::PublishSubject<sys::JSON>> subject = found->second;
    m_held.erase(found);
    return [subject](const Answer& json) {
        subject->onNext(sys::JSON(json.value()));
        subject->onCompleted();
    };
}

int FakeRequests::count(const Endpoint& endpoint) const {
    return int(std::count_if(sent.begin(), sent.end(), [&](const BVAPI& api) { return endpoint.matches(api); }));
}

QList<const BVAPIEndpoint*> FakeRequests::kinds() const {
    QList<const BVAPIEndpoint*> out;
    for (const BVAPI& api : sent) out.append(api.kind());
    return out;
}

QStringList FakeRequests::paths() const {
    QStringList out;
    for (const BVAPI& api : sent) out.append(api.path());
    return out;
}

QJsonObject FakeRequests::lastBody(const Endpoint& endpoint) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        if (endpoint.matches(*it)) return it->body().value_or(QJsonObject());
    return {};
}

QStringList FakeRequests::lines() const {
    QStringList out;
    for (const BVAPI& api : sent) {
        const auto body = api.body();
        out.append(api.path() + QLatin1Char(' ') +
                   (body ? QString::fromUtf8(QJsonDocument(*body).toJson(QJsonDocument::Compact)) : QString()));
    }
    return out;
}

rx::Single<sys::JSON> FakeRequests::answer(const BVAPI& api) {
    sent.append(api);
    rx::Single<sys::JSON> single = [&] {
        if (respond)
            if (std::optional<rx::Single<sys::JSON>> own = respond(api)) return *own;
        if (auto held = find(m_held, api); held != m_held.end()) return held->second->asObservable().take(1).asSingle();
        if (auto failed = find(failures, api); failed != failures.end()) return rx::Single<sys::JSON>::error(failed->second);
        if (auto found = find(answers, api); found != answers.end()) return rx::Single<sys::JSON>::just(sys::JSON(found->second.value()));
        return rx::Single<sys::JSON>::just(sys::JSON(unanswered.value()));
    }();
    return scheduler ? single.delay(delay, scheduler) : single;
}

rx::Single<sys::JSON> FakeRequests::requestJSON(const BVAPI& api) { return answer(api); }

rx::Single<QList<sys::JSON>> FakeRequests::requestList(const BVAPI& api) {
    return answer(api).map([](const sys::JSON& json) { return json.arrayValue(); });
}

rx::Single<BVPageModel> FakeRequests::requestPage(const BVAPI& api) {
    return answer(api).map([](const sys::JSON& json) { return BVPageModel(json); });
}

} // namespace bvtest
