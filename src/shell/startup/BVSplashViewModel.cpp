#include "shell/startup/BVSplashViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "network/BVPageModel.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shell/endpoints/BVShellEndpoints.h"
#include "shell/startup/BVStartupRecords.h"
#include "shell/startup/BVStartupResults.h"
#include "socket/UserEventRecords.h"
#include "socket/endpoints/BVSocketEndpoints.h"

namespace {

// A stage's answers become steps that each write one decoded record into the stage's records; the
// records are built once every answer is in. The steps decode through plain function pointers, so
// that the streams here carry only the three raw answer types and the steps, whatever the records.
template <class Records>
using Step = std::function<void(Records&)>;

template <class Records, class Raw>
rx::Observable<Step<Records>> into(const rx::Observable<Raw>& answer, void (*write)(const Raw&, Records&)) {
    return answer.map([write](const Raw& raw) -> Step<Records> { return [write, raw](Records& r) { write(raw, r); }; });
}

template <class Records>
rx::Observable<Records> allOf(std::vector<rx::Observable<Step<Records>>> answers) {
    return rx::combineLatest(std::move(answers)).take(1).map([](const std::vector<Step<Records>>& steps) {
        Records records;
        for (const Step<Records>& write : steps) write(records);
        return records;
    });
}

} // namespace

BVSplashViewModel::BVSplashViewModel()
    : BVSplashViewModel(BVRequestService::app(), BVStartupResults::shared(),
                        [] { return !BVUserDefaults::sessionToken().isEmpty(); }) {}

BVSplashViewModel::BVSplashViewModel(std::shared_ptr<BVRequestService> requests, BVStartupResults& results, std::function<bool()> isLoggedIn)
    : m_requests(std::move(requests)), m_results(results), m_isLoggedIn(std::move(isLoggedIn)) {}

// Applied to the raw answers (JSON, a list, a page) before they are decoded, so that it is compiled
// for those three element types only.
template <class T>
rx::Observable<T> BVSplashViewModel::tracked(const rx::Single<T>& request) {
    auto inFlight = m_inFlight;
    auto loading = m_loading;
    auto error = m_error;
    return request.asObservable()
        .doOn({}, {}, {}, [inFlight, loading]() mutable { loading.accept(++*inFlight > 0); },
              [inFlight, loading]() mutable { loading.accept(--*inFlight > 0); })
        .catchError([error](const rx::Error& failure) mutable {
            error.accept(failure);
            return rx::empty<T>();
        });
}

BVSplashViewModel::SplashOutput BVSplashViewModel::transform(const SplashInput& input) {
    return {input.toDo.flatMapLatest([this](const rx::Unit&) { return load(); })};
}

rx::Observable<bool> BVSplashViewModel::load() {
    if (!m_isLoggedIn()) return loadLoggedOut();
    return tracked(m_requests->requestJSON(BVEndpoint::tokenCheck())).flatMap([this](const sys::JSON& json) {
        if (BVTokenStateModel(json.value().toObject()).status == QLatin1String("0")) {
            clearLoginSession();
            return loadLoggedOut();
        }
        return loadLoggedIn();
    });
}

rx::Observable<BVPageModel> BVSplashViewModel::hotProducts(const QString& demoMode) {
    return tracked(m_requests->requestPage(BVEndpoint::protocolList("1", "", "", "", "", demoMode, 1, 20)));
}

// Both session states send the same requests in the first two stages but for the hot
// instruments (logged out) and the coupons and the user record (logged in), in this order.
rx::Observable<BVStartupRecords> BVSplashViewModel::loadFirstStages(bool loggedIn) {
    using R = BVStartupRecords;
    namespace D = BVStartupDecode;
    const auto json = [this](const BVAPI& api) { return tracked(m_requests->requestJSON(api)); };
    const auto list = [this](const BVAPI& api) { return tracked(m_requests->requestList(api)); };
    std::vector<rx::Observable<Step<R>>> answers{
        into<R>(json(BVEndpoint::socketConfig()), &D::socket),
        into<R>(list(BVEndpoint::productCategory()), &D::categories),
        into<R>(list(BVEndpoint::homeAffiche()), &D::affiches),
        into<R>(list(BVEndpoint::homeActiveAlert()), &D::activities),
    };
    if (loggedIn)
        answers.push_back(into<R>(list(BVEndpoint::homeCouponAlert()), &D::coupons));
    else
        answers.push_back(into<R>(hotProducts(QString()), &D::hotProducts));
    answers.push_back(into<R>(list(BVEndpoint::countrys()), &D::countries));
    answers.push_back(into<R>(json(BVEndpoint::iPInfo()), &D::ipInfo));
    if (loggedIn) answers.push_back(into<R>(json(BVEndpoint::userInfo()), &D::user));
    answers.insert(answers.end(), {
        into<R>(json(BVEndpoint::versionInfo()), &D::versionInfo),
        into<R>(json(BVEndpoint::openScreenAds()), &D::openScreenAd),
        into<R>(json(BVEndpoint::withdrawConfig()), &D::withdrawConfig),
        into<R>(json(BVEndpoint::statement()), &D::statement),
        into<R>(json(BVEndpoint::webviewUrl()), &D::webUrls),
    });
    return allOf(std::move(answers));
}

rx::Observable<bool> BVSplashViewModel::loadLoggedOut() {
    return loadFirstStages(false).map([this](const BVStartupRecords& records) {
        m_results.applyStartupResults(records);
        return true;
    });
}

rx::Observable<bool> BVSplashViewModel::loadLoggedIn() {
    return loadFirstStages(true).flatMap([this](const BVStartupRecords& records) {
        m_results.applyLoggedInResults(records);
        return loadTradeLists(records.user ? records.user->demoMode : QString());
    });
}

rx::Observable<bool> BVSplashViewModel::loadTradeLists(const QString& demoMode) {
    using T = BVTradeLists;
    namespace D = BVStartupDecode;
    const auto list = [this](const BVAPI& api) { return tracked(m_requests->requestList(api)); };
    std::vector<rx::Observable<Step<T>>> answers{
        into<T>(list(BVEndpoint::positionList("", demoMode)), &D::positions),
        into<T>(list(BVEndpoint::entrustOrderList("", demoMode)), &D::pendingOrders),
        into<T>(list(BVEndpoint::userProduct(demoMode)), &D::userProducts),
        into<T>(hotProducts(demoMode), &D::tradeHotProducts),
    };
    return allOf(std::move(answers)).map([this](const BVTradeLists& lists) {
        m_results.applyTradeLists(lists);
        return true;
    });
}
