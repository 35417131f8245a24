/*
 * Draws the hot-instrument card and its rows. The constructor reads the store's list once, builds
 * every page with its cells and view model, and subscribes each page to its quote updates; an
 * update redraws a cell only while its page is current and the card is visible. The private struct
 * is the scroll view's delegate: it shows the pages in view, moves the dots and stops the home
 * page's scrolling during a drag. pageWillAppear hands the current page's codes to the feed. It
 * runs here after a swipe comes to rest, but not in the constructor, so the first page's codes
 * wait for a call from outside.
 */
#include "home/home/BVHomeProductView.h"
#include "home/home/BVLoopWhileShown.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/chart/LineChartView.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/FSPageControl.h"
#include "base/strip/BVPagesInView.h"
#include "home/palette/HomePalette.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "home/home/BVHomePorductListViewModel.h"
#include "home/home/BVHomeProductRules.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/lottie/LottieView.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "socket/BVQuoteFeed.h"
#include "sys/EventPosting.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "home/keys/BVHomeNotificationNames.h"

#include <QPointer>
#include <QSet>
#include <QUrl>
#include <cmath>

namespace {

// Measures in design points, each put through scaledToWidth where it is used. The trailing values
// count from the cell's far edge in reading direction.
struct ProductCardStyle {
    double rowHeight = 62;
    double icon = 26;
    double side = 14;
    double iconGap = 8;
    double priceTrailing = 16;
    double chartTrailing = 96;
    double chartWidth = 90;
    // The chart starts 96 + 90 = 186 from the trailing edge, so 194 leaves a gap of 8 between
    // title and chart.
    double titleTrailing = 194;
    double titleMinimumWidth = 100;
    double titleFontSize = Design::bodyFont;
    double codeFontSize = 10;
    double priceFontSize = 13;
    double rateFontSize = 11;
    double hotIcon = 18;
    double chartTop = 6;            // under the title's top
    double chartBottom = 12;
    double separatorSide = 16;
    double screenSide = 14;         // the card's inset from each side of the screen
    double dotsBottom = 10;
    double dotsHeight = 4;
    double dotWidth = 6, currentDotWidth = 10;
};
constexpr ProductCardStyle kCard{};

// Unscaled: the card's corner radius and the gap between its page dots.
constexpr double kProductCardCornerRadius = 16;
constexpr double kProductDotSpacing = 4;
// How long a fetched icon takes to fade in.
constexpr double kProductIconFadeSeconds = 0.25;

} // namespace

// The cell's subviews, all made in the constructor and not replaced later, which is why the other
// methods use them without null checks.
struct BVHomePorductListCell::Private {
    kit::ImageView* icon = nullptr;
    kit::Label* title = nullptr;
    kit::Label* code = nullptr;
    kit::LottieView* hot = nullptr; // the flame after the code
    kit::Label* price = nullptr;
    kit::Label* rate = nullptr;
    LineChartView* chart = nullptr;
    kit::View* separator = nullptr;
};

BVHomePorductListCell::BVHomePorductListCell(QWidget* parent) : kit::Control(parent), d(std::make_unique<Private>()) {
    setBackgroundColor(Qt::transparent);
    d->icon = new kit::ImageView;
    d->title = new kit::Label;
    d->title->setFont(appFont(scaledToWidth(kCard.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(d->title, GlobalPicker::themeTextPrimary());
    d->code = new kit::Label;
    d->code->setFont(appFont(scaledToWidth(kCard.codeFontSize)));
    d->code->setTextColor(GlobalPicker::instrumentCodeGrey());
    d->hot = new kit::LottieView(QStringLiteral("homepage_fire"));
    d->hot->setLoopMode(kit::LottieLoopMode::Loop);
    // Keeps the flame out of touch handling, so that a tap on it is left to the row.
    d->hot->setUserInteractionEnabled(false);
    d->price = new kit::Label;
    d->price->setFont(appFont(scaledToWidth(kCard.priceFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(d->price, GlobalPicker::themeTextPrimary());
    d->rate = new kit::Label;
    d->rate->setFont(appFont(scaledToWidth(kCard.rateFontSize)));
    d->rate->setTextColor(GlobalPicker::unchangedGrey());
    d->chart = new LineChartView;
    d->separator = new kit::View;
    kit::themeBackgroundColor(d->separator, GlobalPicker::themeHomeProductSeparator());
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (kit::View* v : {static_cast<kit::View*>(d->icon), static_cast<kit::View*>(d->title), static_cast<kit::View*>(d->code),
                         static_cast<kit::View*>(d->hot), static_cast<kit::View*>(d->price), static_cast<kit::View*>(d->rate), static_cast<kit::View*>(d->chart), d->separator})
        addSubview(v);
    d->hot->play();
    loopWhileShown(d->hot);
    QPointer<BVHomePorductListCell> weak(this);
    addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        // m_id is read at the tap, not when the action is added, so the post carries the id from
        // the latest configure.
        sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::hotProductClick, BVHotProductPick{weak->m_id});
    });
}

BVHomePorductListCell::~BVHomePorductListCell() = default;

// Can run again on the same cell, for a quote or a change of trade colours. rowTexts has to come
// before the colouring, since its trend decides both the rate's colour and the chart's flag.
void BVHomePorductListCell::configure(const BVProductModel& model) {
    ++m_configured;
    m_id = model.id;
    // An empty or invalid address leaves the icon view as it is, without even the placeholder.
    const QUrl url(model.thumb);
    if (url.isValid() && !model.thumb.isEmpty()) {
        QPointer<kit::ImageView> icon(d->icon);
        // The placeholder goes in only while there is no picture; set on each call, it would cover
        // the loaded icon at every quote.
        if (d->icon->image().isNull())
            d->icon->setImage(kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle")));
        // An icon that had to be fetched fades in; one the cache holds (every later quote's) shows at once.
        auto fetched = std::make_shared<bool>(false);
        // A cached picture calls back inside load, while the flag is still false, and skips the
        // fade. A fetched one calls back after the flag has been set below. The guarded pointer
        // covers a cell that is gone by then.
        kit::ImageLoader::shared().load(url, [icon, fetched](const kit::Image& image) {
            if (!icon || image.isNull()) return;
            icon->setImage(image);
            if (!*fetched) return;
            // The new picture is already in place, so what fades in is the icon and not the
            // placeholder.
            icon->setAlpha(0);
            kit::animate(kProductIconFadeSeconds, [icon] {
                if (icon) icon->setAlpha(1);
            });
        });
        *fetched = true;
    }
    d->title->setText(model.name);
    d->code->setText(model.feature);
    const auto texts = BVHomeProductRules::rowTexts(model, BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey));
    d->price->setText(texts.price);
    d->rate->setText(texts.rate);
    using T = BVHomeProductRules::Trend;
    // The rise and fall colours are read on each call, so a changed setting shows once the row is
    // configured again.
    d->rate->setTextColor(texts.trend == T::rise ? BVTradeColorManager::shared().selfUpColor()
                          : texts.trend == T::fall ? BVTradeColorManager::shared().selfDownColor()
                                                   : GlobalPicker::unchangedGrey());
    // The flag is true for a rise alone; flat and falling rows both pass false.
    d->chart->setData(std::vector<double>(model.threadData.begin(), model.threadData.end()), texts.trend == T::rise);
    // Frames follow the measured widths of the texts, so new texts need a new layout.
    setNeedsLayout();
}

QString BVHomePorductListCell::priceText() const { return d->price->text(); }
kit::View* BVHomePorductListCell::hotImageView() const { return d->hot; }
QString BVHomePorductListCell::rateText() const { return d->rate->text(); }
void BVHomePorductListCell::setSeparatorHidden(bool hidden) { d->separator->setHidden(hidden); }

// Everything hangs on the cell's middle line: title and price end 2 above it, code and rate start
// 2 below it. Positions are given from the leading edge, so trailing items subtract their margin
// and their own width, and the placer takes the reading direction.
void BVHomePorductListCell::layoutSubviews() {
    const QRectF b = bounds();
    const double mid = b.height() / 2;
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    const double icon = scaledToWidth(kCard.icon);
    place(d->icon, scaledToWidth(kCard.side), mid - icon / 2, icon, icon);
    const double textX = scaledToWidth(kCard.side) + icon + scaledToWidth(kCard.iconGap);
    const double titleH = d->title->sizeThatFits(b.size()).height();
    // At scale 1 the text starts at 14 + 26 + 8 = 48, so a cell 347 wide gives the title 347 - 194
    // - 48 = 105. Below a width of 342 the minimum of 100 wins.
    place(d->title, textX, mid - 2 - titleH, std::max(scaledToWidth(kCard.titleMinimumWidth), b.width() - scaledToWidth(kCard.titleTrailing) - textX), titleH);
    const QSizeF codeSize = d->code->sizeThatFits(b.size());
    // The flame follows the code directly, so capping the code at a third of the cell also limits
    // how far the flame is pushed along.
    const double codeWidth = std::min(codeSize.width(), b.width() / 3);
    place(d->code, textX, mid + 2, codeWidth, codeSize.height());
    const double flame = scaledToWidth(kCard.hotIcon);
    // Centres the flame on the code's line: with a code 12 tall and a flame of 18, the offset is
    // -3.
    place(d->hot, textX + codeWidth, mid + 2 + (codeSize.height() - flame) / 2, flame, flame);
    const QSizeF priceSize = d->price->sizeThatFits(b.size());
    place(d->price, b.width() - scaledToWidth(kCard.priceTrailing) - priceSize.width(), mid - 2 - priceSize.height(), priceSize.width(), priceSize.height());
    const QSizeF rateSize = d->rate->sizeThatFits(b.size());
    place(d->rate, b.width() - scaledToWidth(kCard.priceTrailing) - rateSize.width(), mid + 2, rateSize.width(), rateSize.height());
    // The chart hangs from the title's top and takes the height left. In a cell 62 high with a
    // title 20 high, at scale 1, it starts at 31 - 2 - 20 + 6 = 15 and is 62 - 12 - 15 = 35 high;
    // a cell too short gives 0.
    const double chartY = mid - 2 - titleH + scaledToWidth(kCard.chartTop);
    place(d->chart, b.width() - scaledToWidth(kCard.chartTrailing) - scaledToWidth(kCard.chartWidth), chartY, scaledToWidth(kCard.chartWidth),
          std::max(0.0, b.height() - scaledToWidth(kCard.chartBottom) - chartY));
    // One device pixel in logical units, 0.5 at a ratio of 2. The inner max keeps a ratio below 1
    // from making the line thicker than 1.
    const double pixel = 1.0 / std::max(1.0, devicePixelRatioF());
    place(d->separator, scaledToWidth(kCard.separatorSide), b.height() - pixel, b.width() - scaledToWidth(2 * kCard.separatorSide), pixel);
}

// ---- The card ----

namespace {

// One page of five rows, with its view model.
struct HotPage {
    kit::View* view = nullptr;
    QList<BVProductModel> products;
    // cells[r] belongs to products[r]; both lists have the same length and order, and a row number
    // from the view model indexes either.
    QList<BVHomePorductListCell*> cells;
    // Declared last and so destroyed first: its dispose bag ends the quote subscription before the
    // lists above are gone.
    std::unique_ptr<BVHomePorductListViewModel> viewModel;
};

} // namespace

// The scroll view holds this object's address as its delegate, so it must not move while the
// scroll view can still call it.
struct BVHomeProductView::Private : kit::ScrollViewDelegate {
    BVHomeProductView* card = nullptr;
    std::shared_ptr<BVQuoteFeed> feed;
    kit::ScrollView* scroll = nullptr;
    FSPageControl* dots = nullptr;
    // Held by pointer so that a HotPage keeps its address when the vector grows; the quote
    // subscriptions capture that address.
    std::vector<std::unique_ptr<HotPage>> pages;
    QPointF lastOffset;

    // Before the first layout the card's width is 0, which could not serve as a divisor, so the
    // screen's width less both side insets takes its place: 375 - 28 = 347 at scale 1.
    double pageWidth() const { return card->bounds().width() > 0 ? card->bounds().width() : screenWidth() - scaledToWidth(2 * kCard.screenSide); }
    // Only the pages in view are shown, so that showing the home page goes through the rows of
    // the page on screen alone; a swipe shows the next page as it comes in.
    void showPagesInView(bool resting) {
        std::vector<kit::View*> views;
        for (const auto& page : pages) views.push_back(page->view);
        // The offset becomes a fractional page number: 520.5 on pages 347 wide is 1.5, halfway
        // between pages 1 and 2.
        BVPagesInView::show(views, scroll->contentOffset().x() / pageWidth(), resting);
    }
    void scrollViewDidScroll(kit::ScrollView* view) override {
        // Comes before the early returns, so the pages in view are also kept right when code or
        // layout moves the offset.
        showPagesInView(false);
        const QPointF offset = view->contentOffset();
        if (offset == lastOffset) return;
        lastOffset = offset;
        // Only a finger or the momentum after it moves the dots here; other changes of offset
        // leave them alone.
        if (!view->isTracking() && !view->isDecelerating()) return;
        // Rounding switches the dot at the halfway point, not at the end of the swipe.
        dots->setCurrentPage(int(std::round(offset.x() / pageWidth())));
    }
    void scrollViewWillBeginDragging(kit::ScrollView*) override {
        // Has to be paired with the true posted when the drag ends, or the home page would stay
        // unable to scroll.
        sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::homeScrollEnabled, BVScrollEnabling{false});
    }
    void scrollViewDidEndDragging(kit::ScrollView*, bool decelerate) override {
        sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::homeScrollEnabled, BVScrollEnabling{true});
        // With momentum left, the pages are still moving, and the resting call waits for
        // scrollViewDidEndDecelerating.
        if (!decelerate) showPagesInView(true);
    }
    void scrollViewDidEndDecelerating(kit::ScrollView* view) override {
        dots->setCurrentPage(int(std::round(view->contentOffset().x() / pageWidth())));
        // The page that has come to rest now decides which codes the feed is given.
        card->pageWillAppear();
        showPagesInView(true);
    }
    void scrollViewDidEndScrollingAnimation(kit::ScrollView*) override { showPagesInView(true); }
};

BVHomeProductView::Services BVHomeProductView::Services::live() { return {BVQuoteFeed::app()}; }

BVHomeProductView::BVHomeProductView(QWidget* parent, Services services) : kit::View(parent), d(std::make_unique<Private>()) {
    // Set before the scroll view gets its delegate, because the callbacks reach the card through
    // this pointer.
    d->card = this;
    d->feed = std::move(services.quoteFeed);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kProductCardCornerRadius);
    setClipsToBounds(true);
    d->scroll = new kit::ScrollView;
    d->scroll->setPagingEnabled(true);
    d->scroll->setShowsHorizontalScrollIndicator(false);
    d->scroll->setShowsVerticalScrollIndicator(false);
    d->scroll->setAlwaysBounceVertical(false);
    d->scroll->setDelegate(d.get());
    addSubview(d->scroll);
    d->dots = new FSPageControl;
    d->dots->setUserInteractionEnabled(false);
    // The current page's dot is wider than the others.
    d->dots->setInteritemSpacing(kProductDotSpacing);
    d->dots->setDotSize({scaledToWidth(kCard.dotWidth), scaledToWidth(kCard.dotsHeight)}, FSControlState::normal);
    d->dots->setDotSize({scaledToWidth(kCard.currentDotWidth), scaledToWidth(kCard.dotsHeight)}, FSControlState::selected);
    d->dots->setFillColor(GlobalPicker::homeProductPageDot(), FSControlState::normal);
    d->dots->setFillColor(GlobalPicker::themeBlueColor(), FSControlState::selected);
    addSubview(d->dots);

    // The hot list as the store has it now; later changes of the list come with a new card.
    const QList<BVProductModel> hot = BVInstrumentStore::shared().hotProductList().value();
    // 12 instruments make 3 pages, the last with 2 rows. An empty list makes none, and the loop
    // below does not run.
    const int count = BVHomeProductRules::pageCount(int(hot.size()));
    d->dots->setNumberOfPages(count);
    QPointer<BVHomeProductView> weak(this);
    for (int i = 0; i < count; ++i) {
        auto page = std::make_unique<HotPage>();
        page->view = new kit::View;
        kit::themeBackgroundColor(page->view, GlobalPicker::themeHomeProductPage());
        page->products = BVHomeProductRules::page(hot, i);
        for (int r = 0; r < page->products.size(); ++r) {
            auto* cell = new BVHomePorductListCell;
            cell->configure(page->products[r]);
            // The last row of a page has no line under it, and on a short page that is its last
            // filled row.
            cell->setSeparatorHidden(r == page->products.size() - 1);
            page->view->addSubview(cell);
            page->cells.append(cell);
        }
        page->viewModel = std::make_unique<BVHomePorductListViewModel>(d->feed);
        HotPage* raw = page.get();
        // just delivers the page's list once, on subscription inside transform, so the code map is
        // filled before a quote is looked up.
        raw->viewModel->transform({rx::just(raw->products)})
            .updateItemCell.subscribe([weak, raw, i](const std::pair<int, BVProductModel>& update) {
                // Updates arrive through the main thread's scheduler, possibly after the card has
                // gone. weak is tested first because raw belongs to the card.
                if (!weak || update.first < 0 || update.first >= raw->cells.size()) return;
                // Only a row on screen is drawn again: of the page in view, in a shown card.
                if (weak->currentPage() != i || !weak->isVisible()) return;
                raw->cells[update.first]->configure(update.second);
            })
            .disposed(raw->viewModel->disposeBag());
        d->scroll->addSubview(page->view);
        d->pages.push_back(std::move(page));
    }
    // Has to follow the loop, since it collects the views from d->pages.
    d->showPagesInView(true);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchTradeColor, [weak](const sys::Notification&) {
        if (!weak) return;
        for (const auto& page : weak->d->pages)
            for (int r = 0; r < page->cells.size(); ++r) page->cells[r]->configure(page->products[r]);
    }, objectDisposeBag(this));
}

// d is destroyed before the base class lets go of the child views, so without this the scroll view
// would be left with a pointer to a dead delegate.
BVHomeProductView::~BVHomeProductView() { d->scroll->setDelegate(nullptr); }

int BVHomeProductView::pageCount() const { return int(d->pages.size()); }
// Worked out from the offset and not stored, so it changes halfway through a swipe, and from then
// on quotes redraw the incoming page's rows.
int BVHomeProductView::currentPage() const { return int(std::round(d->scroll->contentOffset().x() / d->pageWidth())); }
kit::ScrollView* BVHomeProductView::scrollView() const { return d->scroll; }
FSPageControl* BVHomeProductView::pageControl() const { return d->dots; }

// The last page can hold fewer than five rows, so the row is checked against that page's own list.
BVHomePorductListCell* BVHomeProductView::cell(int page, int row) const {
    if (page < 0 || page >= pageCount()) return nullptr;
    const auto& cells = d->pages[size_t(page)]->cells;
    return row >= 0 && row < cells.size() ? cells[row] : nullptr;
}

// Without pages the feed still gets a call, with an empty set. These are product codes, whereas
// incoming quotes are matched to rows by quoteCode.
void BVHomeProductView::pageWillAppear() {
    QSet<QString> codes;
    const int page = currentPage();
    if (page >= 0 && page < pageCount())
        for (const BVProductModel& p : d->pages[size_t(page)]->products) codes.insert(p.productCode);
    d->feed->setVisibleCodes(codes);
}

// Page i starts at i times the card's width; currentPage relies on this when it divides the offset
// by that width.
void BVHomeProductView::layoutSubviews() {
    const QRectF b = bounds();
    d->scroll->setFrame(b);
    const double w = b.width();
    for (size_t i = 0; i < d->pages.size(); ++i) {
        HotPage& page = *d->pages[i];
        // A page fills the card; its five rows take the top.
        page.view->setFrame({double(i) * w, 0, w, b.height()});
        // At scale 1 row 3 starts at 3 * 62 = 186, and five rows take 310.
        for (int r = 0; r < page.cells.size(); ++r) page.cells[r]->setFrame({0, r * scaledToWidth(kCard.rowHeight), w, scaledToWidth(kCard.rowHeight)});
    }
    // Three pages 347 wide make 1041 of content, so the furthest resting offset is 694, page 2.
    // The height equals the card's, which leaves nothing to scroll vertically.
    d->scroll->setContentSize({w * double(d->pages.size()), b.height()});
    const double dotsH = scaledToWidth(kCard.dotsHeight);
    // Placed from the bottom up: the dots end 10 points above the card's edge, whatever its
    // height.
    d->dots->setFrame({0, b.height() - scaledToWidth(kCard.dotsBottom) - dotsH, w, dotsH});
}

#include "moc_BVHomeProductView.cpp"
