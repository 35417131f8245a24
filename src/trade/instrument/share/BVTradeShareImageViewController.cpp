/*
 * Lets the user look through three pictures in a horizontal pager and share the one on screen. The
 * page index m_current is the shared state: a swipe sets it through the paging observer, a chip
 * tap through updateSelectedIndex and selectPage, and both paths end in the bar's
 * changeSelectedIndex. That method never calls back, so the two directions cannot loop. The share
 * button takes the picture at m_current. The pictures must be set before the view loads, since
 * viewDidLoad hands them to the pages and enables the chips from them.
 */
#include "trade/instrument/share/BVTradeShareImageViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "kit/text/TextMeasure.h"
#include "sys/Localization.h"
#include "trade/instrument/menu/BVPageIndexObserver.h"
#include "trade/instrument/share/BVTradeScreenshotViewController.h"
#include "trade/instrument/share/BVTradeShareButtonViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// Design lengths of the share screen's bottom bar, scaled to the screen width where used.
struct ShareImageStyle {
    double barHeight = 56;            // above the safe area
    double barInset = 16;             // the chips and the share button from the bar's sides
    double shareFontSize = 13;
    double shareMeasureFontSize = Design::bodyFont; // the font the share button's width is measured in
    double shareRadius = 15;
    double sharePadding = 32;         // added to the share title's width
    double shareTop = 8;
    double shareHeight = 30;
    double chipFontSize = Design::captionFont;
    double chipPadding = 38;          // added to a chip title's width (its image and insets)
    double chipIconGap = 4;           // between a chip's icon and its title
    double chipHeight = 26;
    double chipGap = 8;
};
constexpr ShareImageStyle kShareImage;

// Unscaled: the chips' corners and border, and a disabled chip's opacity.
constexpr double kChipRadius = 6;
constexpr double kChipBorderWidth = 1;
constexpr double kDisabledChipAlpha = 0.4;

struct ShareChipRow {
    const char* image;
    const char* title;
};
// A row's position is also its page index: row 0 belongs to image1, row 1 to image2 and row 2 to
// image3. Reordering the rows without imageAt would put the wrong title on a picture.
constexpr ShareChipRow kShareChips[] = {
    {"icon_screenshot", "截图"}, {"icon_long_screenshot", "长图"}, {"icon_chartshot", "图表"}};

} // namespace

struct BVTradeShareImageViewController::Private {
    BVTradeShareImageBottomView* bottomView = nullptr;
    kit::ScrollView* listContainer = nullptr;
    // Null until viewDidLoad fills them, which the layout checks before placing a page.
    std::array<BVTradeScreenshotViewController*, 3> pages{};
    // Held by value, so it is destroyed together with Private while the pager may still exist.
    BVPageIndexObserver paging;
};

BVTradeShareImageViewController::BVTradeShareImageViewController(QObject* parent)
    : BaseViewController(parent), d(std::make_unique<Private>()) {}

BVTradeShareImageViewController::~BVTradeShareImageViewController() {
    // The pager reports to d->paging, which goes away with d; clearing the delegate keeps a later
    // scroll event from reaching a destroyed observer.
    if (d->listContainer) d->listContainer->setDelegate(nullptr);
}

// An index outside 0 to 2 gives a null picture, which shareTapped treats as nothing to share.
QImage BVTradeShareImageViewController::imageAt(int index) const {
    switch (index) {
    case 0: return image1;
    case 1: return image2;
    case 2: return image3;
    default: return {};
    }
}

BVTradeShareImageBottomView* BVTradeShareImageViewController::bottomView() {
    if (!d->bottomView) {
        d->bottomView = new BVTradeShareImageBottomView;
        d->bottomView->updateSelectedIndex = [this](int index) { selectPage(index); };
        d->bottomView->shareButton()->addAction(kit::ControlEvent::TouchUpInside, [this] { shareTapped(); });
    }
    return d->bottomView;
}

kit::ScrollView* BVTradeShareImageViewController::listContainerView() {
    if (!d->listContainer) {
        d->listContainer = makeHorizontalPager(&d->paging);
        kit::themeBackgroundColor(d->listContainer, GlobalPicker::themeBackgroundShareList());
        // Runs when the observer reports a page. It only records the page and marks its chip; it
        // does not go through selectPage, which would set the scroll offset again while the user
        // is paging.
        d->paging.onPage = [this](int index) {
            m_current = std::clamp(index, 0, 2);
            bottomView()->changeSelectedIndex(m_current);
        };
    }
    return d->listContainer;
}

void BVTradeShareImageViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("分享图片")));
    // A swipe back leaves the screen only from the first picture; on the others a drag from the
    // leading edge pages back.
    setSwipeBackAllowed([this] { return m_current == 0; });
    kit::themeBackgroundColor(xNavBar(), GlobalPicker::themeBackgroundShare());
    view()->addSubview(listContainerView());
    view()->addSubview(bottomView());
    for (int i = 0; i < 3; ++i) {
        auto* page = new BVTradeScreenshotViewController;
        // The picture has to be in place before the page's view loads, because the page passes it
        // to its image view only in viewDidLoad. Adding the child may already load that view, so
        // this stays ahead of addChild.
        page->image = imageAt(i);
        d->pages[std::size_t(i)] = page;
        addChild(page, listContainerView());
        bottomView()->setChipEnabled(i, !page->image.isNull());
    }
}

void BVTradeShareImageViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    // The bar grows by the safe area: at scale 1 with an inset of 34 it is 56 + 34 = 90 high. Its
    // controls are placed from its top edge, so they stay above the inset.
    const double bottom = scaledToWidth(kShareImage.barHeight) + bottomSafeAreaInset();
    bottomView()->setFrame(QRectF(0, b.height() - bottom, b.width(), bottom));
    const double top = navigationBarTotalHeight();
    const QRectF pages(0, top, b.width(), std::max(0.0, b.height() - bottom - top));
    listContainerView()->setFrame(pages);
    listContainerView()->setContentSize(QSizeF(pages.width() * 3, pages.height()));
    for (int i = 0; i < 3; ++i)
        if (d->pages[std::size_t(i)]) d->pages[std::size_t(i)]->view()->setFrame(QRectF(i * pages.width(), 0, pages.width(), pages.height()));
    // Offsets depend on the page width, so a resize would leave the pager between pages. With page
    // 2 showing, a width going from 390 to 844 moves the offset from 780 to 1688, without
    // animation.
    listContainerView()->setContentOffset(QPointF(m_current * pages.width(), 0), false);
}

// The page index is set before the animated scroll starts, so sharing and the swipe back rule
// follow the new page at once. An index outside 0 to 2 changes nothing.
void BVTradeShareImageViewController::selectPage(int index) {
    if (index < 0 || index > 2) return;
    m_current = index;
    listContainerView()->setContentOffset(QPointF(index * listContainerView()->frame().width(), 0), true);
    bottomView()->changeSelectedIndex(index);
}

void BVTradeShareImageViewController::shareTapped() {
    const QImage picture = imageAt(m_current);
    if (picture.isNull()) return;
    auto* sheet = new BVTradeShareButtonViewController;
    sheet->contentImage = picture;
    presentPanModal(this, sheet);
}

BVTradeShareImageBottomView::BVTradeShareImageBottomView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_shareButton = new kit::Button(sys::localized(QStringLiteral("分享")));
    m_shareButton->titleLabel()->setFont(appFont(scaledToWidth(kShareImage.shareFontSize), kit::FontWeight::Medium));
    m_shareButton->setTitleColor(GlobalPicker::textOnAccent());
    m_shareButton->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_shareButton->setCornerRadius(scaledToWidth(kShareImage.shareRadius));
    m_shareButton->setClipsToBounds(true);
    addSubview(m_shareButton);
    m_collectionView = new kit::ScrollView;
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setAlwaysBounceHorizontal(true);
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_collectionView->setClipsToBounds(true);
    addSubview(m_collectionView);
    for (int i = 0; i < 3; ++i) {
        auto* chip = new kit::Button(sys::localized(QString::fromUtf8(kShareChips[i].title)));
        // As a template the icon takes the chip's tint colour, which is how applyChosen colours it
        // along with the title.
        chip->setImage(kit::Image::named(QString::fromLatin1(kShareChips[i].image)).withRenderingMode(kit::Image::RenderingMode::Template));
        chip->titleLabel()->setFont(scaledRegularFont(kShareImage.chipFontSize));
        chip->setCornerRadius(kChipRadius);
        chip->setClipsToBounds(true);
        chip->setBorderWidth(kChipBorderWidth);
        layoutImage(chip, ButtonImagePosition::left, scaledToWidth(kShareImage.chipIconGap));
        // The bar marks and centres the chip itself, then tells its owner if a callback is set.
        // The owner's selectPage comes back through changeSelectedIndex with the same index, which
        // repeats the marking harmlessly.
        chip->addAction(kit::ControlEvent::TouchUpInside, [this, i] {
            m_selectIndex = i;
            applyChosen();
            centreChosenChip(true);
            if (updateSelectedIndex) updateSelectedIndex(i);
        });
        m_chips[std::size_t(i)] = chip;
        m_collectionView->addSubview(chip);
    }
    // applyChosen sets colours already resolved for the current theme, so they must be set again
    // when the theme changes. The binding follows the loop because applyChosen touches all three
    // chips.
    kit::Theme::bind(this, QStringLiteral("shareChips"), [this](int) { applyChosen(); });
}

BVTradeShareImageBottomView::~BVTradeShareImageBottomView() = default;

void BVTradeShareImageBottomView::changeSelectedIndex(int index) {
    if (index < 0 || index > 2) return;
    m_selectIndex = index;
    applyChosen();
    centreChosenChip(true);
}

// The chosen chip scrolls towards the strip's middle, as far as the strip's ends allow.
void BVTradeShareImageBottomView::centreChosenChip(bool animated) {
    // With a strip 200 wide and content of 260, the overflow is 60. A chip centred at 130 gives an
    // offset of 130 - 100 = 30, one at 220 gives 120 and is held to 60, and one at 40 gives -60
    // and is held to 0. Without overflow, or before the first layout, the strip stays put.
    const double room = m_collectionView->bounds().width();
    const double overflow = m_collectionView->contentSize().width() - room;
    if (room <= 0 || overflow <= 0) return;
    const QRectF chip = m_chips[std::size_t(m_selectIndex)]->frame();
    m_collectionView->setContentOffset(QPointF(std::clamp(chip.center().x() - room / 2, 0.0, overflow), 0), animated);
}

// This governs only the chip: the page of a missing picture stays in the pager and can still be
// reached by swiping.
void BVTradeShareImageBottomView::setChipEnabled(int index, bool enabled) {
    if (index < 0 || index > 2) return;
    m_chips[std::size_t(index)]->setEnabled(enabled);
    m_chips[std::size_t(index)]->setAlpha(enabled ? 1 : kDisabledChipAlpha);
}

// Repaints all three chips from m_selectIndex, so the one chosen before loses its accent without
// being remembered.
void BVTradeShareImageBottomView::applyChosen() {
    for (int i = 0; i < 3; ++i) {
        kit::Button* chip = m_chips[std::size_t(i)];
        const bool chosen = i == m_selectIndex;
        const QColor accent = GlobalPicker::themeBlueColor();
        const QColor plain = GlobalPicker::themeTextPrimary().current();
        chip->setBorderColor(chosen ? accent : GlobalPicker::themeTextFaded().current());
        chip->setTitleColor(chosen ? accent : plain);
        chip->setTintColor(chosen ? accent : plain);
    }
}

// The chips run from the leading edge in a strip that ends 8 before the share button, which
// stands at the trailing edge: frames are worked out from the leading edge and mirrored right to
// left. Chips wider than the strip scroll in it.
void BVTradeShareImageBottomView::layoutSubviews() {
    const ShareImageStyle& st = kShareImage;
    const QRectF b = bounds();
    const bool rtl = isRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    const QFontMetricsF shareMetrics(appFont(scaledToWidth(st.shareMeasureFontSize), kit::FontWeight::Medium));
    const double shareWidth = scaledToWidth(st.sharePadding) + shareMetrics.horizontalAdvance(m_shareButton->titleLabel()->text());
    const double shareLeading = b.width() - scaledToWidth(st.barInset) - shareWidth;
    place(m_shareButton, shareLeading, scaledToWidth(st.shareTop), shareWidth, scaledToWidth(st.shareHeight));
    // Centres the chips on the share button's height: at scale 1 the top is 8 + 15 - 13 = 10, so
    // both have their middle at 23.
    const double chipTop = scaledToWidth(st.shareTop) + scaledToWidth(st.shareHeight) / 2 - scaledToWidth(st.chipHeight / 2);
    // What is left between the bar's leading inset and the gap before the share button. At scale
    // 1, a bar of 390 and a share title 26 wide give a button of 58 starting at 316, and a room of
    // 316 - 8 - 16 = 292. A narrow bar gives 0 instead of a negative width.
    const double room = std::max(0.0, shareLeading - scaledToWidth(st.chipGap) - scaledToWidth(st.barInset));
    place(m_collectionView, scaledToWidth(st.barInset), chipTop, room, scaledToWidth(st.chipHeight));

    const QFontMetricsF chipMetrics(scaledRegularFont(st.chipFontSize));
    QList<double> widths;
    double total = 0;
    for (kit::Button* chip : m_chips) {
        widths.append(scaledToWidth(st.chipPadding) + chipMetrics.horizontalAdvance(chip->titleLabel()->text()));
        total += widths.last();
    }
    // Gaps lie only between chips, so three chips add two. Titles 24 wide give chips of 62 and a
    // total of 186 + 16 = 202.
    total += scaledToWidth(st.chipGap) * (m_chips.size() - 1);
    // The content is never narrower than the strip. Chips that fit therefore still start at the
    // strip's leading edge when mirrored, and contentWidth - room below cannot be negative.
    const double contentWidth = std::max(total, room);
    const kit::LeadingPlacer inStrip{contentWidth, rtl};
    double x = 0;
    for (std::size_t i = 0; i < m_chips.size(); ++i) {
        inStrip(m_chips[i], x, 0, widths[qsizetype(i)], scaledToWidth(st.chipHeight));
        x += widths[qsizetype(i)] + scaledToWidth(st.chipGap);
    }
    // True whenever the content width differs from the last pass, so also after a resize. Passes
    // with the same width leave the strip where it was scrolled. The old size must be read before
    // setContentSize replaces it.
    const bool firstLayout = m_collectionView->contentSize().width() != contentWidth;
    m_collectionView->setContentSize(QSizeF(contentWidth, scaledToWidth(st.chipHeight)));
    // Right to left the strip starts at its right end, where the first chip is.
    if (firstLayout) m_collectionView->setContentOffset(QPointF(rtl ? contentWidth - room : 0, 0), false);
}

#include "moc_BVTradeShareImageViewController.cpp"
