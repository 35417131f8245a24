#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"

namespace kit {
class Button;
class Label;
class TextField;
} // namespace kit

// A password field with a show/hide button; the text starts hidden. Every change of the text
// goes into `valueRelay`.
class BVVerifyPasswordView : public kit::View {
    Q_OBJECT
public:
    explicit BVVerifyPasswordView(QWidget* parent = nullptr);
    rx::BehaviorRelay<QString> valueRelay{QString()};
    kit::TextField* pwdTextField() const { return m_field; }
    kit::Button* hideButton() const { return m_hide; }
    void setPlaceholder(const QString& text);
    void layoutSubviews() override;

private:
    kit::TextField* m_field;
    kit::Button* m_hide;
    rx::DisposeBag m_bag;
};

// The caption "其他方式登录" between two hairlines, above the sign-in buttons.
class BVLoginLineView : public kit::View {
    Q_OBJECT
public:
    explicit BVLoginLineView(QWidget* parent = nullptr);
    void layoutSubviews() override;

private:
    kit::Label* m_tip;
    kit::View* m_left;
    kit::View* m_right;
};
