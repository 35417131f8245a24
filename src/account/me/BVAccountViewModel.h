#pragma once

#include "account/me/BVAccountRows.h"
#include "account/me/BVAccountServices.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/home/BVAdvertModel.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BVAccountStore;
class BVFundsStore;
class BVPositionsStore;
class BVPositionUserChangeViewModel;
class BVRequestService;
class BVSessionStore;
class BVToastService;
struct BVUserModel;

// The me page's header for the active account ("0" real, anything else demo, the empty text
// included) and the user: 1 real verified, 2 real unverified, 3 and 4 the same with a request to
// close the account pending ("shutdown"), 5 to 8 the demo account in the same order.
int accountHeaderKind(const QString& demoAccount, const BVUserModel& user);
// Whether the user still lacks an e-mail address or a phone number (the security row shows).
bool accountNeedsSecurityRow(const std::optional<BVUserModel>& user);
// The menu: the security section first when asked for, then the four fixed sections.
QList<BVAccountSection> accountMenu(bool withSecurity);
// The route a row opens; "" for none.
QString accountRouteFor(BVAccountItemType type);

// The me tab's view model: which header shows, whether the switch-to-demo footer shows, the
// voucher notice, the menu, the adverts, and the account's requests (cancelling a request to
// close the account, the switch between the real and the demo account, fresh user information).
// The app-wide stores hold the user state; every change is written back into them.
class BVAccountViewModel : public BVBaseViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> getData;
        rx::Observable<rx::Unit> switchToReal;
        rx::Observable<rx::Unit> switchToDemo;
        rx::Observable<rx::Unit> cancelClosing;
        rx::Observable<rx::Unit> hideCouponBadge;
        rx::Observable<rx::Unit> refreshUser;
    };
    struct Output {
        rx::Observable<int> headerType;                       // 1-8, 1 at start
        rx::Observable<QString> footerType;                   // the account in use
        rx::Observable<std::pair<QString, bool>> couponInfo;  // count text, new vouchers
        rx::Observable<QList<BVAccountSection>> list;
        rx::Observable<QList<BVAdvertModel>> adverts;         // never an empty list
        rx::Observable<rx::Unit> refreshTable;
        rx::Observable<rx::Unit> switchDone;
    };

    explicit BVAccountViewModel(BVAccountServices services = BVAccountServices::live());
    ~BVAccountViewModel() override;

    Output transform(const Input& input);
    // The switch's own view model: its overlay tracker runs while a switch loads.
    BVPositionUserChangeViewModel& switcher() const { return *m_switcher; }

private:
    rx::Observable<BVUserModel> freshUser();
    void showToastSoon(unsigned style, const QString& text);

    BVAccountServices m_services;
    std::unique_ptr<BVPositionUserChangeViewModel> m_switcher;
};
