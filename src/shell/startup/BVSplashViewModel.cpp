#include "shell/startup/BVSplashViewModel.h"

#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVUserDefaultsKey.h"
#include "network/BVAPI.h"
#include "network/BVApiManager.h"
#include "network/BVJSONAble.h"
#include "network/BVPageModel.h"
#include "rx/Rx.h"
#include "shell/startup/BVStartupResults.h"
#include "socket/UserEventRecords.h"

namespace {

// One answer's place in the records of a stage.
using Setter = std::function<void(BVStartupRecords&)>;

template <class T>
rx::Observable<Setter> into(const rx::Observable<T>& answer, T BVStartupRecords::*field) {
    return answer.map([field](const T& value) -> Setter { return [field, value](BVStartupRecords& r) { r.*field = value; }; });
}

// Waits for every answer, then builds the records once.
rx::Observable<BVStartupRecords> allOf(std::vector<rx::Observable<Setter>> answers) {
    return rx::combineLatest(std::move(answers)).take(1).map([](const std::vector<Setter>& setters) {
        BVStartupRecords records;
        for (const Setter& set : setters) set(records);
        return records;
    });
}

template <class T>
auto listOf() {
    return [](const QList<sys::JSON>& elements) { return recordList<typename T::value_type>(elements); };
}

} // namespace

BVSplashViewModel::Requests BVSplashViewModel::Requests::apiManager() {
    return {[](const BVAPI& api) { return BVApiManager::shared().requestJSON(api); },
            [](const BVAPI& api) { return BVApiManager::shared().requestList(api); },
            [](const BVAPI& api) { return BVApiManager::shared().requestPage(api); }};
}

BVSplashViewModel::BVSplashViewModel()
    : BVSplashViewModel(Requests::apiManager(), BVStartupResults::shared(),
                        [] { return !BVUserDefaults::sessionToken().isEmpty(); }) {}

BVSplashViewModel::BVSplashViewModel(Requests requests, BVStartupResults& results, std::function<bool()> isLoggedIn)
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
    const auto tokenState = tracked(m_requests.json(BVAPI::tokenCheck())).map([](const sys::JSON& json) {
        return BVTokenStateModel(json.value().toObject());
    });
    return tokenState.flatMap([this](const BVTokenStateModel& state) {
        if (state.status == QLatin1String("0")) {
            clearLoginSession();
            return loadLoggedOut();
        }
        return loadLoggedIn();
    });
}

rx::Observable<QList<BVProductModel>> BVSplashViewModel::hotProducts(const QString& moni) {
    return tracked(m_requests.page(BVAPI::protocolList("1", "", "", "", "", moni, 1, 20))).map([](const BVPageModel& page) {
        return recordList<BVProductModel>(page.data);
    });
}

// Both session states send the same requests in the first two stages but for the hot
// instruments (logged out) and the coupons and the user record (logged in), in this order.
rx::Observable<BVStartupRecords> BVSplashViewModel::loadFirstStages(bool loggedIn) {
    using R = BVStartupRecords;
    const auto json = [this](const BVAPI& api) { return m_requests.json(api); };
    const auto list = [this](const BVAPI& api) { return m_requests.list(api); };
    std::vector<rx::Observable<Setter>> answers{
        into(tracked(json(BVAPI::socketConfig())).map([](const sys::JSON& j) { return BVSocketModel(j); }), &R::socket),
        into(tracked(list(BVAPI::productCategory())).map(listOf<QList<BVProductCategoryModel>>()), &R::categories),
        into(tracked(list(BVAPI::homeAffiche())).map(listOf<QList<BVAfficheModel>>()), &R::affiches),
        into(tracked(list(BVAPI::homeActiveAlert())).map(listOf<QList<BVHomeActiveModel>>()), &R::activities),
    };
    if (loggedIn) answers.push_back(into(tracked(list(BVAPI::homeCouponAlert())).map(listOf<QList<BVHomeCouponModel>>()), &R::coupons));
    else answers.push_back(into(hotProducts(QString()), &R::hotProducts));
    answers.push_back(into(tracked(list(BVAPI::countrys())).map(listOf<QList<BVCountryModel>>()), &R::countries));
    answers.push_back(into(tracked(json(BVAPI::iPInfo())).map([](const sys::JSON& j) { return BVIpInfoModel(j); }), &R::ipInfo));
    if (loggedIn)
        answers.push_back(into(tracked(json(BVAPI::userInfo())).map([](const sys::JSON& j) { return std::optional<BVUserModel>(BVUserModel(j)); }),
                               &R::user));
    answers.insert(answers.end(), {
        into(tracked(json(BVAPI::versionInfo())).map([](const sys::JSON& j) { return BVVersionInfoModel(j); }), &R::versionInfo),
        into(tracked(json(BVAPI::openScreenAds())).map([](const sys::JSON& j) { return BVOpenScreenAdsModel(j); }), &R::openScreenAd),
        into(tracked(json(BVAPI::withdrawConfig())).map([](const sys::JSON& j) { return BVWithdrawConfigModel(j); }), &R::withdrawConfig),
        into(tracked(json(BVAPI::statement())).map([](const sys::JSON& j) { return BVStatementModel(j); }), &R::statement),
        into(tracked(json(BVAPI::webviewUrl())).map([](const sys::JSON& j) { return BVWebViewUrlConfig(j); }), &R::webUrls),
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
        return loadTradeLists(records.user ? records.user->moni : QString());
    });
}

rx::Observable<bool> BVSplashViewModel::loadTradeLists(const QString& moni) {
    using L = BVTradeLists;
    using LSetter = std::function<void(BVTradeLists&)>;
    const auto place = [](auto answer, auto field) {
        return answer.map([field](const auto& value) -> LSetter { return [field, value](L& l) { l.*field = value; }; });
    };
    const auto list = [this](const BVAPI& api) { return m_requests.list(api); };
    std::vector<rx::Observable<LSetter>> answers{
        place(tracked(list(BVAPI::positionList("", moni))).map(listOf<QList<BVPSPositionModel>>()), &L::positions),
        place(tracked(list(BVAPI::entrustOrderList("", moni))).map(listOf<QList<BVPSPositionItemModel>>()), &L::pendingOrders),
        place(tracked(list(BVAPI::userProduct(moni))).map(listOf<QList<BVProductModel>>()), &L::userProducts),
        place(hotProducts(moni), &L::hotProducts),
    };
    return rx::combineLatest(std::move(answers)).take(1).map([this](const std::vector<LSetter>& setters) {
        BVTradeLists lists;
        for (const LSetter& set : setters) set(lists);
        m_results.applyTradeLists(lists);
        return true;
    });
}
