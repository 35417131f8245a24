#pragma once

#include "foundation/models/home/BVAdvertModel.h"
#include "kit/View.h"

#include <QList>
#include <functional>

class BVHomeAdvertView;
class BVHomeAfficheView;
class BVHomeBannerView;
class BVHomeButtonView;
class BVHomeProductView;
namespace kit { class Button; class Label; }

// The header of the home page: banners, announcements, buttons, the hot-instrument title row and
// card, and the adverts when there are any to show. Its height belongs to the home screen:
// every change goes through `currentHeight` and `updateHeight`.
class BVHomeHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeHeaderView(QWidget* parent = nullptr);
    ~BVHomeHeaderView() override;

    std::function<double()> currentHeight;
    std::function<void(double height)> updateHeight;

    BVHomeBannerView* bannerView() const { return m_bannerView; }
    BVHomeAfficheView* afficheView() const { return m_afficheView; }
    BVHomeButtonView* buttonView() const { return m_buttonView; }
    BVHomeProductView* productView() const { return m_productView; }
    BVHomeAdvertView* advertView() const { return m_advertView; }
    kit::Button* moreButton() const { return m_moreButton; }
    bool isShowAdvert() const { return m_isShowAdvert; }

    void updateAdverts(const QList<BVAdvertModel>& adverts);
    void closeButtonArea();
    void closeAdverts();
    // The advert block's height with its gap: 86 design points, 116 on a tablet (scaled).
    static double advertGrowth();
    // The header's height at start: 630 design points, 730 on a tablet (scaled).
    static double initialHeight();

    void layoutSubviews() override;

private:
    void grow(double by);
    BVHomeBannerView* m_bannerView;
    BVHomeAfficheView* m_afficheView;
    BVHomeButtonView* m_buttonView;
    kit::View* m_moreView;
    kit::Label* m_moreTitle;
    kit::Button* m_moreButton;
    BVHomeProductView* m_productView;
    BVHomeAdvertView* m_advertView = nullptr;
    bool m_isShowAdvert = false;
};
