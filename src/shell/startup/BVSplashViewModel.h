#pragma once

#include "rx/BehaviorRelay.h"
#include "rx/Error.h"
#include "rx/Observable.h"
#include "rx/PublishRelay.h"
#include "rx/Single.h"
#include "rx/Unit.h"

#include <QString>
#include <functional>
#include <memory>

class BVAPI;
class BVRequestService;
class BVStartupResults;
struct BVPageModel;
struct BVStartupRecords;

// Loads what the first screens and the live streams need before the tab shell appears. Each
// trigger runs the whole load (a newer trigger cancels the one in flight): for a stored session
// first the session check, then every request of the first two stages at once, and for a user
// the trade lists after them. Nothing of a stage is stored unless all its answers arrived; a
// failed request reports to `error` and the trigger's load stops there.
class BVSplashViewModel {
public:
    struct SplashInput {
        rx::Observable<rx::Unit> toDo;
    };
    struct SplashOutput {
        rx::Observable<bool> isReady;  // true once per trigger whose load was stored
    };

    BVSplashViewModel();
    BVSplashViewModel(std::shared_ptr<BVRequestService> requests, BVStartupResults& results, std::function<bool()> isLoggedIn);

    SplashOutput transform(const SplashInput& input);

    // Every failed request, once each.
    rx::Observable<rx::Error> error() const { return m_error.asObservable(); }
    // True while any request is in flight.
    rx::Observable<bool> loading() const { return m_loading.asObservable().distinctUntilChanged(); }

    // The load of one trigger, exposed for the screen-less paths (a retry).
    rx::Observable<bool> load();

private:
    template <class T>
    rx::Observable<T> tracked(const rx::Single<T>& request);
    rx::Observable<BVPageModel> hotProducts(const QString& demoMode);
    rx::Observable<BVStartupRecords> loadFirstStages(bool loggedIn);
    rx::Observable<bool> loadLoggedOut();
    rx::Observable<bool> loadLoggedIn();
    rx::Observable<bool> loadTradeLists(const QString& demoMode);

    std::shared_ptr<BVRequestService> m_requests;
    BVStartupResults& m_results;
    std::function<bool()> m_isLoggedIn;
    rx::PublishRelay<rx::Error> m_error;
    rx::BehaviorRelay<bool> m_loading{false};
    std::shared_ptr<int> m_inFlight = std::make_shared<int>(0);
};
