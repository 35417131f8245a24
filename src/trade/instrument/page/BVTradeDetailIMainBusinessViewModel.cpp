/*
 * Keeps the section heights of the instrument page in one record and derives from it the content
 * height, the offset of a chosen tab and the tab and fade that belong to a scroll position.
 * Basics, measured sections and the chart slider each change their own part of that record. Scroll
 * offsets and tab choices only read it, so their results depend on the heights known at that
 * moment. The remaining outputs pass on fields of the basics, the tab titles and the trading
 * times.
 */
#include "trade/instrument/page/BVTradeDetailIMainBusinessViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/InstrumentReference.h"
#include "foundation/keys/BVUserDefaults.h"
#include "sys/EventPosting.h"
#include "base/instrument/BVTradeDetailLayout.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <cmath>

namespace L = BVTradeDetailLayout;

namespace {

// Design heights of the detail page's fixed sections, scaled to the screen width where used.
struct DetailSectionsStyle {
    double dataHeight = 388;
    double indicatorHeight = 840;
};
constexpr DetailSectionsStyle kDetailSections{};

} // namespace

// Captured by raw pointer in the subscriptions of transform, so it has to outlive them.
struct BVTradeDetailIMainBusinessViewModel::Private : BVBaseViewModel::Private {
    Services services;
    rx::BehaviorRelay<QStringList> segmentedTitle{{}};
    rx::BehaviorRelay<QStringList> weekTimeArray{{}};
    rx::BehaviorRelay<QString> tdateType{QStringLiteral("1")};
    rx::BehaviorRelay<int> navCodeIndex{0};
    rx::BehaviorRelay<int> priceDigits{2};
    rx::BehaviorRelay<QString> closeTime{{}};
    // The single source for the total height, the tab offsets and the fade; changes go through
    // setHeights.
    rx::BehaviorRelay<BVTradeDetailSectionHeights> heights{{}};
    rx::BehaviorRelay<double> scrollViewOffset{0};
    rx::BehaviorRelay<int> titleOffsetIndex{0};
    rx::BehaviorRelay<double> segmentedAlpha{0};
    rx::BehaviorRelay<double> kLineHeight{0};
    rx::BehaviorRelay<std::optional<BVTradeProductActivity>> activityModel{std::nullopt};
    // Kept from the last basics because both the header's height and the code-strip row depend on
    // it.
    bool isClosed = false;
    // Read by setKLine, where it affects how many sub-charts the height must hold.
    bool hasVolume = false;
    std::optional<double> lastSliderValue;  // of the chart-height notification, two decimals

    // Applies the change to a copy and publishes the whole record, so sections the caller does not
    // touch keep their heights and several can change in one emission.
    void setHeights(const std::function<void(BVTradeDetailSectionHeights&)>& change) {
        BVTradeDetailSectionHeights h = heights.value();
        change(h);
        heights.accept(h);
    }
    // The section record is updated before the chart height goes out, so whoever reacts to
    // kLineHeight meets offsets that already include it.
    void setKLine(double slider) {
        const double k = L::kLineHeight(slider, L::visibleSubChartCount(hasVolume));
        setHeights([k](BVTradeDetailSectionHeights& h) { h.kLine = k; });
        kLineHeight.accept(k);
    }
    void takeBasics(const BVTradeDetailsDefaultModel& model) {
        setPriceDigits(model.priceDigits);
        setInstrumentId(model.id);
        priceDigits.accept(model.priceDigits);
        // Has to be set before the next step, whose lambda reads the member for the header's
        // height.
        isClosed = model.isClosed();
        setHeights([this](BVTradeDetailSectionHeights& h) { h.header = L::headerHeight(isClosed); });
        closeTime.accept(model.closeTime);
        tdateType.accept(model.tdateType);
        // Just the text "1" counts as having volume; other values, the empty one included, do not.
        hasVolume = model.hasVolume == QLatin1String("1");
        // Only the first activity is used. An empty list publishes no activity, which also clears
        // the one of an earlier instrument.
        activityModel.accept(model.productActivity.isEmpty() ? std::nullopt : std::optional(model.productActivity.first()));
    }
    // Runs for each scroll offset received. The tab and the fade are sent every time, the
    // code-strip row only when it differs from the current one.
    void takeOffset(double y) {
        const BVTradeDetailSectionHeights h = heights.value();
        titleOffsetIndex.accept(L::tabForOffset(h, y));
        segmentedAlpha.accept(L::segmentedAlpha(y, h.kLine));
        const int row = L::navCodeIndex(y, isClosed);
        if (row != navCodeIndex.value()) navCodeIndex.accept(row);
    }
    // The chart settings' height slider; a value the same to two decimals as the last is ignored.
    void takeSliderHeight(const BVChartHeightChange& change) {
        if (!change.height) return;
        // Two decimals make tiny slider moves equal: 0.501 and 0.504 both become 0.5, and the
        // second is ignored.
        const double rounded = std::round(*change.height * 100) / 100;
        // An exact comparison of doubles works here because both sides come from the same rounding
        // step.
        if (lastSliderValue && *lastSliderValue == rounded) return;
        lastSliderValue = rounded;
        setKLine(rounded);
    }
};

BVTradeDetailIMainBusinessViewModel::Services BVTradeDetailIMainBusinessViewModel::Services::live() {
    return {&sys::NotificationCenter::defaultCenter()};
}

// The cast holds because the constructor always hands the base class this Private type.
BVTradeDetailIMainBusinessViewModel::Private* BVTradeDetailIMainBusinessViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVTradeDetailIMainBusinessViewModel::BVTradeDetailIMainBusinessViewModel(Services services) : BVBaseViewModel(std::make_shared<Private>()) {
    auto* d = d_func();
    d->services = services;
}

// The chains hold the private data by address: end them before it goes.
BVTradeDetailIMainBusinessViewModel::~BVTradeDetailIMainBusinessViewModel() { setDisposeBag(rx::DisposeBag()); }

BVTradeDetailIMainBusinessViewModel::MainBusinessOutput BVTradeDetailIMainBusinessViewModel::transform(const MainBusinessInput& input) {
    Private* p = d_func();
    rx::DisposeBag& bag = disposeBag();
    // The sections that no input measures get their heights before the subscriptions start, so an
    // offset that arrives at once is already compared with them.
    p->setHeights([p](BVTradeDetailSectionHeights& h) {
        h.header = L::headerHeight(p->isClosed);
        h.data = scaledToWidth(kDetailSections.dataHeight);
        h.indicator = scaledToWidth(kDetailSections.indicatorHeight);
    });
    bag.insert(input.defaultModel.subscribe([p](const BVTradeDetailsDefaultModel& m) { p->takeBasics(m); }));
    // The titles depend only on whether there are strategies, not on how many.
    bag.insert(input.aiStrategyCount.subscribe([p](int count) { p->segmentedTitle.accept(L::segmentedTitles(count > 0)); }));
    bag.insert(input.tradeTimeModel.subscribe([p](const BVProductTradeTimeModel& m) { p->weekTimeArray.accept(L::weekTimeTexts(m)); }));
    // The signal carries no value; the slider's height is read from the stored settings when it
    // fires.
    bag.insert(input.klinkHeight.subscribe([p](const rx::Unit&) {
        p->setKLine(BVUserDefaults::floatValue(BVUserDefaultsKey::kLineSliderHeight));
    }));
    // Slider moves come over the notification center with their height and pass the rounding
    // check, unlike the signal above, which always sets the height.
    bag.insert(sys::observe(*p->services.notifications, BVNotificationName::kLineHeight).subscribe([p](const BVChartHeightChange& change) {
        p->takeSliderHeight(change);
    }));
    bag.insert(input.strategyHeight.subscribe([p](double s) { p->setHeights([s](BVTradeDetailSectionHeights& h) { h.strategy = s; }); }));
    bag.insert(input.detailHeight.subscribe([p](double x) { p->setHeights([x](BVTradeDetailSectionHeights& h) { h.detail = x; }); }));
    // This relay carries only the target of a chosen tab. The offset the page reports is a
    // separate input and goes to takeOffset, so reported scrolling is not echoed back as a scroll
    // command.
    bag.insert(input.titleSelectIndex.subscribe([p](int t) { p->scrollViewOffset.accept(L::tabOffset(p->heights.value(), t)); }));
    bag.insert(input.scrollViewOffset.subscribe([p](double y) { p->takeOffset(y); }));

    // The values must stand in the order of MainBusinessOutput's fields; several share a type, so
    // a swap would still compile. The total height is sent only when the sum changes.
    return {
        p->segmentedTitle.asDriver(),
        p->weekTimeArray.asDriver(),
        p->tdateType.asDriver(),
        p->navCodeIndex.asDriver(),
        p->priceDigits.asDriver(),
        p->closeTime.asDriver(),
        p->heights.asDriver().map([](const BVTradeDetailSectionHeights& h) { return h.total(); }).distinctUntilChanged(),
        p->scrollViewOffset.asDriver(),
        p->titleOffsetIndex.asDriver(),
        p->segmentedAlpha.asDriver(),
        p->kLineHeight.asDriver(),
        p->activityModel.asDriver(),
    };
}
