#pragma once

#include "base/model/BVBaseViewModel.h"
#include "home/activities/BVActivityModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class BVAccountStore;
class BVRequestService;
class BVToastService;

// What the activity detail view model uses of the app.
struct BVActivityServices {
    std::shared_ptr<BVRequestService> requests;
    std::shared_ptr<BVToastService> toast;
    BVAccountStore* account = nullptr;
    rx::Observable<rx::Unit> loginSuccess;
    // The switch to the real account: the server's flag, the new account's lists and bill into the
    // store; one value once all of it has come, none on a failure.
    std::function<rx::Observable<rx::Unit>()> switchToReal;
    rx::SchedulerPtr mainScheduler;  // the toast's short delay
    static BVActivityServices live();
};

// The activity detail page and sheet: the activity with its vouchers and the general legal
// statement, voucher pick-ups and the switch from the demo to the real account.
//
// Each load (getData, a retry, a sign-in) asks for the activity and the statement; a newer load
// abandons an older one, and a failed request publishes nothing. The group (vouchers, rules card)
// comes from each new pair alone. A pick-up is one request per tap: taps while one runs are
// ignored and a sent one is never abandoned; its answer marks the voucher, found by its id, in the
// group shown then, and publishes the funds change it made (none without one). The demo notice
// follows the demo flag alone, and closes on the notice's cancel and once a switch has ended.
class BVActivityDetailViewModel : public BVBaseViewModel {
public:
    using Group = BVActivityDetailGroup;
    struct ActivityDetailInput {
        rx::Observable<QString> id;
        rx::Observable<rx::Unit> getData;
        rx::Observable<int> claimTrigger;
        rx::Observable<bool> demoTrigger;
    };
    struct ActivityDetailOutput {
        rx::Observable<BVActivityModel> model;
        rx::Observable<Group> group;
        rx::Observable<bool> isShowDemo;
        rx::Observable<QString> pushFundsDetail;
    };

    BVActivityDetailViewModel();
    explicit BVActivityDetailViewModel(BVActivityServices services);
    ~BVActivityDetailViewModel() override;

    ActivityDetailOutput transform(const ActivityDetailInput& input);

    // The terms page of the general legal statement.
    static inline const QString statementPage = QStringLiteral("39");

    struct Private;

private:
    BVActivityServices m_services;
    Private* d_func() const;
};
