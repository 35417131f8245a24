#pragma once

#include "kit/refresh/RefreshHeader.h"
#include "rx/DisposeBag.h"

namespace kit {
class LottieView;
}

// The app's pull-to-refresh header: the logo animation of the theme follows the pull (a pull of a
// third of the screen plays it to its end) and loops while refreshing, over the broker's web
// domain as caption.
class BVRefreshHeader : public kit::RefreshHeader {
    Q_OBJECT
public:
    explicit BVRefreshHeader(QWidget* parent = nullptr);
    ~BVRefreshHeader() override;

    static const QString caption;

    kit::LottieView* loadingView();     // light theme
    kit::LottieView* loadingDarkView(); // dark theme

    void updateNightSwitch();
    void setState(kit::RefreshState state) override;

protected:
    void scrollViewContentOffsetDidChange(QPointF offset) override;
    void setPullingPercent(double percent) override;
    void layoutSubviews() override;

private:
    kit::LottieView* makeLogo(const QString& name);
    void applyThemeAlphas();

    kit::LottieView* m_loadingView = nullptr;
    kit::LottieView* m_loadingDarkView = nullptr;
    rx::DisposeBag m_bag;
};
