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
namespace kit {
class Button;
class GradientView;
class ImageView;
class Label;
} // namespace kit

// The withdraw and deposit buttons of the real-account header. A verified user ("1") goes
// straight to the screen; anyone else first sees the identity sheet, whose continue leads to the
// identity form ("3") or the verification status. The state is the user feed's.
class BVAccountRealPayoutsView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountRealPayoutsView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);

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

// The identity panel of an unverified user: what the state means and one capsule that follows a
// review ("0"), starts the check ("3") or starts it again (anything else), as the user feed says.
class BVAccountVerificationView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountVerificationView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);

    void configure(const QString& isRealName);
    void tapTrigger();
    kit::Label* tipLabel() const { return m_tip; }
    kit::ImageView* imageView() const { return m_image; }
    kit::Label* triggerLabel() const { return m_trigger; }
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    kit::ImageView* m_image;
    kit::Label* m_tip;
    kit::Label* m_trigger;
    QString m_isRealName;
};

// The demo header's menu: the button "切换到真实账户" over the section title "更多服务".
class BVDemoDealMenuView : public kit::View {
    Q_OBJECT
public:
    explicit BVDemoDealMenuView(QWidget* parent = nullptr);
    rx::PublishSubject<rx::Unit> switchToRealTrigger;
    kit::Button* demoButton() const { return m_button; }
    kit::GradientView* bgLayer() const { return m_bgLayer; }
    kit::Label* titleLabel() const { return m_title; }
    void layoutSubviews() override;

private:
    kit::Button* m_button;
    kit::GradientView* m_bgLayer;
    kit::Label* m_title;
};

// The me page's footer on the real account: "切换到模拟账户" just above the tab bar.
class BVAccountFooterView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccountFooterView(QWidget* parent = nullptr);
    rx::PublishSubject<rx::Unit> switchToDemoTrigger;
    kit::Button* button() const { return m_button; }
    void layoutSubviews() override;

private:
    kit::Button* m_button;
};
