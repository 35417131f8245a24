#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BVAccountStore;
class BVFundsStore;
class BVPositionsStore;
class BVPositionUserChangeViewModel;
class BVRequestService;
class BVSessionStore;
class BVUIConfigStore;

// One shortcut of the home page's button area.
struct BVHomeButtonModel {
    QString image;
    QString title;
    friend bool operator==(const BVHomeButtonModel&, const BVHomeButtonModel&) = default;
};

// The shortcuts for the account flag ("0": the real account is in use, so the first one switches
// to the demo account) and the store's `uiConfigClose` (true: no quick deposit).
QList<BVHomeButtonModel> homeButtons(const QString& demoAccount, bool uiConfigClose);

// What the button area uses of the app.
struct BVHomeButtonServices {
    std::shared_ptr<BVRequestService> requests;
    BVSessionStore* session = nullptr;
    BVAccountStore* account = nullptr;
    BVPositionsStore* positions = nullptr;  // the account switch refills them
    BVFundsStore* funds = nullptr;
    BVUIConfigStore* uiConfig = nullptr;
    std::function<void()> switchCompleted;  // "singleCloseComplete"

    static BVHomeButtonServices live();
};

// The button area's view model: the shortcuts, the account switch (the account switcher's one
// routine: the server first, then the new account's loads; it reports the flag now in use) and the
// deposit gate (the user's verification status, "1" when no user is known; empty statuses are
// dropped).
class BVHomeButtonViewModel : public BVBaseViewModel {
public:
    struct ButtonInput {
        rx::Observable<rx::Unit> accountTrigger;
        rx::Observable<rx::Unit> depositTrigger;
    };
    struct ButtonOutput {
        rx::Observable<QList<BVHomeButtonModel>> list;
        rx::Observable<QString> toDoDeposit;
        rx::Observable<QString> switchSuccess;
    };

    explicit BVHomeButtonViewModel(BVHomeButtonServices services);
    ~BVHomeButtonViewModel() override;

    ButtonOutput transform(const ButtonInput& input);
    // True while the switch's requests run (the blocking overlay).
    rx::Observable<bool> switching() const;

private:
    BVHomeButtonServices m_services;
    std::unique_ptr<BVPositionUserChangeViewModel> m_switcher;
};
