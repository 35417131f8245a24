#include "base/advert/BVAdvertCarouselView.h"

#include "base/display/ScreenMetrics.h"
#include "base/advert/BVAdvertDisplayManager.h"
#include "base/advert/BVHomeBannerCell.h"
#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

const QString kAdvertCarouselCellId = QStringLiteral("cell");

// Design lengths of the carousel's close button, scaled to the screen width where used.
struct AdvertCarouselStyle {
    double closeImageInset = 2;     // around the cross inside its button
    double closeTouchReach = 8;     // the button takes touches this far outside its frame
};
constexpr AdvertCarouselStyle kAdvertCarousel{};

// Unscaled: the carousel's corners and the gap between the page dots.
constexpr double kCarouselCornerRadius = 12;
constexpr double kPageDotSpacing = 2;

} // namespace

struct BVAdvertCarouselView::Private : FSPagerViewDataSource, FSPagerViewDelegate {
    explicit Private(const QString& prefix) : manager(prefix) {}

    BVAdvertCarouselView* view = nullptr;
    FSPagerView* pager = nullptr;
    FSPageControl* pageControl = nullptr;
    kit::Button* closeButton = nullptr;
    QList<BVAdvertModel> advertList;
    BVAdvertDisplayManager manager;

    int numberOfItemsInPagerView(FSPagerView*) override { return int(advertList.size()); }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        auto* cell = static_cast<BVHomeBannerCell*>(p->dequeueReusableCell(kAdvertCarouselCellId, index));
        if (index >= 0 && index < advertList.size()) cell->setImageURL(advertList.at(index).adpic);
        return cell;
    }
    void pagerViewDidSelectItemAtIndex(FSPagerView*, int index) override { view->tapItem(index); }
    void pagerViewWillEndDragging(FSPagerView*, int target) override { pageControl->setCurrentPage(target); }
    void pagerViewDidEndScrollAnimation(FSPagerView* p) override { pageControl->setCurrentPage(p->currentIndex); }
};

BVAdvertCarouselView::BVAdvertCarouselView(const QString& counterPrefix, QWidget* parent)
    : kit::View(parent), d(std::make_unique<Private>(counterPrefix)) {
    d->view = this;
    setClipsToBounds(true);
    setCornerRadius(kCarouselCornerRadius);
    d->pager = new FSPagerView;
    d->pager->registerCell(kAdvertCarouselCellId, [] { return new BVHomeBannerCell(kAdvertCarouselCellId); });
    d->pager->setAutomaticSlidingInterval(5);
    d->pager->setInfinite(true);
    d->pager->dataSource = d.get();
    d->pager->delegate = d.get();
    kit::themeBackgroundColor(d->pager, GlobalPicker::themeBackgroundElevated());
    d->pageControl = new FSPageControl;
    d->pageControl->setUserInteractionEnabled(false);
    d->pageControl->setItemSpacing(kPageDotSpacing);
    d->closeButton = new kit::Button;
    d->closeButton->setImage(kit::Image::named(QStringLiteral("country_close")).withTintColor(GlobalPicker::textOnAccent()));
    const double inset = scaledToWidth(kAdvertCarousel.closeImageInset);
    d->closeButton->setImageEdgeInsets({inset, inset, inset, inset});
    d->closeButton->setMaskedCorners(kit::TopRightCorner | kit::BottomLeftCorner);
    d->closeButton->setClipsToBounds(true);
    const double reach = scaledToWidth(kAdvertCarousel.closeTouchReach);
    d->closeButton->setHitAreaInsets({-reach, -reach, -reach, -reach});
    QPointer<kit::Button> close(d->closeButton);
    kit::Theme::bind(d->closeButton, QStringLiteral("advertClose"), [close](int index) {
        if (close) close->setBackgroundColor(GlobalPicker::themeFillAdvertClose().at(index));
    });
    addSubview(d->pager);
    addSubview(d->pageControl);
    addSubview(d->closeButton);
    QPointer<BVAdvertCarouselView> weak(this);
    d->closeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->closeTapped();
    });
}

BVAdvertCarouselView::~BVAdvertCarouselView() {
    d->pager->dataSource = nullptr;
    d->pager->delegate = nullptr;
}

const QList<BVAdvertModel>& BVAdvertCarouselView::advertList() const { return d->advertList; }
kit::Button* BVAdvertCarouselView::closeButton() const { return d->closeButton; }
FSPageControl* BVAdvertCarouselView::pageControl() const { return d->pageControl; }
FSPagerView* BVAdvertCarouselView::pager() const { return d->pager; }

void BVAdvertCarouselView::showAdverts(const QList<BVAdvertModel>& adverts, bool append) {
    const QList<BVAdvertModel> showable = d->manager.takeShowable(adverts);
    if (append) d->advertList.append(showable);
    else d->advertList = showable;
    d->pageControl->setNumberOfPages(int(d->advertList.size()));
    d->pageControl->setHidden(d->advertList.size() < 2);
    d->pager->reloadData();
}

#include "moc_BVAdvertCarouselView.cpp"
