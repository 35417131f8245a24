#pragma once

#include "kit/control/Button.h"

#include <QString>
#include <optional>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// One half of the invite summary: the value over its caption and a forward arrow. The title it is
// given shows as the value.
class BVInviteRewardsAllButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVInviteRewardsAllButton(QWidget* parent = nullptr);
    void setValue(const QString& value);
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* bottomLabel() const { return m_bottomLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    void layoutSubviews() override;

private:
    kit::Label* m_valueLabel;
    kit::Label* m_bottomLabel;
    kit::ImageView* m_iconImageView;
};

// The invite summary under the earnings card: the people invited on the left, the rewards total
// ("明细") on the right; their owner binds the taps.
class BVInviteRewardsAllView : public kit::View {
    Q_OBJECT
public:
    explicit BVInviteRewardsAllView(QWidget* parent = nullptr);
    BVInviteRewardsAllButton* leftButton() const { return m_leftButton; }
    BVInviteRewardsAllButton* rightButton() const { return m_rightButton; }
    // The count as the server writes it, with "人"; none shows "0".
    void setPeople(const std::optional<QString>& people);
    // "$" and the total with two digits, grouped; none shows 0.00, a text that is no number the sign alone.
    void setMoney(const std::optional<QString>& money);
    void layoutSubviews() override;

private:
    BVInviteRewardsAllButton* m_leftButton;
    BVInviteRewardsAllButton* m_rightButton;
    kit::View* m_lineView;
};
