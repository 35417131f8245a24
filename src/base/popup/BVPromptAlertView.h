#pragma once

#include "kit/View.h"

#include <functional>
#include <vector>

namespace kit {
class Button;
class Label;
} // namespace kit

// A small alert in the app's alert presenter: title, message and a row of actions. A tap on an
// action takes the alert away, then runs the action's handler.
class BVPromptAlertView : public kit::View {
    Q_OBJECT
public:
    struct Action {
        enum class Style { Default, Cancel };
        QString title;
        Style style = Style::Default;
        std::function<void()> handler;
    };

    BVPromptAlertView(const QString& title, const QString& message, std::vector<Action> actions,
                      QWidget* parent = nullptr);
    ~BVPromptAlertView() override;

    // Presents it over the screen on top of the key window; false (and nothing shown) without one.
    static bool present(const QString& title, const QString& message, std::vector<Action> actions);

    kit::Label* titleLabel() const { return m_titleLabel; }
    const std::vector<kit::Button*>& buttons() const { return m_buttons; }

protected:
    void layoutSubviews() override;

private:
    kit::View* m_box;
    kit::Label* m_titleLabel;
    kit::Label* m_messageLabel;
    std::vector<kit::Button*> m_buttons;
    std::vector<Action> m_actions;
};
