#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QString>
#include <optional>

class BVAccountDepositButton;
class BVAccountPayoutButton;
struct BVUserModel;

// The withdraw and deposit buttons of the real-account header. A verified user ("1") goes
// straight to the screen; anyone else first sees the identity sheet, whose continue leads to the
// identity form ("3") or the verification status. The state is the user feed's.
class BVAccountRealPayoutsView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountRealPayoutsView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
    ~BVAccountRealPayoutsView() override;

    void withdrawAction();
    void depositAction();
    BVAccountPayoutButton* payoutButton() const { return m_payout; }
    BVAccountDepositButton* depositButton() const { return m_deposit; }

    void layoutSubviews() override;

private:
    void fundsAction(const QString& route, const QString& tip);
    BVAccountPayoutButton* m_payout;
    BVAccountDepositButton* m_deposit;
    QString m_isRealName;
};
