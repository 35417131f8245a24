#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "rx/Rx.h"

#include <memory>
#include <optional>

class BVRequestService;
struct BVUserModel;

// The e-mail code step before a withdrawal account is added or changed: sends the code for the
// event to the user's own e-mail and exchanges the typed code for a credential, once per submit
// tap and once per distinct code that reaches 6 characters. One send at a time (a send writes: taps
// while one runs are ignored); a newer check of a code replaces one still under way.
class BVWithdrawalEmailCodeViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<std::optional<BVUserModel>> user;
        static Services live();
    };
    struct EmailInput {
        rx::Observable<QString> event;
        rx::Observable<QString> code;
        rx::Observable<rx::Unit> sendCode;
        rx::Observable<rx::Unit> next;
    };
    struct EmailOutput {
        rx::Driver<QString> email;
        rx::Driver<bool> nextEnable;
        rx::Driver<rx::Unit> startCountdown;
        rx::Driver<BVCodeCredentials> pushToNext;
    };

    BVWithdrawalEmailCodeViewModel();
    explicit BVWithdrawalEmailCodeViewModel(Services services);
    ~BVWithdrawalEmailCodeViewModel() override;

    EmailOutput transform(const EmailInput& input);
    // Called before each exchange (the screen ends editing).
    std::function<void()> endEditing;

private:
    struct Private;
    Private* d_func() const;
};
