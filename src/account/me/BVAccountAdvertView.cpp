#include "account/me/BVAccountAdvertView.h"

#include "base/ScreenMetrics.h"
#include "base/advert/BVAdvertDisplayManager.h"
#include "base/advert/BVHomeBannerCell.h"
#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "base/screen/OwningViewController.h"
#include "foundation/GlobalPicker.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"

#include <QPointer>

namespace {

const QString kBannerCellId = QStringLiteral("cell");
constexpr double kSlideSeconds = 0.5;

double as(double v) { return scaledToWidth(v); }

} // namespace

struct BVAccountAdvertView::Private : FSPagerViewDataSource, FSPagerViewDelegate {
    BVAccountAdvertView* view = nullptr;
    FSPagerView* pager = nullptr;
    FSPageControl* pageControl = nullptr;
    kit::Button* closeButton = nullptr;
    QList<BVAdvertModel> advertList;
    BVAdvertDisplayManager manager{QStringLiteral("AccountAdvert")};

    int numberOfItemsInPagerView(FSPagerView*) override { return int(advertList.size()); }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        auto* cell = static_cast<BVHomeBannerCell*>(p->dequeueReusableCell(kBannerCellId, index));
        if (index >= 0 && index < advertList.size()) cell->setImageURL(advertList.at(index).adpic);
        return cell;
    }
    void pagerViewDidSelectItemAtIndex(FSPagerView*, int index) override { view->tapItem(index); }
    void pagerViewWillEndDragging(FSPagerView*, int target) override { pageControl->setCurrentPage(target); }
    void pagerViewDidEndScrollAnimation(FSPagerView* p) override { pageControl->setCurrentPage(p->currentIndex); }
};

BVAccountAdvertView::BVAccountAdvertView(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    d->view = this;
    setClipsToBounds(true);
    setCornerRadius(12);
    d->pager = new FSPagerView;
    d->pager->registerCell(kBannerCellId, [] { return new BVHomeBannerCell(kBannerCellId); });
    d->pager->setAutomaticSlidingInterval(5);
    d->pager->setInfinite(true);
    d->pager->dataSource = d.get();
    d->pager->delegate = d.get();
    d->pager->setClipsToBounds(true);
    d->pager->setCornerRadius(isIPad() ? 16 : 12);
    kit::themeBackgroundColor(d->pager, GlobalPicker::themeBackgroundElevated());
    d->pageControl = new FSPageControl;
    d->pageControl->setUserInteractionEnabled(false);
    d->pageControl->setItemSpacing(2);
    d->closeButton = new kit::Button;
    d->closeButton->setImage(kit::Image::named(QStringLiteral("country_close")).withTintColor(GlobalPicker::textOnAccent()));
    d->closeButton->setImageEdgeInsets({as(2), as(2), as(2), as(2)});
    d->closeButton->setCornerRadius(16);
    d->closeButton->setMaskedCorners(kit::TopRightCorner | kit::BottomLeftCorner);
    d->closeButton->setClipsToBounds(true);
    d->closeButton->setHitAreaInsets({-as(8), -as(8), -as(8), -as(8)});
    QPointer<kit::Button> close(d->closeButton);
    kit::Theme::bind(d->closeButton, QStringLiteral("advertClose"), [close](int index) {
        if (close) close->setBackgroundColor(GlobalPicker::themeFillAdvertClose().at(index));
    });
    addSubview(d->pager);
    addSubview(d->pageControl);
    addSubview(d->closeButton);
    QPointer<BVAccountAdvertView> weak(this);
    d->closeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->closeButtonAction();
    });
}

BVAccountAdvertView::~BVAccountAdvertView() {
    d->pager->dataSource = nullptr;
    d->pager->delegate = nullptr;
}

const QList<BVAdvertModel>& BVAccountAdvertView::advertList() const { return d->advertList; }
kit::Button* BVAccountAdvertView::closeButton() const { return d->closeButton; }
FSPageControl* BVAccountAdvertView::pageControl() const { return d->pageControl; }

void BVAccountAdvertView::configure(const QList<BVAdvertModel>& adverts) {
    d->advertList = d->manager.takeShowable(adverts);
    d->pageControl->setNumberOfPages(int(d->advertList.size()));
    d->pageControl->setHidden(d->advertList.size() < 2);
    d->pager->reloadData();
}

void BVAccountAdvertView::tapItem(int index) {
    if (index < 0 || index >= d->advertList.size()) return;
    const QString route = advertTapRoute(d->advertList.at(index), isLoggedIn());
    if (route.isEmpty()) return;
    kit::ViewController* owner = owningViewController(this);
    QObject* context = nullptr;
    if (route == QLatin1String("bv://user/login")) context = owner;
    else if (owner) context = owner->navigationController();
    if (context) BVURLNavigator::shared().open(route, context);
}

void BVAccountAdvertView::closeButtonAction() {
    QPointer<BVAccountAdvertView> weak(this);
    QRectF target = frame();
    target.moveLeft(target.x() + screenWidth());
    kit::animate(kSlideSeconds, [weak, target] {
        if (weak) weak->setFrame(target);
    }, [weak](bool) {
        if (!weak) return;
        const auto callback = weak->closeCallback;
        weak->removeFromSuperview();
        if (callback) callback();
    });
}

void BVAccountAdvertView::layoutSubviews() {
    const QRectF b = bounds();
    const double pagerHeight = as(isIPad() ? 110 : 80);
    const QRectF pager(as(14), b.height() - as(14) - pagerHeight, b.width() - 2 * as(14), pagerHeight);
    d->pager->setFrame(pager);
    d->pageControl->setFrame({0, pager.bottom() - as(8) - as(3), b.width(), as(3)});
    d->closeButton->setFrame({pager.right() - as(16), pager.top(), as(16), as(16)});
}

#include "moc_BVAccountAdvertView.cpp"
