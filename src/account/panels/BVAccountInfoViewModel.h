#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/BehaviorRelay.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BVRequestService;
struct BVUserModel;

// The route a tap on row `index` of the account information opens: none for row 0 (the member
// level), the identity check for row 1 (the form when nothing was submitted, "3"; else the
// status), the security settings for any other row.
QString accountInfoRouteFor(int index, const QString& isRealName);

// The account information: the user's group name and verification state, row taps turned into
// routes, and the sign-out (the push token and the server session are withdrawn first; the local
// sign-out follows even when either request fails).
class BVAccountInfoViewModel : public BVBaseViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> logoutTrigger;
        rx::Observable<int> itemSelectedTrigger;
    };
    struct Output {
        rx::Observable<std::pair<QString, QString>> userInfo;  // (group name, isRealName)
        rx::Observable<rx::Unit> logoutSuccess;
        rx::Observable<QString> openNavigator;
    };

    // With the app's services and the store's user (made where the screens are registered).
    BVAccountInfoViewModel();
    BVAccountInfoViewModel(std::shared_ptr<BVRequestService> requests, rx::BehaviorRelay<std::optional<BVUserModel>> user, std::function<void()> signOutLocally);
    ~BVAccountInfoViewModel() override;

    Output transform(const Input& input);
    // The user feed it was handed, for the views of its screen.
    rx::Observable<std::optional<BVUserModel>> user() const { return m_user.asObservable(); }

private:
    std::shared_ptr<BVRequestService> m_requests;
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
    std::function<void()> m_signOutLocally;
};
