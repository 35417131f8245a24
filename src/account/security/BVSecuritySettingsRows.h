#pragma once

#include "kit/View.h"
#include "kit/control/Button.h"
#include "rx/DisposeBag.h"
#include "rx/Fwd.h"

#include <functional>
#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
class Switch;
class View;
class ViewController;
} // namespace kit
struct BVUserModel;

// The rows of the security centre. Each is a button: a tap anywhere on it acts.

// A binding card: type icon, state icon (bound or not), arrow and the masked value. Selected
// while bound.
class BVSecuritySettingsButton : public kit::Button {
    Q_OBJECT
public:
    BVSecuritySettingsButton(const QString& value, const QString& typeImageName, QWidget* parent = nullptr);
    void setValue(const QString& value);
    QString value() const;
    void setBound(bool bound);
    kit::ImageView* stateImageView() const { return m_state; }
    kit::Label* valueLabel() const { return m_value; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_type;
    kit::ImageView* m_arrow;
    kit::ImageView* m_state;
    kit::Label* m_value;
};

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

// "双重验证" with its explanation; the screen opens "bv://account/two/factor" on a tap.
class BVSecurityTwoFactorView : public kit::Button {
    Q_OBJECT
public:
    explicit BVSecurityTwoFactorView(QWidget* parent = nullptr);
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    kit::Label* m_title;
    kit::Label* m_subTitle;
    kit::ImageView* m_arrow;
    rx::DisposeBag m_bag;
};

// The secure mode row: its switch writes "SecureModeKey" (the tab shell hides the balances when
// the phone lies face down while it is on).
class BVSecuritySafetyView : public kit::View {
    Q_OBJECT
public:
    explicit BVSecuritySafetyView(QWidget* parent = nullptr);
    kit::Switch* safetySwitch() const { return m_switch; }
    // Hidden: nothing shows it. A tap presents the explanation sheet over the row's screen.
    kit::Button* infoButton() const { return m_info; }
    void layoutSubviews() override;

private:
    kit::Label* m_title;
    kit::Button* m_info;
    kit::Switch* m_switch;
    rx::DisposeBag m_bag;
};

// The arrow of the rows, mirrored in right-to-left languages.
kit::ImageView* makeSecurityArrow();
