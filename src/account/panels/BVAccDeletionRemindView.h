#pragma once

#include "kit/View.h"

namespace kit {
class Button;
class Label;
} // namespace kit

// The banner of a pending request to close the account: the notice that the request is handled
// within 30 working days, and the button "取消删除" that its host header binds.
class BVAccDeletionRemindView : public kit::View {
    Q_OBJECT
public:
    explicit BVAccDeletionRemindView(QWidget* parent = nullptr);

    kit::Button* closeButton() const { return m_close; }
    kit::Label* tipLabel() const { return m_tip; }
    // The banner's height at `width`: the notice wraps, the button sits under it.
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    kit::View* m_card;
    kit::View* m_tint;
    kit::Label* m_tip;
    kit::Button* m_close;
};
