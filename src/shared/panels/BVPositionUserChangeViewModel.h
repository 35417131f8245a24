#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BVAccountStore;
class BVFundsStore;
class BVPositionsStore;
class BVRequestService;
class BVSessionStore;

// One row of the real/demo account switcher.
struct BVPositionSelectModel {
    QString title;
    QString value;  // "$" and the equity, on the active row only
    QString tip;    // on the inactive row: "开通后可入金交易" for the real account of an unverified user
    bool isSelected = false;
    friend bool operator==(const BVPositionSelectModel&, const BVPositionSelectModel&) = default;
};

// The two rows (real first) for the demo flag ("0" real active), the verification and the equity text.
QList<BVPositionSelectModel> makeAccountRows(const QString& demoFlag, bool verified, const QString& equityText);

// Switches the user's trading account on the server to `flag` ("0" real, "1" demo). Once the server
// has switched, the store takes the new flag and drops the other account's bill, positions and
// pending orders; the new account's three load and refill them (a failed one stays empty). When
// all three have ended, `closeCompleted` runs and the one value is sent. A refused switch changes
// nothing and ends without a value. One request per subscription.
rx::Observable<rx::Unit> switchTradingAccount(std::shared_ptr<BVRequestService> requests, BVAccountStore* account,
                                              BVPositionsStore* positions, BVFundsStore* funds, const QString& flag,
                                              std::function<void()> closeCompleted);

// The real/demo switcher: rows from the store; a tap on the inactive row switches the account on
// the server (one request per tap; taps while a switch runs are ignored) through
// `switchTradingAccount`; once its loads have ended the switch reports the account now active. A
// refused switch changes nothing and reports nothing. Every tap closes the switcher (twice for the
// active row, once for a switch).
class BVPositionUserChangeViewModel : public BVBaseViewModel {
public:
    struct ChangeInput {
        rx::Observable<int> selectTrigger;  // 0 real, 1 demo
    };
    struct ChangeOutput {
        rx::Observable<QList<BVPositionSelectModel>> list;
        rx::Observable<rx::Unit> toDoClose;
        rx::Observable<int> switchSuccess;  // 0 real, 1 demo
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        BVSessionStore* session = nullptr;
        BVAccountStore* account = nullptr;
        BVPositionsStore* positions = nullptr;
        BVFundsStore* funds = nullptr;
        std::function<void()> closeCompleted;  // "singleCloseComplete" on the app's event bus
        static Services live();
    };

    explicit BVPositionUserChangeViewModel(Services services = Services::live());
    ~BVPositionUserChangeViewModel() override;

    ChangeOutput transform(const ChangeInput& input);
    // The home page's account button switches to the real account from any flag but "0", an empty
    // one too; the switcher's rows switch only from a known flag.
    void setSwitchesToRealFromAnyFlag(bool on) { m_toRealFromAnyFlag = on; }

private:
    rx::Observable<int> switchTo(const QString& flag, int index);
    std::shared_ptr<BVRequestService> m_requests;
    BVSessionStore* m_session;
    BVAccountStore* m_account;
    BVPositionsStore* m_positions;
    BVFundsStore* m_funds;
    std::function<void()> m_closeCompleted;
    rx::PublishSubject<rx::Unit> m_toDoClose;
    bool m_toRealFromAnyFlag = false;
};
