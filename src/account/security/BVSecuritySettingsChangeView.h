#pragma once

#include "kit/View.h"
#include "kit/control/Button.h"
#include "rx/DisposeBag.h"
#include "rx/Fwd.h"

#include <functional>
#include <optional>

namespace kit {
class ImageView;
class Label;
class ViewController;
} // namespace kit
struct BVUserModel;

// A titled row with an arrow and an optional separator; a tap runs `action`.
class BVSecuritySettingsChangeView : public kit::Button {
    Q_OBJECT
public:
    BVSecuritySettingsChangeView(const QString& title, bool hideLine, std::function<void()> action, QWidget* parent = nullptr);
    QString titleText() const;
    bool lineHidden() const;
    void setTitleText(const QString& text);
    void layoutSubviews() override;

protected:
    std::function<void()> m_action;

private:
    kit::Label* m_title;
    kit::ImageView* m_arrow;
    kit::View* m_line;
    rx::DisposeBag m_bag;
};

// "设置密码" while the account has no password, else "修改密码", from the user feed it is handed;
// a tap shows the change-password notice and, on confirm, the first password or the password check.
class BVSecuritySettingsPasswordView : public BVSecuritySettingsChangeView {
    Q_OBJECT
public:
    // Its title and next screen follow the user feed's password state.
    explicit BVSecuritySettingsPasswordView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
    bool isEmptyPassword() const { return m_emptyPassword; }
    // Shows the next screen (the owning screen pushes it).
    std::function<void(kit::ViewController*)> push;

private:
    bool m_emptyPassword = false;
    rx::DisposeBag m_store;
};
