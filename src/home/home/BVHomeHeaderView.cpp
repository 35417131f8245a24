#include "home/home/BVHomeHeaderView.h"

#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/advert/BVAdvertDisplayManager.h"
#include "base/advert/BVHomeBannerCell.h"
#include "base/pager/FSPageControl.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewCell.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "base/screen/OwningViewController.h"
#include "foundation/GlobalPicker.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/DateText.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/home/BVHomeButtonView.h"
#include "home/home/BVHomeProductView.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QPointer>
#include <QVariantMap>

namespace {

const QString kHomeCellId = QStringLiteral("cell");

struct HeaderStyle {
    double top = 2;
    double banner = 140, bannerTablet = 240;
    double affiche = 42;
    double buttons = 84;
    double more = 45;
    double product = 318;
    double advertGap = 10;
    double advert = 76, advertTablet = 106;
    double side = 14;
    double minimumWidth = 200;  // not scaled
};
const HeaderStyle kHeader;

double headerScaled(double v) { return scaledToWidth(v); }

// Opens `route` from the view's screen: its navigation controller, or the screen itself.
void openFromView(kit::View* view, const QString& route, bool onScreen = false) {
    if (route.isEmpty()) return;
    kit::ViewController* owner = owningViewController(view);
    QObject* context = owner && !onScreen && owner->navigationController() ? static_cast<QObject*>(owner->navigationController()) : owner;
    appNavigator().open(route, context);
}

void postScrollEnabled(bool value) {
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::homeScrollEnabled, {}, QVariantMap{{QStringLiteral("value"), value}});
}

} // namespace

// ---- Banners ----

// A carousel of pictures with page dots: the pager's source and delegate over `items`, whose
// `Picture` is the address each page shows; a tap goes to the owner's `tapItem`.
template <class Owner, class Item, QString Item::*Picture>
struct BVHomePictureCarousel : FSPagerViewDataSource, FSPagerViewDelegate {
    Owner* view = nullptr;
    FSPagerView* pager = nullptr;
    FSPageControl* dots = nullptr;
    QList<Item> items;

    int numberOfItemsInPagerView(FSPagerView*) override { return int(items.size()); }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        auto* cell = static_cast<BVHomeBannerCell*>(p->dequeueReusableCell(kHomeCellId, index));
        if (index >= 0 && index < items.size()) cell->setImageURL(items.at(index).*Picture);
        return cell;
    }
    void pagerViewDidSelectItemAtIndex(FSPagerView*, int index) override { view->tapItem(index); }
    void pagerViewWillBeginDragging(FSPagerView*) override { postScrollEnabled(false); }
    void pagerViewWillEndDragging(FSPagerView*, int target) override {
        dots->setCurrentPage(target);
        postScrollEnabled(true);
    }
    void pagerViewDidEndScrollAnimation(FSPagerView* p) override { dots->setCurrentPage(p->currentIndex); }
};

struct BVHomeBannerView::Private : BVHomePictureCarousel<BVHomeBannerView, BVHomeBannerModel, &BVHomeBannerModel::image> {};

BVHomeBannerView::BVHomeBannerView(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    d->view = this;
    setBackgroundColor(Qt::transparent);
    setCornerRadius(16);
    setClipsToBounds(true);
    d->pager = new FSPagerView;
    d->pager->registerCell(kHomeCellId, [] { return new BVHomeBannerCell(kHomeCellId); });
    d->pager->setAutomaticSlidingInterval(2.5);
    d->pager->setInfinite(true);
    d->pager->setCornerRadius(16);
    d->pager->setClipsToBounds(true);
    d->pager->dataSource = d.get();
    d->pager->delegate = d.get();
    kit::themeBackgroundColor(d->pager, GlobalPicker::themeBackgroundElevated());
    d->dots = new FSPageControl;
    d->dots->setUserInteractionEnabled(false);
    d->dots->setItemSpacing(2);
    d->dots->setFillColor(GlobalPicker::pageDotNormal(), FSControlState::normal);
    d->dots->setFillColor(GlobalPicker::pageDotSelected(), FSControlState::selected);
    addSubview(d->pager);
    addSubview(d->dots);
}

BVHomeBannerView::~BVHomeBannerView() {
    d->pager->dataSource = nullptr;
    d->pager->delegate = nullptr;
}

void BVHomeBannerView::setModelList(const QList<BVHomeBannerModel>& banners) {
    d->items = banners;
    d->dots->setNumberOfPages(int(banners.size()));
    d->pager->reloadData();
}

const QList<BVHomeBannerModel>& BVHomeBannerView::bannerList() const { return d->items; }
FSPagerView* BVHomeBannerView::pagerView() const { return d->pager; }

void BVHomeBannerView::tapItem(int index) {
    if (index < 0 || index >= d->items.size()) return;
    const QString route = bannerTapRoute(d->items.at(index), isLoggedIn());
    openFromView(this, route, route == QLatin1String("bv://user/login"));
}

void BVHomeBannerView::layoutSubviews() {
    const QRectF b = bounds();
    d->pager->setFrame(b);
    d->dots->setFrame({0, b.height() - headerScaled(8) - headerScaled(4), b.width(), headerScaled(4)});
}

// ---- Announcements ----

namespace {

class BVHomeAfficheCell : public FSPagerViewCell {
public:
    explicit BVHomeAfficheCell(const QString& identifier) : FSPagerViewCell(identifier) {
        setBackgroundColor(Qt::transparent);
        titleLabel = new kit::Label;
        titleLabel->setFont(appFont(headerScaled(12)));
        titleLabel->setNumberOfLines(1);
        kit::themeTextColor(titleLabel, GlobalPicker::themeTextPrimary());
        timeLabel = new kit::Label;
        timeLabel->setFont(appFont(headerScaled(12)));
        kit::themeTextColor(timeLabel, GlobalPicker::themeTextPrimary().withAlpha(0.5));
        contentView()->addSubview(titleLabel);
        contentView()->addSubview(timeLabel);
    }
    // The title from the leading edge, the date at the trailing one (mirrored right to left).
    void layoutSubviews() override {
        FSPagerViewCell::layoutSubviews();
        const QRectF b = contentView()->bounds();
        const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
        const double timeWidth = timeLabel->sizeThatFits({b.width(), b.height()}).width();
        place(timeLabel, b.width() - timeWidth, 0, timeWidth, b.height());
        place(titleLabel, headerScaled(6), 0, std::max(0.0, b.width() - timeWidth - headerScaled(4) - headerScaled(6)), b.height());
    }
    kit::Label* titleLabel;
    kit::Label* timeLabel;
};

} // namespace

struct BVHomeAfficheView::Private : FSPagerViewDataSource, FSPagerViewDelegate {
    BVHomeAfficheView* view = nullptr;
    kit::ImageView* tag = nullptr;
    FSPagerView* pager = nullptr;
    QList<BVNoticeModel> notices;

    int numberOfItemsInPagerView(FSPagerView*) override { return int(notices.size()); }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        auto* cell = static_cast<BVHomeAfficheCell*>(p->dequeueReusableCell(kHomeCellId, index));
        if (index >= 0 && index < notices.size()) {
            cell->titleLabel->setText(notices.at(index).title);
            cell->timeLabel->setText(timestampDateTimeText(notices.at(index).createtime, QStringLiteral("dd/MM")));
            cell->setNeedsLayout();
        }
        return cell;
    }
    void pagerViewDidSelectItemAtIndex(FSPagerView*, int index) override { view->tapItem(index); }
};

BVHomeAfficheView::BVHomeAfficheView(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    d->view = this;
    setBackgroundColor(Qt::transparent);
    d->tag = new kit::ImageView(kit::Image::named(QStringLiteral("home_broadcast")));
    d->pager = new FSPagerView;
    d->pager->setScrollDirection(ScrollDirection::vertical);
    d->pager->registerCell(kHomeCellId, [] { return new BVHomeAfficheCell(kHomeCellId); });
    d->pager->setAutomaticSlidingInterval(2.0);
    d->pager->setInfinite(true);
    d->pager->setRemovesInfiniteLoopForSingleItem(false);
    d->pager->setBackgroundColor(Qt::transparent);
    d->pager->setCornerRadius(16);
    d->pager->setClipsToBounds(true);
    d->pager->dataSource = d.get();
    d->pager->delegate = d.get();
    addSubview(d->tag);
    addSubview(d->pager);
}

BVHomeAfficheView::~BVHomeAfficheView() {
    d->pager->dataSource = nullptr;
    d->pager->delegate = nullptr;
}

void BVHomeAfficheView::setModelList(const QList<BVNoticeModel>& notices) {
    d->notices = notices;
    d->pager->reloadData();
}

const QList<BVNoticeModel>& BVHomeAfficheView::modelList() const { return d->notices; }
FSPagerView* BVHomeAfficheView::pagerView() const { return d->pager; }

void BVHomeAfficheView::tapItem(int index) {
    if (index < 0 || index >= d->notices.size()) return;
    openFromView(this, noticeDetailRoute(d->notices.at(index).id));
}

void BVHomeAfficheView::layoutSubviews() {
    const QRectF b = bounds();
    const double w = headerScaled(11), h = headerScaled(12);
    const bool rtl = isInterfaceRightToLeft();
    d->tag->setFrame({rtl ? b.width() - w : 0, (b.height() - h) / 2, w, h});
    d->pager->setFrame({rtl ? 0 : w, 0, b.width() - w, b.height()});
}

// ---- Adverts ----

// The advert carousel's close button: its side (scaled) and its corner radius (not scaled).
constexpr double kAdvertClose = 16;
constexpr double kAdvertCloseCorner = 12;

struct BVHomeAdvertView::Private : BVHomePictureCarousel<BVHomeAdvertView, BVAdvertModel, &BVAdvertModel::adpic> {
    kit::Button* close = nullptr;
    BVAdvertDisplayManager manager{QStringLiteral("HomeAdvert")};
};

BVHomeAdvertView::BVHomeAdvertView(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    d->view = this;
    setCornerRadius(12);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    d->pager = new FSPagerView;
    d->pager->registerCell(kHomeCellId, [] { return new BVHomeBannerCell(kHomeCellId); });
    d->pager->setAutomaticSlidingInterval(5);
    d->pager->setInfinite(true);
    d->pager->dataSource = d.get();
    d->pager->delegate = d.get();
    d->dots = new FSPageControl;
    d->dots->setUserInteractionEnabled(false);
    d->dots->setItemSpacing(2);
    d->close = new kit::Button;
    d->close->setImage(kit::Image::named(QStringLiteral("country_close")).withTintColor(GlobalPicker::textOnAccent()));
    d->close->setImageEdgeInsets({headerScaled(2), headerScaled(2), headerScaled(2), headerScaled(2)});
    kit::themeBackgroundColor(d->close, GlobalPicker::themeHomeAdvertCloseFill());
    // Rounded where it meets the carousel's inside and where it meets the outside corner; mirrored
    // right to left, where it sits at the top-left.
    d->close->setCornerRadius(kAdvertCloseCorner);
    d->close->setMaskedCorners(isInterfaceRightToLeft() ? unsigned(kit::TopLeftCorner | kit::BottomRightCorner)
                                                        : unsigned(kit::TopRightCorner | kit::BottomLeftCorner));
    d->close->setClipsToBounds(true);
    d->close->setHitAreaInsets({-headerScaled(8), -headerScaled(8), -headerScaled(8), -headerScaled(8)});
    addSubview(d->pager);
    addSubview(d->dots);
    addSubview(d->close);
    QPointer<BVHomeAdvertView> weak(this);
    d->close->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak && weak->onClose) weak->onClose();
    });
}

BVHomeAdvertView::~BVHomeAdvertView() {
    d->pager->dataSource = nullptr;
    d->pager->delegate = nullptr;
}

void BVHomeAdvertView::configure(const QList<BVAdvertModel>& adverts) {
    d->items = d->manager.takeShowable(adverts);
    d->dots->setNumberOfPages(int(d->items.size()));
    d->dots->setHidden(d->items.size() < 2);
    d->pager->reloadData();
}

const QList<BVAdvertModel>& BVHomeAdvertView::advertList() const { return d->items; }
kit::Button* BVHomeAdvertView::closeButton() const { return d->close; }

void BVHomeAdvertView::tapItem(int index) {
    if (index < 0 || index >= d->items.size()) return;
    const QString route = advertTapRoute(d->items.at(index), isLoggedIn());
    openFromView(this, route, route == QLatin1String("bv://user/login"));
}

void BVHomeAdvertView::layoutSubviews() {
    const QRectF b = bounds();
    d->pager->setFrame(b);
    d->dots->setFrame({0, b.height() - headerScaled(8) - headerScaled(6), b.width(), headerScaled(6)});
    const double c = headerScaled(kAdvertClose);
    d->close->setFrame({isInterfaceRightToLeft() ? 0 : b.width() - c, 0, c, c});
}

// ---- Header ----

double BVHomeHeaderView::advertGrowth() { return headerScaled(isIPad() ? 116 : 86); }
double BVHomeHeaderView::initialHeight() { return headerScaled(isIPad() ? 730 : 630); }

BVHomeHeaderView::BVHomeHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_bannerView = new BVHomeBannerView;
    m_afficheView = new BVHomeAfficheView;
    m_buttonView = new BVHomeButtonView;
    m_moreView = new kit::View;
    m_moreView->setBackgroundColor(Qt::transparent);
    m_moreTitle = new kit::Label(sys::localized(QStringLiteral("热门产品")));
    m_moreTitle->setFont(appFont(headerScaled(16), kit::FontWeight::Semibold));
    kit::themeTextColor(m_moreTitle, GlobalPicker::themeTextPrimary());
    m_moreButton = new kit::Button;
    m_moreButton->setTitle(sys::localized(QStringLiteral("更多")));
    m_moreButton->titleLabel()->setFont(appFont(headerScaled(12)));
    m_moreButton->setTitleColor(GlobalPicker::noteGrey());
    kit::Image arrow = kit::Image::named(QStringLiteral("home_right"));
    m_moreButton->setImage(isInterfaceRightToLeft() ? arrow.horizontallyFlipped() : arrow);
    layoutImage(m_moreButton, ButtonImagePosition::right, 6);
    m_moreButton->setHitAreaInsets({-10, -headerScaled(16), -10, -headerScaled(16)});
    m_moreButton->addAction(kit::ControlEvent::TouchUpInside, [] {
        kit::Window* window = kit::Window::keyWindow();
        if (auto* tabs = window ? qobject_cast<kit::TabBarController*>(window->rootViewController()) : nullptr) tabs->selectTab(1);
    });
    m_moreView->addSubview(m_moreTitle);
    m_moreView->addSubview(m_moreButton);
    m_productView = new BVHomeProductView;
    for (kit::View* block : {static_cast<kit::View*>(m_bannerView), static_cast<kit::View*>(m_afficheView),
                             static_cast<kit::View*>(m_buttonView), m_moreView, static_cast<kit::View*>(m_productView)})
        addSubview(block);
    QPointer<BVHomeHeaderView> weak(this);
    m_buttonView->onClose = [weak] {
        if (weak) weak->closeButtonArea();
    };
}

BVHomeHeaderView::~BVHomeHeaderView() = default;

void BVHomeHeaderView::grow(double by) {
    if (currentHeight && updateHeight) updateHeight(currentHeight() + by);
}

void BVHomeHeaderView::updateAdverts(const QList<BVAdvertModel>& adverts) {
    if (!adverts.isEmpty() || !m_isShowAdvert) {
        if (BVAdvertDisplayManager(QStringLiteral("HomeAdvert")).hasAdvertToShow(adverts)) {
            if (!m_isShowAdvert) {
                m_isShowAdvert = true;
                grow(advertGrowth());
            }
            if (!m_advertView) {
                m_advertView = new BVHomeAdvertView;
                QPointer<BVHomeHeaderView> weak(this);
                m_advertView->onClose = [weak] {
                    if (weak) weak->closeAdverts();
                };
            }
            m_advertView->configure(adverts);
            if (m_advertView->superview() != this) addSubview(m_advertView);
            setNeedsLayout();
            return;
        }
        if (!m_isShowAdvert) return;
    }
    m_isShowAdvert = false;
    grow(-advertGrowth());
    if (m_advertView) m_advertView->removeFromSuperview();
    setNeedsLayout();
}

void BVHomeHeaderView::closeButtonArea() {
    if (!m_buttonView) return;
    QPointer<BVHomeHeaderView> weak(this);
    QPointer<BVHomeButtonView> area(m_buttonView);
    const QRectF from = m_buttonView->frame();
    kit::animate(0.5, [area, from] {
        if (area) area->setFrame(from.translated(screenWidth(), 0));
    }, [weak, area](bool) {
        if (!weak) return;
        weak->grow(-headerScaled(84));
        if (area) area->deleteLater();
        weak->m_buttonView = nullptr;
        kit::animate(0.3, [weak] {
            if (weak) weak->layoutSubviews();
        });
    });
}

void BVHomeHeaderView::closeAdverts() {
    if (!m_advertView || !m_isShowAdvert) return;
    m_isShowAdvert = false;
    QPointer<BVHomeHeaderView> weak(this);
    QPointer<BVHomeAdvertView> advert(m_advertView);
    const QRectF from = m_advertView->frame();
    kit::animate(0.5, [advert, from] {
        if (advert) advert->setFrame(from.translated(screenWidth(), 0));
    }, [weak, advert](bool) {
        if (!weak) return;
        weak->grow(-advertGrowth());
        if (advert) advert->removeFromSuperview();
        kit::animate(0.3, [weak] {
            if (weak) weak->layoutSubviews();
        });
    });
}

void BVHomeHeaderView::layoutSubviews() {
    const QRectF b = bounds();
    const double width = std::max(kHeader.minimumWidth, b.width() - 2 * headerScaled(kHeader.side));
    const double x = (b.width() - width) / 2;
    double y = headerScaled(kHeader.top);
    const auto place = [&](kit::View* view, double height) {
        view->setFrame({x, y, width, height});
        y += height;
    };
    place(m_bannerView, headerScaled(isIPad() ? kHeader.bannerTablet : kHeader.banner));
    place(m_afficheView, headerScaled(kHeader.affiche));
    if (m_buttonView) place(m_buttonView, headerScaled(kHeader.buttons));
    place(m_moreView, headerScaled(kHeader.more));
    const QRectF more = m_moreView->bounds();
    const QSizeF titleSize = m_moreTitle->sizeThatFits(more.size());
    // As wide as its title and arrow with the gap between them, which its insets add.
    const QSizeF buttonSize = m_moreButton->sizeThatFits(more.size()) + QSizeF(6, 0);
    const bool rtl = isInterfaceRightToLeft();
    m_moreTitle->setFrame({rtl ? more.width() - titleSize.width() : 0, headerScaled(14), titleSize.width(), titleSize.height()});
    m_moreButton->setFrame({rtl ? 0 : more.width() - buttonSize.width(), headerScaled(14) + (titleSize.height() - buttonSize.height()) / 2,
                            buttonSize.width(), buttonSize.height()});
    place(m_productView, headerScaled(kHeader.product));
    if (m_advertView && m_isShowAdvert && m_advertView->superview() == this) {
        y += headerScaled(kHeader.advertGap);
        m_advertView->setFrame({headerScaled(kHeader.side), y, b.width() - 2 * headerScaled(kHeader.side), headerScaled(isIPad() ? kHeader.advertTablet : kHeader.advert)});
    }
}

#include "moc_BVHomeHeaderView.cpp"
