#pragma once

#include "foundation/records/BVAdvertModel.h"
#include "home/home/BVHomeRecords.h"
#include "kit/View.h"

#include <QList>
#include <functional>
#include <memory>

class BVHomeButtonView;
class BVHomeProductView;
class FSPagerView;
class FSPageControl;
namespace kit { class Button; class Label; }

// The banner carousel: slides every 2.5 s and loops; a tap opens the banner's address (through the
// guard for server addresses) or the sign-in for a banner that asks for a signed-in user.
class BVHomeBannerView : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeBannerView(QWidget* parent = nullptr);
    ~BVHomeBannerView() override;
    void setModelList(const QList<BVHomeBannerModel>& banners);
    const QList<BVHomeBannerModel>& bannerList() const;
    FSPagerView* pagerView() const;
    void tapItem(int index);
    void layoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The announcement strip: a broadcast icon and the announcements one at a time, each its title
// and its day and month, sliding up every 2 s. A tap opens the announcement's page.
class BVHomeAfficheView : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeAfficheView(QWidget* parent = nullptr);
    ~BVHomeAfficheView() override;
    void setModelList(const QList<BVNoticeModel>& notices);
    const QList<BVNoticeModel>& modelList() const;
    FSPagerView* pagerView() const;
    void tapItem(int index);
    void layoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The home page's advert carousel: the adverts that may still show on this device (each counted
// once per list it arrives in, under "HomeAdvert" and its id), a tap opens its page, and a close
// button asks the header to take it away.
class BVHomeAdvertView : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeAdvertView(QWidget* parent = nullptr);
    ~BVHomeAdvertView() override;
    // Replaces the list with the adverts of `adverts` that may still show.
    void configure(const QList<BVAdvertModel>& adverts);
    const QList<BVAdvertModel>& advertList() const;
    void tapItem(int index);
    std::function<void()> onClose;
    kit::Button* closeButton() const;
    void layoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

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
