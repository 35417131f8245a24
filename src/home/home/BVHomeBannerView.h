#pragma once

#include "home/home/BVHomeRecords.h"
#include "kit/View.h"

#include <QList>
#include <memory>

class FSPagerView;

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
