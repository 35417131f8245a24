#pragma once

#include "base/navbar/BVTradeBaseNavBar.h"

namespace kit {
class Button;
class ImageView;
} // namespace kit

// The bar of the positions tab: the account-kind switch ("真实账户" selected, "模拟账户" not) with a
// triangle that turns while the switch panel is open, the live/demo picture at the trailing end,
// and the balance block of every trade bar. A tap (throttled to one per 500 ms, the last of a burst
// acting when the window ends) toggles the panel through "positionUser" and closes the balance
// drop-down; "positionUserTransform" tells it the panel closed by itself.
class BVPositionsNavigationBar : public BVTradeBaseNavBar {
    Q_OBJECT
public:
    explicit BVPositionsNavigationBar(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BVPositionsNavigationBar() override;

    void applyAccountKind(const QString& kind);
    bool isOpen() const { return m_isOpen; }
    kit::Button* switchButton() const { return m_switchButton; }
    kit::ImageView* liveImageView() const { return m_liveImageView; }
    kit::ImageView* iconViewImageView() const { return m_iconViewImageView; }
    // The toggle the switch's taps reach after the throttle.
    void toggle();

protected:
    void setupUI() override;

private:
    void turnTriangle();
    bool m_isOpen = false;
    int m_turns = 0;
    kit::Button* m_switchButton = nullptr;
    kit::ImageView* m_iconViewImageView = nullptr;
    kit::ImageView* m_liveImageView = nullptr;
};
