#pragma once

#include "kit/View.h"
#include "base/screen/BaseViewController.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"

#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit
class BVChangeContactTipViewController;
struct BVUserModel;

// The bound phone or e-mail of the user feed it is handed, masked, under the verified mark; the
// change button asks in a sheet and, on continue, opens the password check of the change.
class BVContactVerifiedViewController : public BaseViewController {
    Q_OBJECT
public:
    kit::ImageView* iconImageView() const { return m_icon; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* valueLabel() const { return m_value; }
    kit::Button* changeButton() const { return m_change; }
    // Presents the confirmation sheet (a tap on the change button).
    void showChangeTip();

protected:
    BVContactVerifiedViewController(bool phone, rx::Observable<std::optional<BVUserModel>> user, QObject* parent);
    void viewDidLoad() override;

private:
    // Fonts and constraints at the current screen width: on loading and after each rotation.
    void applyMetrics();

    bool m_phone;
    rx::Observable<std::optional<BVUserModel>> m_user;
    kit::ImageView* m_icon = nullptr;
    kit::Label* m_title = nullptr;
    kit::Label* m_value = nullptr;
    kit::Button* m_change = nullptr;
    rx::DisposeBag m_bag;
};

