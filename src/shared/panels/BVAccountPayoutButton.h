#pragma once

#include "kit/control/Button.h"

#include <vector>

namespace kit {
class GradientView;
class Label;
} // namespace kit

// The account panels' withdraw and deposit buttons: a white label over a theme-bound gradient,
// rounded to half their height.
class BVAccountFundsButton : public kit::Button {
    Q_OBJECT
public:
    kit::Label* label() const { return m_label; }
    kit::GradientView* bgLayer() const { return m_bgLayer; }
    void layoutSubviews() override;

protected:
    struct Look {
        const char* titleKey;
        std::vector<QColor> dark;
        std::vector<QColor> light;
        std::vector<double> locations;
        QPointF start;
        QPointF end;
    };
    BVAccountFundsButton(const Look& look, QWidget* parent);

private:
    kit::Label* m_label;
    kit::GradientView* m_bgLayer;
};

// "出金".
class BVAccountPayoutButton : public BVAccountFundsButton {
    Q_OBJECT
public:
    explicit BVAccountPayoutButton(QWidget* parent = nullptr);
    ~BVAccountPayoutButton() override;
};

// "入金".
class BVAccountDepositButton : public BVAccountFundsButton {
    Q_OBJECT
public:
    explicit BVAccountDepositButton(QWidget* parent = nullptr);
};
