#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QString>
#include <optional>

class BVAccountPayoutButton;
struct BVUserModel;
namespace kit {
class ImageView;
class Label;
} // namespace kit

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
    std::optional<QString> m_isRealName;  // none before the first user record: a tap then opens nothing
};
