#pragma once

#include "account/invite/BVInviteRewardsModel.h"
#include "rx/Fwd.h"

#include <QString>
#include <functional>
#include <memory>

class BVRequestService;
class BVToastService;

// The one path that moves invite commission to the trading account, shared by the invite page, the
// members list and the rebates page (the invite page hands its own to the screens it opens, so a
// transfer made there, or answered after its screen has gone, still moves the page's balance).
//
// It holds the commission balance: from the invite page's answers and from transfer answers. A
// transfer is compared with it first (above it: the failure toast, nothing sent); a transfer runs
// one at a time (a confirmation while one runs is ignored) and sends the amount in its canonical
// form ("12,5" typed in a comma locale goes out as "12.5"). The answer's balance replaces the held
// one (an answer without one reloads the invite page's record instead); its log id goes to the
// caller, and "划转成功" follows 0.1 s later. A lost answer leaves the outcome unknown: nothing is
// sent again, the unconfirmed notice stands while the balance reloads, and the records are told to
// reload too. A refused transfer changes nothing (the request manager shows the server's message).
class BVCommissionTransferService {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        rx::SchedulerPtr mainScheduler;  // the success toast's delay; the main scheduler when unset
    };
    enum class Outcome { Sent, Refused, Ignored };

    explicit BVCommissionTransferService(Services services);
    ~BVCommissionTransferService();
    // With the app's services.
    static std::shared_ptr<BVCommissionTransferService> make();

    // The balance, "" until known; a new subscriber gets the current one first.
    rx::Observable<QString> balance() const;
    QString currentBalance() const;
    // A balance read from elsewhere (the invite page's record, a screen reporting back).
    void setBalance(const QString& balance);

    // Whether a transfer is on its way (the blocking overlay follows it).
    rx::Observable<bool> busy() const;
    bool isBusy() const;
    // After every transfer that reached the server or may have: the transfer records changed.
    rx::Observable<rx::Unit> recordsChanged() const;

    // `opened` gets the new record's log id (not for an answer without one).
    Outcome transfer(const QString& amount, std::function<void(const QString& logId)> opened = {});

    // Whether `amount` may be sent against `balance` (both parsed leniently, unreadable as 0).
    static bool withinBalance(const QString& amount, const QString& balance);
    static QString unconfirmedText();

private:
    struct Private;
    std::shared_ptr<Private> d;
};
