/*
 * Stacks the home page's blocks from top to bottom and adds or removes the two optional ones, the
 * button area and the adverts. The header does not set its own height: grow asks the owner for the
 * current height and hands back the new one through two callbacks. m_isShowAdvert records whether
 * the advert's share is part of that height, so each change of the flag goes with one matching
 * change of height. Both close paths slide the block out, shrink the header, then animate a new
 * layout.
 */
#include "home/home/BVHomeHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/advert/BVAdvertDisplayManager.h"
#include "home/palette/HomePalette.h"
#include "home/home/BVHomeAdvertView.h"
#include "home/home/BVHomeAfficheView.h"
#include "home/home/BVHomeBannerView.h"
#include "home/home/BVHomeButtonView.h"
#include "home/home/BVHomeProductView.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/controller/TabBarController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the header's blocks, scaled to the screen width where used unless noted.
struct HeaderStyle {
    double top = 2;
    double banner = 140, bannerTablet = 240;
    double affiche = 42;
    double buttons = 84;
    double more = 45;
    double moreTitleTop = 14;
    double moreTitleFontSize = Design::subtitleFont;
    double moreButtonFontSize = Design::captionFont;
    double moreHitOutset = 16;  // the more button's touch area reaches this far past its sides
    double product = 318;
    double advertGap = 10;
    double advert = 76, advertTablet = 106;
    double side = 14;
    double minimumWidth = 200;  // not scaled
    double initialHeight = 630, initialHeightTablet = 730;  // before the parts have measured themselves
};
constexpr HeaderStyle kHeader{};

// Unscaled: the gap between the more button's title and its arrow.
constexpr double kHeaderMoreArrowGap = 6;

} // namespace

// The advert and the gap above it, at scale 1: 76 + 10 = 86, or 106 + 10 = 116 on a tablet. The
// same sum is used for adding and removing, so the height returns to where it was.
double BVHomeHeaderView::advertGrowth() {
    return scaledToWidth((isIPad() ? kHeader.advertTablet : kHeader.advert) + kHeader.advertGap);
}
double BVHomeHeaderView::initialHeight() { return scaledToWidth(isIPad() ? kHeader.initialHeightTablet : kHeader.initialHeight); }

BVHomeHeaderView::BVHomeHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_bannerView = new BVHomeBannerView;
    m_afficheView = new BVHomeAfficheView;
    m_buttonView = new BVHomeButtonView;
    m_moreView = new kit::View;
    m_moreView->setBackgroundColor(Qt::transparent);
    m_moreTitle = new kit::Label(sys::localized(QStringLiteral("热门产品")));
    m_moreTitle->setFont(appFont(scaledToWidth(kHeader.moreTitleFontSize), kit::FontWeight::Semibold));
    kit::themeTextColor(m_moreTitle, GlobalPicker::themeTextPrimary());
    m_moreButton = new kit::Button;
    m_moreButton->setTitle(sys::localized(QStringLiteral("更多")));
    m_moreButton->titleLabel()->setFont(appFont(scaledToWidth(kHeader.moreButtonFontSize)));
    m_moreButton->setTitleColor(GlobalPicker::homeMoreTitle());
    kit::Image arrow = kit::Image::named(QStringLiteral("home_right"));
    // The direction is read once, when the header is built; layoutSubviews reads it anew for the
    // positions.
    m_moreButton->setImage(isInterfaceRightToLeft() ? arrow.horizontallyFlipped() : arrow);
    layoutImage(m_moreButton, ButtonImagePosition::right, kHeaderMoreArrowGap);
    // Negative insets enlarge the touch area beyond the button: 10 unscaled above and below, and
    // the scaled outset at the sides.
    m_moreButton->setHitAreaInsets({-10, -scaledToWidth(kHeader.moreHitOutset), -10, -scaledToWidth(kHeader.moreHitOutset)});
    m_moreButton->addAction(kit::ControlEvent::TouchUpInside, [] {
        kit::Window* window = kit::Window::keyWindow();
        if (auto* tabs = window ? qobject_cast<kit::TabBarController*>(window->rootViewController()) : nullptr) tabs->selectTab(1);
    });
    m_moreView->addSubview(m_moreTitle);
    m_moreView->addSubview(m_moreButton);
    m_productView = new BVHomeProductView;
    // The casts give the list one element type. The order here sets the stacking; positions come
    // from layoutSubviews.
    for (kit::View* block : {static_cast<kit::View*>(m_bannerView), static_cast<kit::View*>(m_afficheView),
                             static_cast<kit::View*>(m_buttonView), m_moreView, static_cast<kit::View*>(m_productView)})
        addSubview(block);
    QPointer<BVHomeHeaderView> weak(this);
    m_buttonView->onClose = [weak] {
        if (weak) weak->closeButtonArea();
    };
}

BVHomeHeaderView::~BVHomeHeaderView() = default;

// Does nothing unless the owner has set both callbacks. A negative value shrinks: at scale 1 on a
// phone, showing adverts takes 630 to 716 and hiding them takes it back to 630.
void BVHomeHeaderView::grow(double by) {
    if (currentHeight && updateHeight) updateHeight(currentHeight() + by);
}

// Shows, refreshes or hides the adverts. A list with something to show adds the block or
// reconfigures the one in place; an empty list, or one with nothing left to show, removes a
// visible block and otherwise changes nothing.
void BVHomeHeaderView::updateAdverts(const QList<BVAdvertModel>& adverts) {
    if (!adverts.isEmpty() || !m_isShowAdvert) {
        if (BVAdvertDisplayManager(QStringLiteral("HomeAdvert")).hasAdvertToShow(adverts)) {
            // Grows just on the step from hidden to shown; a refreshed list would otherwise add
            // the height a second time.
            if (!m_isShowAdvert) {
                m_isShowAdvert = true;
                grow(advertGrowth());
            }
            // Made on first need and kept afterwards, so a block taken out earlier is put back
            // below with its onClose still set.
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
        // Nothing was shown, so there is no height to give back.
        if (!m_isShowAdvert) return;
    }
    m_isShowAdvert = false;
    grow(-advertGrowth());
    if (m_advertView) m_advertView->removeFromSuperview();
    setNeedsLayout();
}

// The area slides one screen width to the right first. When that ends, the header shrinks and the
// area is dropped for good, and a second animation moves the blocks below into the gap.
void BVHomeHeaderView::closeButtonArea() {
    if (!m_buttonView) return;
    QPointer<BVHomeHeaderView> weak(this);
    QPointer<BVHomeButtonView> area(m_buttonView);
    const QRectF from = m_buttonView->frame();
    kit::animate(0.5, [area, from] {
        if (area) area->setFrame(from.translated(screenWidth(), 0));
    }, [weak, area](bool) {
        // The header may have been destroyed while the slide was running.
        if (!weak) return;
        weak->grow(-scaledToWidth(kHeader.buttons));
        if (area) area->deleteLater();
        // Cleared so that layoutSubviews no longer reserves a slot for the area, whose deletion is
        // still pending in the event loop.
        weak->m_buttonView = nullptr;
        kit::animate(0.3, [weak] {
            if (weak) weak->layoutSubviews();
        });
    });
}

void BVHomeHeaderView::closeAdverts() {
    if (!m_advertView || !m_isShowAdvert) return;
    // Cleared before the slide starts: a second call then stops at the check above, and a layout
    // during the slide leaves the moving view alone.
    m_isShowAdvert = false;
    QPointer<BVHomeHeaderView> weak(this);
    QPointer<BVHomeAdvertView> advert(m_advertView);
    const QRectF from = m_advertView->frame();
    kit::animate(0.5, [advert, from] {
        if (advert) advert->setFrame(from.translated(screenWidth(), 0));
    }, [weak, advert](bool) {
        if (!weak) return;
        weak->grow(-advertGrowth());
        // Taken out but not deleted, unlike the button area, because updateAdverts can show it
        // again.
        if (advert) advert->removeFromSuperview();
        kit::animate(0.3, [weak] {
            if (weak) weak->layoutSubviews();
        });
    });
}

void BVHomeHeaderView::layoutSubviews() {
    const QRectF b = bounds();
    // At scale 1 a header 375 wide gives blocks of 375 - 28 = 347 at x = 14. Below 228 the minimum
    // of 200 applies and the blocks stay centred, which makes x negative once the header is
    // narrower than 200.
    const double width = std::max(kHeader.minimumWidth, b.width() - 2 * scaledToWidth(kHeader.side));
    const double x = (b.width() - width) / 2;
    double y = scaledToWidth(kHeader.top);
    // Puts a block at the running offset and moves the offset past it, so the order of the calls
    // is the order on screen.
    const auto place = [&](kit::View* view, double height) {
        view->setFrame({x, y, width, height});
        y += height;
    };
    place(m_bannerView, scaledToWidth(isIPad() ? kHeader.bannerTablet : kHeader.banner));
    place(m_afficheView, scaledToWidth(kHeader.affiche));
    if (m_buttonView) place(m_buttonView, scaledToWidth(kHeader.buttons));
    place(m_moreView, scaledToWidth(kHeader.more));
    // Read after m_moreView has its new frame, as the title and the button are measured and placed
    // inside it.
    const QRectF more = m_moreView->bounds();
    const QSizeF titleSize = m_moreTitle->sizeThatFits(more.size());
    // As wide as its title and arrow with the gap between them, which its insets add.
    const QSizeF buttonSize = m_moreButton->sizeThatFits(more.size()) + QSizeF(kHeaderMoreArrowGap, 0);
    const bool rtl = isInterfaceRightToLeft();
    const double moreTop = scaledToWidth(kHeader.moreTitleTop);
    m_moreTitle->setFrame({rtl ? more.width() - titleSize.width() : 0, moreTop, titleSize.width(), titleSize.height()});
    // Centred on the title's height: with a title 20 high and a button 16 high, the button's top
    // is 14 + (20 - 16) / 2 = 16 at scale 1.
    m_moreButton->setFrame({rtl ? 0 : more.width() - buttonSize.width(), moreTop + (titleSize.height() - buttonSize.height()) / 2,
                            buttonSize.width(), buttonSize.height()});
    place(m_productView, scaledToWidth(kHeader.product));
    // The flag is checked as well as the parent, because during the closing slide the view is
    // still a child of the header.
    if (m_advertView && m_isShowAdvert && m_advertView->superview() == this) {
        // This gap plus the advert's height equals advertGrowth, the amount the header was grown
        // by.
        y += scaledToWidth(kHeader.advertGap);
        m_advertView->setFrame({scaledToWidth(kHeader.side), y, b.width() - 2 * scaledToWidth(kHeader.side), scaledToWidth(isIPad() ? kHeader.advertTablet : kHeader.advert)});
    }
}

#include "moc_BVHomeHeaderView.cpp"
