/*
 * Shows the time left until a payment deadline, ticking once a second. start() parses the
 * deadline, refreshes the labels at once and schedules a periodic refresh if time remains; each
 * refresh works out the difference from the clock anew, so a late or skipped tick causes no drift.
 * updateRemainingTime() ends the count itself by clearing m_counting and disposing the timer. The
 * parsing and the formatting are static and touch no view state.
 */
#include "account/checkout/BVBankCountDownView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "foundation/device/BVClock.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Scheduler.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <charconv>

namespace {

// Design lengths of the countdown line, scaled to the screen width where used.
struct BankCountDownStyle {
    double titleFont = Design::bodyFont;
    double digitsFont = 17;
    double unitFont = 13;            // the minutes' and seconds' units
    double titleGap = 6;             // between the title and the minutes
};
constexpr BankCountDownStyle kBankCountDown;

} // namespace

BVBankCountDownView::Services BVBankCountDownView::Services::live() { return {BVClock::app()}; }

BVBankCountDownView::BVBankCountDownView(Services services, QWidget* parent)
    : kit::View(parent), m_clock(std::move(services.clock)) {
    auto* content = new kit::View;
    addSubview(content);
    auto* title = new kit::Label(sys::localized(QStringLiteral("剩余时间:")));
    title->setFont(appFont(scaledToWidth(kBankCountDown.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    const auto red = [](const QString& text, double size, kit::FontWeight weight) {
        auto* label = new kit::Label(text);
        label->setFont(appFont(scaledToWidth(size), weight));
        label->setTextColor(GlobalPicker::depositCreditedRed());
        return label;
    };
    m_minutes = red(QStringLiteral("10"), kBankCountDown.digitsFont, kit::FontWeight::Semibold);
    auto* minuteTitle = red(sys::localized(QStringLiteral("分")), kBankCountDown.unitFont, kit::FontWeight::Medium);
    m_seconds = red(QStringLiteral("36"), kBankCountDown.digitsFont, kit::FontWeight::Semibold);
    auto* secondTitle = red(sys::localized(QStringLiteral("秒")), kBankCountDown.unitFont, kit::FontWeight::Medium);
    for (kit::View* v : std::initializer_list<kit::View*>{title, m_minutes, minuteTitle, m_seconds, secondTitle}) content->addSubview(v);
    content->makeConstraints([](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.height().equalToSuperview();
    });
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    // Each label hangs on the trailing edge of the one before; the gap applies to the minutes
    // alone and is 0 from then on, so digits and units touch.
    kit::View* previous = title;
    double gap = scaledToWidth(kBankCountDown.titleGap);
    for (kit::View* v : std::initializer_list<kit::View*>{m_minutes, minuteTitle, m_seconds, secondTitle}) {
        v->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalTo(previous->anchors().trailing()).offset(gap);
            make.centerY().equalToSuperview();
        });
        previous = v;
        gap = 0;
    }
    // Closes the chain from the title: with both ends tied to it, content takes the width of the
    // texts and can be centred as one block.
    secondTitle->makeConstraints([](kit::ConstraintMaker& make) { make.trailing().equalToSuperview(); });
}

BVBankCountDownView::~BVBankCountDownView() { m_timer.dispose(); }

std::optional<qint64> BVBankCountDownView::readDeadline(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    // Characters outside Latin-1 do not survive the conversion, so comparing the round trip with
    // the input refuses them.
    if (bytes.isEmpty() || QString::fromLatin1(bytes) != text) return std::nullopt;
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    const bool sign = *begin == '+' || *begin == '-';
    if (sign && bytes.size() == 1) return std::nullopt;
    for (const char* c = begin + (sign ? 1 : 0); c != end; ++c)
        if (*c < '0' || *c > '9') return std::nullopt;
    // std::from_chars takes a leading minus but no plus, so the plus is stepped over; "+-5" has
    // already been refused by the digit check.
    if (*begin == '+') ++begin;
    qint64 value = 0;
    const auto result = std::from_chars(begin, end, value);
    // A number beyond 64 bits, which the digit check lets through, fails here.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::pair<QString, QString> BVBankCountDownView::remainingTexts(qint64 expireTime, qint64 now) {
    qint64 remaining = 0;
    if (__builtin_sub_overflow(expireTime, now, &remaining)) remaining = 0;
    // Example: 3725 seconds left gives 3725 / 60 = 62 and 3725 % 60 = 5, shown as "62" and "05"; a
    // passed deadline gives "00" and "00".
    const qint64 shown = remaining >= 1 ? remaining : 0;
    return {QStringLiteral("%1").arg(shown / 60, 2, 10, QLatin1Char('0')), QStringLiteral("%1").arg(shown % 60, 2, 10, QLatin1Char('0'))};
}

bool BVBankCountDownView::isCounting() const { return m_counting; }

void BVBankCountDownView::start(const QString& expireTime) {
    const std::optional<qint64> deadline = readDeadline(expireTime);
    if (!deadline) return;
    m_expireTime = *deadline;
    m_timer.dispose();
    // Set before the refresh, which clears it again when the deadline has already passed; in that
    // case no timer is scheduled.
    m_counting = true;
    updateRemainingTime();
    if (!m_counting) return;
    QPointer<BVBankCountDownView> weak(this);
    m_timer = kit::Clock::scheduler()->schedulePeriodic(std::chrono::seconds(1), [weak] {
        if (weak) weak->updateRemainingTime();
    });
}

void BVBankCountDownView::updateRemainingTime() {
    const qint64 now = m_clock->secondsSinceEpoch();
    const auto [minutes, seconds] = remainingTexts(m_expireTime, now);
    m_minutes->setText(minutes);
    m_seconds->setText(seconds);
    qint64 remaining = 0;
    // Same overflow rule as remainingTexts(), so the count stops in the very case where it shows
    // zeros.
    if (__builtin_sub_overflow(m_expireTime, now, &remaining) || remaining <= 0) {
        m_counting = false;
        m_timer.dispose();
    }
}

#include "moc_BVBankCountDownView.cpp"
