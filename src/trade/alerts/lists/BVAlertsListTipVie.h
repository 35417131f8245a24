#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The confirmation over the window: a card with a title, the tip, confirm and cancel. Confirm and
// cancel take the overlay away first, then call their closure.
class BVAlertsListTipVie : public kit::View {
    Q_OBJECT
public:
    explicit BVAlertsListTipVie(const QString& tipSource = QStringLiteral("删除后将不再提醒"), QWidget* parent = nullptr);
    std::function<void()> sureBlock;
    std::function<void()> cancelBlock;
    kit::View* bgCoverView;
    kit::Label* titleLabel;
    kit::Label* tipLabel;
    kit::Button* sureButton;
    kit::Button* cancelButton;

protected:
    void layoutSubviews() override;

private:
    void setupUI();
    void scaleContents();
    double m_cardWidth = -1;
    double m_scale = -1;
};

// The confirmation before a watch is switched off.
class BVHubMarketTipView : public BVAlertsListTipVie {
    Q_OBJECT
public:
    explicit BVHubMarketTipView(QWidget* parent = nullptr) : BVAlertsListTipVie(QStringLiteral("关闭后将不再提醒"), parent) {}
};
