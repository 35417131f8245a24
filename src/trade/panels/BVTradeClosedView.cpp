/*
 * Turns a market record into two lines of text and, when the opening is near, a countdown. A
 * record coming through its binder stops the running countdown, is stored, and is then sorted by
 * nextOpening into a state that decides the texts and colours. Ticks are reckoned on the timer
 * scheduler and hand only the remaining seconds to the main scheduler, where the labels change. A
 * generation number drops updates that belong to a countdown already stopped. The weekly schedule
 * is merely kept until a tap passes it on.
 */
#include "trade/panels/BVTradeClosedView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/DateText.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/BackgroundScheduler.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/TimeZone.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/panels/BVTradingHours.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the market-closed banner, scaled to the screen width where used.
struct ClosedBannerStyle {
    double fontSize = 11;
    double plateInset = 10;      // the plate from the sides
    double linePadding = 8;      // the top line from the top, the bottom line from the bottom
    double markerSide = 8;
    double markerTrailing = 16;
};
constexpr ClosedBannerStyle kClosedBanner;

// Unscaled: the plate's corners.
constexpr double kClosedBannerRadius = 8;

QString closedTitle() { return sys::localized(QStringLiteral("市场关闭-仅接受挂单交易")); }
QString openedText() { return sys::localized(QStringLiteral("市场已开市")); }
QString openingTimeLine(const QString& seconds) {
    return sys::localized(QStringLiteral("开市时间")) + QStringLiteral(": ") + timestampDateTimeText(seconds);
}
// The time left; a language whose text has no place for it still shows it, after the text.
QString countdownLine(double remaining) {
    // The marker is looked for because QString::arg leaves a text without one unchanged, and the
    // time would be lost. "Opens in %1" and a plain "Opens in" both end up as "Opens in" followed
    // by the time.
    const QString format = sys::localized(QStringLiteral("距离开市还剩"));
    const QString time = countdownText(remaining);
    return format.contains(QLatin1String("%1")) ? format.arg(time) : format + QLatin1Char(' ') + time;
}

} // namespace

// The running countdown: its timer, and a generation that lets a label update queued by an
// earlier timer find out it is stale.
struct BVTradeClosedView::Countdown {
    rx::SchedulerPtr timer = rx::BackgroundScheduler::instance();
    rx::SchedulerPtr main = rx::MainScheduler::instance();
    // Holds the periodic job of the current countdown and is replaced at every stop, unlike the
    // bag, which keeps the time-zone observer for the banner's whole life.
    rx::CompositeDisposable running;
    bool active = false;
    quint64 generation = 0;
    rx::DisposeBag bag;
};

BVTradeClosedView::BVTradeClosedView(QWidget* parent)
    : kit::View(parent), m_bgView(new kit::View), m_countdown(std::make_unique<Countdown>()) {
    setBackgroundColor(Qt::transparent);
    m_bgView->setCornerRadius(kClosedBannerRadius);
    m_bgView->setClipsToBounds(true);
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeFillClosedBanner());
    m_topLabel = BVPanelParts::label(kClosedBanner.fontSize, kit::FontWeight::Regular, kit::ColorPicker{GlobalPicker::alertRed()}, closedTitle());
    m_bottomLabel = BVPanelParts::label(kClosedBanner.fontSize, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    // Template rendering lets the theme's tint colour the picture in place of its own colours.
    m_stateImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(m_stateImageView, GlobalPicker::themeTextPrimary());
    addSubview(m_bgView);
    addSubview(m_topLabel);
    addSubview(m_bottomLabel);
    // The marker is a child of the plate, so its trailing gap counts from the plate's edge. At a
    // scale of 1 it ends 10 + 16 = 26 from the banner's edge.
    m_bgView->addSubview(m_stateImageView);

    const double padding = scaledToWidth(kClosedBanner.linePadding), marker = scaledToWidth(kClosedBanner.markerSide);
    m_bgView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kClosedBanner.plateInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kClosedBanner.plateInset));
        make.top().bottom().equalToSuperview();
    });
    m_topLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(padding);
    });
    // The lines hang from opposite edges and nothing links them, so the space between them depends
    // on the height the banner is given from outside.
    m_bottomLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-padding);
    });
    m_stateImageView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(marker, marker));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kClosedBanner.markerTrailing));
        make.centerY().equalToSuperview();
    });

    auto* tap = new kit::TapGestureRecognizer;
    QPointer<BVTradeClosedView> weak(this);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->showTradingHours();
    });
    addGestureRecognizer(tap);

    // A new zone shows the awaited opening again in it (a running countdown takes its line back at
    // its next tick). A paused or unreadable record keeps its line, and so does a banner that has
    // no opening time yet.
    sys::NotificationCenter::defaultCenter().addObserver(
        sys::timeZoneDidChangeNotification,
        [weak](const sys::Notification&) {
            if (!weak || !weak->targetTime || !weak->m_model) return;
            // targetTime survives from an earlier record when a later one is paused or unreadable,
            // so the check above is not enough and the shown state has to be tested as well.
            if (weak->m_shownState == BVNextOpeningState::paused || weak->m_shownState == BVNextOpeningState::invalidTime) return;
            weak->m_bottomLabel->setText(openingTimeLine(weak->m_model->nextOpenTime));
        },
        m_countdown->bag);
}

// Defined here because the unique_ptr needs the complete Countdown type to delete it. The periodic
// job is disposed before the members go.
BVTradeClosedView::~BVTradeClosedView() { stopCountdown(); }

// A running countdown keeps the schedulers it copied at its start, while nowSeconds reads the new
// timer at once. Set them before a record arrives so that both use one clock.
void BVTradeClosedView::setSchedulers(std::shared_ptr<rx::Scheduler> timer, std::shared_ptr<rx::Scheduler> main) {
    m_countdown->timer = std::move(timer);
    m_countdown->main = std::move(main);
}

// The timer scheduler's clock in seconds with a fraction: 1500 milliseconds become 1.5. Using it
// in place of the system clock keeps the state choice and the ticks on the same time.
double BVTradeClosedView::nowSeconds() const { return double(m_countdown->timer->now().count()) / 1000.0; }

bool BVTradeClosedView::isCountingDown() const { return m_countdown->active; }

rx::Observer<BVTradeDetailsDefaultModel> BVTradeClosedView::defaultModelBinder() {
    return kit::binder<BVTradeDetailsDefaultModel, BVTradeClosedView>(this, [](BVTradeClosedView* view, const BVTradeDetailsDefaultModel& model) {
        // Stopping comes first so that no tick of the previous record can overwrite the new texts.
        // The record is stored because the tap and the time-zone observer read it later.
        view->stopCountdown();
        view->m_model = model;
        view->apply(model);
    });
}

// Only stores the value, as the binder below does; nothing is redrawn. The next tap uses whatever
// arrived last.
rx::Observer<std::optional<QStringList>> BVTradeClosedView::weekTimeArrayBinder() {
    return kit::binder<std::optional<QStringList>, BVTradeClosedView>(
        this, [](BVTradeClosedView* view, const std::optional<QStringList>& week) { view->weekTimeArray = week; });
}

rx::Observer<QString> BVTradeClosedView::tdateTypeBinder() {
    return kit::binder<QString, BVTradeClosedView>(this, [](BVTradeClosedView* view, const QString& type) { view->tdateType = type; });
}

// The alert red is a fixed colour, so the theme binding is removed before it is set. Going back to
// normal binds the label again.
void BVTradeClosedView::setBottomColor(bool alert) {
    if (alert) {
        kit::Theme::unbind(m_bottomLabel, QStringLiteral("textColor"));
        m_bottomLabel->setTextColor(GlobalPicker::alertRed());
    } else {
        kit::themeTextColor(m_bottomLabel, GlobalPicker::themeTextPrimary());
    }
}

// Does not itself stop a countdown when the new state is anything but openingSoon; the binder does
// that beforehand. A direct caller has to make sure none is running.
void BVTradeClosedView::apply(const BVTradeDetailsDefaultModel& model) {
    // The translated sentence carries both lines, parted by a hyphen: the first piece goes on top
    // and the last below. A translation without a hyphen shows the same text twice, and an empty
    // one leaves both lines blank.
    const QStringList pieces = sys::localized(QStringLiteral("暂停交易-仅提供报价参考，不支持交易")).split(QLatin1Char('-'), Qt::SkipEmptyParts);
    m_stateImageView->setHidden(model.tradeStatus == QStringLiteral("0"));
    const BVNextOpening next = nextOpening(model.tradeStatus, model.nextOpenTime, nowSeconds());
    m_shownState = next.state;
    if (next.state == BVNextOpeningState::paused) {
        m_topLabel->setText(pieces.isEmpty() ? QString() : pieces.first());
        m_bottomLabel->setText(pieces.isEmpty() ? QString() : pieces.last());
        setBottomColor(true);
        return;
    }
    m_topLabel->setText(closedTitle());
    setBottomColor(false);
    switch (next.state) {
    case BVNextOpeningState::invalidTime:
        m_bottomLabel->setText(QStringLiteral("无效的时间"));
        return;
    case BVNextOpeningState::openingSoon:
        // Must be set before startCountdown, which returns at once without a target. The bottom
        // text is written there too.
        targetTime = next.openingTime;
        startCountdown();
        return;
    case BVNextOpeningState::openingLater:
        targetTime = next.openingTime;
        m_bottomLabel->setText(openingTimeLine(model.nextOpenTime));
        return;
    case BVNextOpeningState::opened:
        targetTime = next.openingTime;
        m_bottomLabel->setText(openedText());
        return;
    // This state has already returned above. Naming it without a default lets the compiler warn
    // about a state added later.
    case BVNextOpeningState::paused: break;
    }
}

void BVTradeClosedView::stopCountdown() {
    // A disposed composite disposes whatever is added to it afterwards, so a fresh one takes its
    // place for the next countdown.
    m_countdown->running.dispose();
    m_countdown->running = rx::CompositeDisposable();
    m_countdown->active = false;
    // An update already queued on the main scheduler cannot be recalled. If it was queued under
    // generation 4, it now finds 5 and does nothing.
    ++m_countdown->generation;
}

// Ticks on the timer's scheduler every second; only the remaining time is worked out there, the
// label changes on the main scheduler.
void BVTradeClosedView::startCountdown() {
    stopCountdown();
    if (!targetTime) return;
    m_countdown->active = true;
    const double target = *targetTime;
    // Read after stopCountdown has raised it, otherwise the ticks of this countdown would count as
    // stale from the start.
    const quint64 generation = m_countdown->generation;
    const rx::SchedulerPtr timer = m_countdown->timer, main = m_countdown->main;
    QPointer<BVTradeClosedView> weak(this);
    // Works on copies, since it may run off the main thread; the view is touched only inside the
    // task queued on the main scheduler.
    const auto tick = [weak, target, generation, timer, main] {
        const double remaining = target - double(timer->now().count()) / 1000.0;
        main->schedule([weak, remaining, generation] {
            if (weak && weak->m_countdown->generation == generation) weak->updateCountdown(remaining);
        });
    };
    // The job is added before the first update below. If the target has already passed, that
    // update calls stopCountdown, which then finds the job and disposes it.
    m_countdown->running.add(timer->schedulePeriodic(std::chrono::milliseconds(1000), tick));
    // The first firing is at once: shown before the banner is next drawn.
    updateCountdown(target - nowSeconds());
}

// Zero or less ends the countdown and shows the market as opened. A value of
// countdownWindowSeconds or more leaves the text as it is.
void BVTradeClosedView::updateCountdown(double remaining) {
    if (remaining <= 0) {
        m_bottomLabel->setText(openedText());
        m_shownState = BVNextOpeningState::opened;
        stopCountdown();
    } else if (remaining < countdownWindowSeconds) {
        m_bottomLabel->setText(countdownLine(remaining));
    }
}

void BVTradeClosedView::showTradingHours() {
    // A tap before the first record still opens the hours; only status "0" blocks it, the same
    // status that hides the marker.
    if (m_model && m_model->tradeStatus == QStringLiteral("0")) return;
    BVPanelParts::openTradingHours(this, weekTimeArray, tdateType);
}

#include "moc_BVTradeClosedView.cpp"
