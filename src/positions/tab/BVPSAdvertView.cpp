#include "positions/tab/BVPSAdvertView.h"

#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewCell.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "base/screen/OwningViewController.h"
#include "foundation/BVURLNavigator.h"
#include "foundation/GlobalPicker.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "sys/UserDefaults.h"

#include <QPointer>
#include <QUrl>

namespace {

const QString kAdvertCellId = QStringLiteral("cell");

// One advert page: its picture, loaded from the address (an invalid address loads nothing).
class BVPSAdvertCell : public FSPagerViewCell {
public:
    explicit BVPSAdvertCell(const QString& identifier) : FSPagerViewCell(identifier) {
        m_image = new kit::ImageView;
        m_image->setContentMode(kit::ContentMode::ScaleAspectFill);
        m_image->setClipsToBounds(true);
        contentView()->addSubview(m_image);
    }
    void setImageURL(const QString& address) {
        const QUrl url(address);
        if (!url.isValid() || url.scheme().isEmpty()) return;
        QPointer<kit::ImageView> weak(m_image);
        kit::ImageLoader::shared().load(url, [weak](const kit::Image& image) {
            if (weak && !image.isNull()) weak->setImage(image);
        });
    }
    void layoutSubviews() override {
        FSPagerViewCell::layoutSubviews();
        m_image->setFrame(contentView()->bounds());
    }

private:
    kit::ImageView* m_image;
};

} // namespace

int BVPSAdvertDisplayManager::shownCount(const QString& id) const {
    return int(sys::UserDefaults::standard().integer(prefix + id));
}

void BVPSAdvertDisplayManager::setShownCount(const QString& id, int count) const {
    sys::UserDefaults::standard().set(count, prefix + id);
}

bool BVPSAdvertDisplayManager::hasAdvertToShow(const QList<BVAdvertModel>& adverts) const {
    return std::any_of(adverts.cbegin(), adverts.cend(),
                       [this](const BVAdvertModel& advert) { return shownCount(advert.id) < advert.showNums; });
}

struct BVPSAdvertView::Private : FSPagerViewDataSource, FSPagerViewDelegate {
    BVPSAdvertView* view = nullptr;
    FSPagerView* pager = nullptr;
    FSPageControl* pageControl = nullptr;
    kit::Button* closeButton = nullptr;
    QList<BVAdvertModel> advertList;
    BVPSAdvertDisplayManager manager;

    int numberOfItemsInPagerView(FSPagerView*) override { return int(advertList.size()); }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        auto* cell = static_cast<BVPSAdvertCell*>(p->dequeueReusableCell(kAdvertCellId, index));
        if (index >= 0 && index < advertList.size()) cell->setImageURL(advertList.at(index).adpic);
        return cell;
    }
    void pagerViewDidSelectItemAtIndex(FSPagerView*, int index) override { view->tapItem(index); }
    void pagerViewWillEndDragging(FSPagerView*, int target) override { pageControl->setCurrentPage(target); }
    void pagerViewDidEndScrollAnimation(FSPagerView* p) override { pageControl->setCurrentPage(p->currentIndex); }
};

BVPSAdvertView::BVPSAdvertView(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    d->view = this;
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(12);
    d->pager = new FSPagerView;
    d->pager->registerCell(kAdvertCellId, [] { return new BVPSAdvertCell(kAdvertCellId); });
    d->pager->setAutomaticSlidingInterval(5);
    d->pager->setInfinite(true);
    d->pager->dataSource = d.get();
    d->pager->delegate = d.get();
    kit::themeBackgroundColor(d->pager, GlobalPicker::themeBackgroundElevated());
    d->pageControl = new FSPageControl;
    d->pageControl->setUserInteractionEnabled(false);
    d->pageControl->setItemSpacing(2);
    d->closeButton = new kit::Button;
    d->closeButton->setImage(kit::Image::named(QStringLiteral("country_close")).withTintColor(GlobalPicker::textOnAccent()));
    d->closeButton->setImageEdgeInsets({scaledToWidth(2), scaledToWidth(2), scaledToWidth(2), scaledToWidth(2)});
    d->closeButton->setCornerRadius(12);
    d->closeButton->setMaskedCorners(kit::TopRightCorner | kit::BottomLeftCorner);
    d->closeButton->setClipsToBounds(true);
    d->closeButton->setHitAreaInsets({-scaledToWidth(8), -scaledToWidth(8), -scaledToWidth(8), -scaledToWidth(8)});
    QPointer<kit::Button> close(d->closeButton);
    kit::Theme::bind(d->closeButton, QStringLiteral("advertClose"), [close](int index) {
        if (close) close->setBackgroundColor(GlobalPicker::themeFillAdvertClose().at(index));
    });
    addSubview(d->pager);
    addSubview(d->pageControl);
    addSubview(d->closeButton);
    QPointer<BVPSAdvertView> weak(this);
    d->closeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak && weak->closeAdvert) weak->closeAdvert();
    });
}

BVPSAdvertView::~BVPSAdvertView() {
    d->pager->dataSource = nullptr;
    d->pager->delegate = nullptr;
}

const QList<BVAdvertModel>& BVPSAdvertView::advertList() const { return d->advertList; }
kit::Button* BVPSAdvertView::closeButton() const { return d->closeButton; }
FSPageControl* BVPSAdvertView::pageControl() const { return d->pageControl; }

void BVPSAdvertView::setAdverts(const QList<BVAdvertModel>& adverts) {
    for (const BVAdvertModel& advert : adverts) {
        const int shown = d->manager.shownCount(advert.id);
        if (shown >= advert.showNums) continue;
        d->advertList.append(advert);
        d->manager.setShownCount(advert.id, shown + 1);
    }
    d->pageControl->setNumberOfPages(int(d->advertList.size()));
    d->pageControl->setHidden(d->advertList.size() < 2);
    d->pager->reloadData();
}

QString BVPSAdvertView::routeForTap(int index, bool loggedIn) const {
    if (index < 0 || index >= d->advertList.size()) return {};
    const BVAdvertModel& advert = d->advertList.at(index);
    if (!loggedIn && advert.loginView == QLatin1String("1")) return QStringLiteral("bv://user/login");
    // Only the app's own routes, and web pages over https.
    if (advert.pageUrl.startsWith(QLatin1String("bv://"))) return BVURLNavigator::shared().canOpen(advert.pageUrl) ? advert.pageUrl : QString();
    const QUrl url(advert.pageUrl);
    if (url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return QStringLiteral("bv://page/webview?a=") + QString::fromUtf8(QUrl::toPercentEncoding(advert.pageUrl));
    return {};
}

void BVPSAdvertView::tapItem(int index) {
    const QString route = routeForTap(index, isLoggedIn());
    if (route.isEmpty()) return;
    kit::ViewController* owner = owningViewController(this);
    QObject* context = owner ? (owner->navigationController() ? static_cast<QObject*>(owner->navigationController()) : owner) : nullptr;
    BVURLNavigator::shared().open(route, context);
}

void BVPSAdvertView::layoutSubviews() {
    const QRectF b = bounds();
    d->pager->setFrame(b);
    d->pageControl->setFrame({0, b.height() - scaledToWidth(8) - scaledToWidth(6), b.width(), scaledToWidth(6)});
    d->closeButton->setFrame({b.width() - scaledToWidth(16), 0, scaledToWidth(16), scaledToWidth(16)});
}

#include "moc_BVPSAdvertView.cpp"
