#pragma once

#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"

#include "kit/View.h"

#include <QString>
#include <functional>
#include <optional>

namespace kit {
class Label;
class LottieView;
} // namespace kit

// The instrument page's activity banner: the gift, the activity's title for this instrument and
// "查看"; a tap opens the activity's sheet (by its class name), whose delegate it is: the sheet may
// switch the page to another instrument or open a route on the page's stack. Hidden when the
// instrument has no activity.
class BVTradeDetailActivityView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeDetailActivityView(QWidget* parent = nullptr);

    std::function<void(const QString& productId)> onSwitchToDetail;
    QString id;
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* seeLabel() const { return m_seeLabel; }
    kit::LottieView* iconView() const { return m_iconImageView; }

    void setActivity(const std::optional<BVTradeProductActivity>& activity);
    void seeAction();
    // The sheet's delegate calls.
    Q_INVOKABLE void switchToDetail(const QString& productId);
    Q_INVOKABLE void pushRoute(const QString& route);

    void layoutSubviews() override;

    // Fills the instrument page's activity place with the banner, bound to the page's activity.
    static void install();

private:
    kit::LottieView* m_iconImageView;
    kit::Label* m_seeLabel;
    kit::Label* m_valueLabel;
};
