#pragma once

#include "kit/View.h"

#include <functional>

namespace kit { class Button; class Label; }

// A dimmed cover with a card: a title, a tip and one button. Two kinds: the no-network cover
// (button opens the system settings) and the server-busy cover of a failed start-up (button retries).
class BVErrorCoverView : public kit::View {
    Q_OBJECT
public:
    enum class Kind { noNetwork, serverBusy };
    explicit BVErrorCoverView(Kind kind, QWidget* parent = nullptr);

    std::function<void()> onSure;  // the button

protected:
    void layoutSubviews() override;

private:
    void applyTheme(int index);

    Kind m_kind;
    kit::View* m_card;
    kit::Label* m_title;
    kit::Label* m_tip;
    kit::Button* m_button;
};
