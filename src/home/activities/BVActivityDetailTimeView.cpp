#include "home/activities/BVActivityDetailTimeView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QDateTime>
#include <QPointer>
#include <QLocale>
#include <cmath>

std::optional<QStringList> activityCountdownValues(double remaining) {
    if (!(remaining > 0)) return std::nullopt;
    const qint64 s = qint64(std::min(remaining, 9.0e15));
    const auto two = [](qint64 v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return QStringList{two(s / 86400), two((s % 86400) / 3600), two((s % 3600) / 60), two(s % 60)};
}

namespace {
constexpr unsigned kTopCorners = 1 | 2;  // top-left, top-right

// Design lengths of the countdown strip, scaled to the screen width where used.
struct CountdownStripStyle {
    double height = 34;
    double captionFont = Design::captionFont;
    double bandFont = Design::bodyFont; // the ended and completed texts
    double gap = 2;              // between the row's items
    double valueHeight = 18;
    double dayWidth = 30;
    double valueWidth = 23;      // hours, minutes and seconds
};
constexpr CountdownStripStyle kCountdownStrip{};

// Unscaled: the strip's and the values' corners, a band's width beyond its text.
constexpr double kCountdownStripRadius = 20;
constexpr double kCountdownValueRadius = 4;
constexpr double kCountdownBandExtra = 16;
} // namespace

BVActivityDetailTimeView::BVActivityDetailTimeView(QWidget* parent) : kit::View(parent) {
    nowSeconds = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
    setBackgroundColor(GlobalPicker::themeBlueColor());
    setCornerRadius(kCountdownStripRadius);
    setMaskedCorners(kTopCorners);
    setClipsToBounds(true);
    m_topView = new kit::View;
    m_topView->setBackgroundColor(Qt::transparent);
    addSubview(m_topView);
    m_titleLabel = makeCaption(sys::localized(QStringLiteral("倒计时")) + QStringLiteral(": "));
    m_dayValue = makeValue(QStringLiteral("99"));
    m_dayTitleLabel = makeCaption(sys::localized(QStringLiteral("天")));
    m_hoursValue = makeValue(QStringLiteral("10"));
    m_divisionValue = makeCaption(QStringLiteral(":"));
    m_minuteValue = makeValue(QStringLiteral("10"));
    m_division2Value = makeCaption(QStringLiteral(":"));
    m_secValue = makeValue(QStringLiteral("10"));
    const auto band = [this](const QString& text) {
        auto* label = new kit::Label(text);
        label->setTextColor(GlobalPicker::textOnAccent());
        label->setBackgroundColor(GlobalPicker::themeBlueColor());
        label->setTextAlignment(kit::TextAlignment::Center);
        label->setHidden(true);
        m_topView->addSubview(label);
        return label;
    };
    m_overLabel = band(sys::localized(QStringLiteral("活动已结束")));
    m_offLabel = band(sys::localized(QStringLiteral("活动已完成")));
}

BVActivityDetailTimeView::~BVActivityDetailTimeView() { stopTimer(); }

kit::Label* BVActivityDetailTimeView::makeCaption(const QString& text) {
    auto* label = new kit::Label(text);
    label->setTextColor(GlobalPicker::textOnAccent());
    m_topView->addSubview(label);
    return label;
}

kit::Label* BVActivityDetailTimeView::makeValue(const QString& initial) {
    auto* label = new kit::Label(initial);
    label->setTextColor(GlobalPicker::themeBlueColor());
    label->setBackgroundColor(GlobalPicker::textOnAccent());
    label->setCornerRadius(kCountdownValueRadius);
    label->setClipsToBounds(true);
    label->setTextAlignment(kit::TextAlignment::Center);
    m_topView->addSubview(label);
    return label;
}

void BVActivityDetailTimeView::setCountdownHidden(bool hidden) {
    for (kit::Label* label : {m_titleLabel, m_dayValue, m_dayTitleLabel, m_hoursValue, m_divisionValue, m_minuteValue, m_division2Value, m_secValue})
        label->setHidden(hidden);
}

QStringList BVActivityDetailTimeView::values() const {
    return {m_dayValue->text(), m_hoursValue->text(), m_minuteValue->text(), m_secValue->text()};
}

void BVActivityDetailTimeView::configure(const QString& endTime, bool isAllClaimed) {
    stopTimer();
    bool ok = false;
    const double end = QLocale::c().toDouble(endTime.trimmed(), &ok);
    m_end = ok && std::isfinite(end) ? end : 0;
    if (isAllClaimed) {
        m_state = State::Completed;
        m_overLabel->setHidden(true);
        m_offLabel->setHidden(false);
        setCountdownHidden(true);
    } else if (!ok || !std::isfinite(end) || nowSeconds() >= end) {
        m_state = State::Ended;
        m_overLabel->setHidden(false);
        m_offLabel->setHidden(true);
        setCountdownHidden(true);
    } else {
        m_state = State::Counting;
        m_overLabel->setHidden(true);
        m_offLabel->setHidden(true);
        setCountdownHidden(false);
        startCountdown();
    }
    setNeedsLayout();
}

void BVActivityDetailTimeView::startCountdown() {
    updateCountdown();
    if (m_state != State::Counting || !isVisible()) return;
    QPointer<BVActivityDetailTimeView> weak(this);
    m_timer = kit::Clock::scheduler()->schedulePeriodic(rx::Duration(1000), [weak] {
        if (weak) weak->updateCountdown();
    });
}

void BVActivityDetailTimeView::updateCountdown() {
    const std::optional<QStringList> parts = activityCountdownValues(m_end - nowSeconds());
    if (!parts) {
        stopTimer();
        m_state = State::Ended;
        setCountdownHidden(true);
        m_overLabel->setHidden(false);
        return;
    }
    m_dayValue->setText(parts->at(0));
    m_hoursValue->setText(parts->at(1));
    m_minuteValue->setText(parts->at(2));
    m_secValue->setText(parts->at(3));
    setNeedsLayout();
}

void BVActivityDetailTimeView::stopTimer() {
    m_timer.dispose();
    m_timer = rx::Disposable();
}

void BVActivityDetailTimeView::showEvent(QShowEvent* event) {
    kit::View::showEvent(event);
    if (m_state == State::Counting && !isTicking()) startCountdown();
}

void BVActivityDetailTimeView::hideEvent(QHideEvent* event) {
    kit::View::hideEvent(event);
    stopTimer();
}

void BVActivityDetailTimeView::layoutSubviews() {
    const CountdownStripStyle& st = kCountdownStrip;
    const double h = scaledToWidth(st.height);
    const QFont caption = appFont(scaledToWidth(st.captionFont));
    for (kit::Label* label : {m_titleLabel, m_dayValue, m_dayTitleLabel, m_hoursValue, m_divisionValue, m_minuteValue, m_division2Value, m_secValue})
        label->setFont(caption);
    m_overLabel->setFont(appFont(scaledToWidth(st.bandFont)));
    m_offLabel->setFont(appFont(scaledToWidth(st.bandFont)));
    const double gap = scaledToWidth(st.gap);
    const double valueHeight = scaledToWidth(st.valueHeight);
    const double dayWidth = scaledToWidth(st.dayWidth);
    const double valueWidth = scaledToWidth(st.valueWidth);
    struct Item {
        kit::Label* label;
        double width;  // 0: as wide as its text
        double gapBefore;
    };
    const Item row[] = {{m_titleLabel, 0, 0},         {m_dayValue, dayWidth, 0},      {m_dayTitleLabel, 0, gap},
                        {m_hoursValue, valueWidth, gap}, {m_divisionValue, 0, gap},      {m_minuteValue, valueWidth, gap},
                        {m_division2Value, 0, gap},    {m_secValue, valueWidth, gap}};
    double x = 0;
    for (const Item& item : row) {
        x += item.gapBefore;
        const double w = item.width > 0 ? item.width : std::ceil(item.label->intrinsicContentSize().width());
        const double itemHeight = item.width > 0 ? valueHeight : std::ceil(item.label->intrinsicContentSize().height());
        item.label->setFrame({x, (h - itemHeight) / 2, w, itemHeight});
        x += w;
    }
    const double bandWidth = std::max(x, std::max(m_overLabel->intrinsicContentSize().width(), m_offLabel->intrinsicContentSize().width()) + kCountdownBandExtra);
    const double rowWidth = m_state == State::Counting || m_state == State::Created ? x : std::min(bounds().width(), bandWidth);
    m_topView->setFrame({(bounds().width() - rowWidth) / 2, 0, rowWidth, h});
    if (isInterfaceRightToLeft()) {
        for (const Item& item : row) {
            QRectF f = item.label->frame();
            f.moveLeft(rowWidth - f.right());
            item.label->setFrame(f);
        }
    }
    m_overLabel->setFrame({0, 0, rowWidth, h});
    m_offLabel->setFrame({0, 0, rowWidth, h});
}

#include "moc_BVActivityDetailTimeView.cpp"
