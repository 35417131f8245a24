#include "home/vouchers/BVGiftCouponsViewController.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/palette/HomePalette.h"
#include "home/vouchers/BVGiftCouponsSubViewController.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <chrono>
#include <memory>

namespace {
QStringList giftCouponTitles() {
    return {sys::localized(QStringLiteral("待使用")), sys::localized(QStringLiteral("已使用")), sys::localized(QStringLiteral("已过期"))};
}

// Design lengths of the vouchers screen's title bar, scaled to the screen width where used.
struct GiftCouponsStyle {
    double serviceSide = 22;       // the service button in the navigation bar
    double serviceInset = 14;      // from the bar's trailing edge
    double barTop = 16;            // under the navigation bar
    double barSide = 16;           // the title bar from the screen's sides
    double barHeight = 30;
    double titleInset = 2;         // the titles from the bar's ends
    double titleFont = Design::bodyFont;
    double blockHeight = 26;       // the block behind the selected title
    double blockMargins = 28;      // the first width's share the three blocks leave over
    double pagesGap = 16;          // between the title bar and the pages
};
constexpr GiftCouponsStyle kGiftCoupons{};

// Unscaled: the title bar's and the block's corners.
constexpr double kGiftCouponsBarRadius = 6;
// After a size change, when the titles and the block take the new width.
constexpr std::chrono::milliseconds kTitlesResizeDelay{100};
} // namespace

BVGiftCouponsViewController::BVGiftCouponsViewController(QObject* parent) : BaseViewController(parent) {}
BVGiftCouponsViewController::~BVGiftCouponsViewController() = default;

kit::ViewController* BVGiftCouponsViewController::madePage(int index) const { return m_pages ? m_pages->madePage(index) : nullptr; }

void BVGiftCouponsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("抵金券")));
    xNavBar()->setTitle(title());
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_serviceButton = new kit::Button;
    kit::Theme::bind(m_serviceButton, QStringLiteral("serviceImage"), [button = m_serviceButton](int index) {
        button->setBackgroundImage(kit::Image::named(QStringLiteral("nav_service"))
                                       .withRenderingMode(kit::Image::RenderingMode::Template)
                                       .withTintColor(GlobalPicker::themeTextPrimary().at(index)));
    });
    m_serviceButton->setAlpha(Opacity::secondaryIcon);
    xNavBar()->contentView()->addSubview(m_serviceButton);
    QPointer<BVGiftCouponsViewController> weak(this);
    m_serviceButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) appNavigator().open(QStringLiteral("bv://account/customer/service"), weak->navigationController());
    });

    // The title bar: three titles of one width over a block behind the selected one.
    m_segmentedView = new kit::View;
    kit::themeBackgroundColor(m_segmentedView, GlobalPicker::themeCouponSegment());
    m_segmentedView->setCornerRadius(kGiftCouponsBarRadius);
    m_segmentedView->setClipsToBounds(true);
    view()->addSubview(m_segmentedView);
    m_indicator = new kit::View;
    kit::themeBackgroundColor(m_indicator, GlobalPicker::themeCouponSegmentSelected());
    m_indicator->setCornerRadius(kGiftCouponsBarRadius);
    m_segmentedView->addSubview(m_indicator);
    const QStringList titles = giftCouponTitles();
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new kit::Button(titles.at(i));
        button->setBackgroundColor(Qt::transparent);
        m_segmentedView->addSubview(button);
        m_titleButtons.append(button);
        button->addAction(kit::ControlEvent::TouchUpInside, [weak, i] {
            if (weak) weak->selectPage(i);
        });
    }
    kit::Theme::bind(m_segmentedView, QStringLiteral("titles"), [weak, first = std::make_shared<bool>(true)](int) {
        if (!weak) return;
        if (!*first) weak->m_themeSwitched = true;
        *first = false;
        weak->restyleTitles();
    });

    m_pagingView = new BVPagingListView;
    m_pagingView->titleBarHeight = 0;
    m_pagingView->titleBar()->setHidden(true);
    m_pagingView->headerScrollEnabled = false;
    kit::themeBackgroundColor(m_pagingView, GlobalPicker::themeCouponPages());
    view()->addSubview(m_pagingView);
    m_pages = std::make_unique<BVLazyPages>(this, m_pagingView, giftCouponTitles(), [](int index) -> kit::ViewController* {
        auto* page = new BVGiftCouponsSubViewController;
        page->selectIndex = index;
        return page;
    });
    m_pages->onSelect = [weak](int index) {
        if (!weak) return;
        weak->m_selected = index;
        weak->restyleTitles();
        weak->view()->setNeedsLayout();
    };
    m_pages->page(0);
}

void BVGiftCouponsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    kit::NavigationController* nav = navigationController();
    if (!nav) return;
    // Asked as each swipe begins, so it follows every page change (title tap or swipe); a screen
    // pushed over this one sets its own rule and this one takes it back when it shows again.
    QPointer<BVGiftCouponsViewController> weak(this);
    nav->setSwipeBackShouldBegin([weak](kit::ViewController* top) {
        if (weak && top == weak.data()) return weak->swipeBackEnabled() && weak->shouldPop();
        auto* screen = qobject_cast<BaseViewController*>(top);
        return !screen || screen->shouldPop();
    });
}

void BVGiftCouponsViewController::selectPage(int index) {
    if (index < 0 || index >= m_titleButtons.size()) return;
    m_pagingView->selectIndex(index, false);
    m_selected = index;
    restyleTitles();
    view()->setNeedsLayout();
}

void BVGiftCouponsViewController::restyleTitles() {
    const QColor text = (m_themeSwitched ? GlobalPicker::themeTextStrong() : GlobalPicker::themeCouponSegmentText()).current();
    const QColor idle = (m_themeSwitched ? GlobalPicker::themeCouponTitleIdle() : GlobalPicker::themeCouponSegmentTextIdle()).current();
    for (int i = 0; i < m_titleButtons.size(); ++i) {
        kit::Button* button = m_titleButtons.at(i);
        const bool selected = i == m_selected;
        button->setTitleColor(selected ? text : idle);
        button->titleLabel()->setFont(appFont(scaledToWidth(kGiftCoupons.titleFont), selected ? kit::FontWeight::Medium : kit::FontWeight::Regular));
    }
}

void BVGiftCouponsViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (!m_segmentedView || !m_pagingView || !m_serviceButton) return;
    const GiftCouponsStyle& st = kGiftCoupons;
    const QRectF b = view()->bounds();
    const double service = scaledToWidth(st.serviceSide);
    const QRectF barContent = xNavBar()->contentView()->bounds();
    const bool rtl = view()->isRightToLeft();
    m_serviceButton->setFrame({rtl ? scaledToWidth(st.serviceInset) : barContent.width() - scaledToWidth(st.serviceInset) - service,
                               (barContent.height() - service) / 2, service, service});
    const double top = navigationBarTotalHeight() + scaledToWidth(st.barTop);
    const double barHeight = scaledToWidth(st.barHeight);
    m_segmentedView->setFrame({scaledToWidth(st.barSide), top, std::max(0.0, b.width() - scaledToWidth(2 * st.barSide)), barHeight});
    if (m_firstWidth < 0 && b.width() > 0) m_firstWidth = m_titlesWidth = m_seenWidth = b.width();
    else if (b.width() > 0 && b.width() != m_seenWidth) {
        // The bar itself follows at once; its titles and block take the new width a moment later.
        m_seenWidth = b.width();
        QPointer<BVGiftCouponsViewController> weak(this);
        kit::Clock::scheduler()->scheduleAfter(kTitlesResizeDelay, [weak, width = b.width()] {
            if (!weak) return;
            weak->m_titlesWidth = width;
            weak->m_resized = true;
            weak->view()->setNeedsLayout();
        });
    }
    const double item = (m_titlesWidth - scaledToWidth(2 * st.barSide + 2 * st.titleInset)) / 3;
    for (int i = 0; i < m_titleButtons.size(); ++i) {
        const double x = scaledToWidth(st.titleInset) + item * i;
        m_titleButtons.at(i)->setFrame({rtl ? m_segmentedView->bounds().width() - x - item : x, 0, item, barHeight});
    }
    const QRectF chosen = m_titleButtons.value(m_selected) ? m_titleButtons.at(m_selected)->frame() : QRectF();
    const double block = scaledToWidth(st.blockHeight);
    const double blockWidth = m_resized ? item : (m_firstWidth - scaledToWidth(st.blockMargins)) / 3;
    m_indicator->setFrame({chosen.center().x() - blockWidth / 2, (barHeight - block) / 2, blockWidth, block});
    const double pagesTop = top + barHeight + scaledToWidth(st.pagesGap);
    m_pagingView->setFrame({0, pagesTop, b.width(), std::max(0.0, b.height() - pagesTop)});
}

#include "moc_BVGiftCouponsViewController.cpp"
