#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

#include <QString>

class BVAccountStore;
class BVSessionStore;

// What the margin-level sheet's adjust button leads to: the demo account adjusts its funds, a real
// account deposits (with the user's verification state, "" before any user record).
class BVMarginLevelViewModel : public BVBaseViewModel {
public:
    struct LevelInput {
        rx::Observable<rx::Unit> pushTrigger;
    };
    struct LevelOutput {
        rx::Observable<rx::Unit> pushAdjust;
        rx::Observable<QString> pushDeposit;
    };
    struct Services {
        BVSessionStore* session = nullptr;
        BVAccountStore* account = nullptr;
        // The app's own stores.
        static Services live();
    };
    explicit BVMarginLevelViewModel(Services services = Services::live());
    LevelOutput transform(const LevelInput& input);

private:
    BVSessionStore* m_session;
    BVAccountStore* m_account;
};
