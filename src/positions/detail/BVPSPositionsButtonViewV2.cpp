#include "positions/detail/BVPSPositionsButtonViewV2.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "chart/host/BVKLineSwitchMoreButton.h"
#include "chart/host/BVKLineSwitchNormalButton.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVChartPreferences.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Window.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "foundation/palette/SurfaceColors.h"
#include "chart/keys/BVChartNotificationNames.h"

#include <algorithm>

BVPSPositionsButtonViewV2::BVPSPositionsButtonViewV2(QWidget* parent)
    : BVPeriodSegmentedView(GlobalPicker::themeBackgroundPage(), parent) {}

namespace {

// The extra periods of the "more" list, by "KLineShowIndex".
struct DetailExtraPeriod {
    const char* title;
    const char* period;
    int minutes;
};
constexpr std::array<DetailExtraPeriod, 4> kDetailExtraPeriods{{{"1分", "1m", 1}, {"4时", "4h", 240}, {"周", "1w", 10080}, {"月", "1y", 43200}}};
constexpr int kNoExtraPeriod = 100;

// Design lengths of the period strip and its "more" list, scaled to the screen width where used.
struct PositionsPeriodButtonsStyle {
    double stripInset = 16;        // the buttons from the screen's sides; seven share the rest
    double listItemWidth = 58;     // the list holds four periods side by side
    double listHeight = 32;
    double listEdgeGap = 8;        // the least gap between the list and the window's sides
};
constexpr PositionsPeriodButtonsStyle kPositionsPeriodButtons{};

// Unscaled: the selection indicator's and the list's corner radii, and the list's gap under the button.
constexpr double kPeriodIndicatorRadius = 4;
constexpr double kPeriodListRadius = 10;
constexpr double kPeriodListTop = 4;

kit::Image detailTriangle(bool up) {
    return kit::Image::named(up ? QStringLiteral("trade_triangle_up") : QStringLiteral("trade_triangle"))
        .withRenderingMode(kit::Image::RenderingMode::Template);
}

} // namespace

BVPSPositionsButtonView::BVPSPositionsButtonView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_indicatorView = new kit::View;
    m_indicatorView->setCornerRadius(kPeriodIndicatorRadius);
    kit::themeBackgroundColor(m_indicatorView, GlobalPicker::themePositionsButtonIndicator());
    addSubview(m_indicatorView);
    for (int tag = 1; tag <= 6; ++tag) {
        auto* button = new BVKLineSwitchNormalButton;
        button->tLabel()->setText(sys::localized(QString::fromUtf8(BVKLinePeriods::tabs().at(size_t(tag - 1)).title)));
        button->addAction(kit::ControlEvent::TouchUpInside, [this, tag] { buttonAction(tag); });
        addSubview(button);
        m_buttons.at(size_t(tag - 1)) = button;
    }
    m_moreButton = new BVKLineSwitchMoreButton;
    m_moreButton->addAction(kit::ControlEvent::TouchUpInside, [this] { moreButtonAction(); });
    addSubview(m_moreButton);
    m_moreView = new BVKLineSwitchMoreView;
    m_moreView->setDelegate(this, this);
    showMoreTitle();
    showStoredPeriod();
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::landscapeKLineTimePeriod, [this](const sys::Notification&) { showStoredPeriod(); }, objectDisposeBag(this));
}

BVPSPositionsButtonView::~BVPSPositionsButtonView() {
    closePopover();
    if (m_moreView && !m_moreView->parent()) delete m_moreView.data();
}

void BVPSPositionsButtonView::showMoreTitle() {
    const qint64 shown = BVUserDefaults::integer(BVUserDefaultsKey::kLineShowIndex);
    if (shown >= 0 && shown < qint64(kDetailExtraPeriods.size()))
        m_moreButton->setTipString(sys::localized(QString::fromUtf8(kDetailExtraPeriods.at(size_t(shown)).title)));
    else m_moreButton->setTipString(sys::localized(QStringLiteral("更多")));
}

// The stored period's button, or the more button for "KLineIndex" 7.
void BVPSPositionsButtonView::showStoredPeriod() {
    const qint64 index = BVUserDefaults::integer(BVUserDefaultsKey::kLineIndex);
    kit::Button* target = nullptr;
    if (index >= 1 && index <= 6) target = m_buttons.at(size_t(index - 1));
    if (index == 7) {
        target = m_moreButton;
        m_moreClickNumbers = 1;
    }
    selectOnly(target);
    moveIndicator(target, false);
}

void BVPSPositionsButtonView::selectOnly(kit::Button* button) {
    m_selected = button;
    for (kit::Button* b : m_buttons) b->setSelected(b == button);
    m_moreButton->setSelected(m_moreButton == button);
}

void BVPSPositionsButtonView::moveIndicator(kit::Button* button, bool animated) {
    m_indicatorView->setHidden(!button);
    if (!button) return;
    const auto place = [this, button] { m_indicatorView->setFrame(button->frame()); };
    if (animated) kit::animate(0.3, place);
    else place();
}

void BVPSPositionsButtonView::buttonAction(int tag) {
    if (tag < 1 || tag > 6) return;
    m_moreClickNumbers = 0;
    kit::Button* button = m_buttons.at(size_t(tag - 1));
    selectOnly(button);
    moveIndicator(button, true);
    BVKLinePeriods::selectPeriod(tag - 1, BVNotificationName::kLineTimePeriod, QVariant::fromValue<QObject*>(this));
}

void BVPSPositionsButtonView::applyExtraPeriod(int showIndex) {
    const DetailExtraPeriod& extra = kDetailExtraPeriods.at(size_t(showIndex));
    BVUserDefaults::set(7, BVUserDefaultsKey::kLineIndex);
    BVUserDefaults::set(QString::fromLatin1(extra.period), BVUserDefaultsKey::kLinePeriod);
    BVUserDefaults::set(extra.minutes, BVUserDefaultsKey::kLineInterval);
    BVChartPreferences::shared().kLineInterval = extra.minutes;
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::kLineTimePeriod, BVPeriodChoice{false},
              QVariant::fromValue<QObject*>(this));
}

void BVPSPositionsButtonView::moreButtonAction() {
    ++m_moreClickNumbers;
    selectOnly(m_moreButton);
    moveIndicator(m_moreButton, true);
    const qint64 shown = BVUserDefaults::integer(BVUserDefaultsKey::kLineShowIndex);
    const bool hasExtra = shown >= 0 && shown < qint64(kDetailExtraPeriods.size());
    if (hasExtra && m_moreClickNumbers == 1) {
        applyExtraPeriod(int(shown));
        return;
    }
    if (hasExtra) m_moreButton->triangleImageView()->setImage(detailTriangle(true));
    if (m_popoverView || !m_moreView) return;
    // The list hangs under the more button, over a catcher that closes it on a tap beside it.
    kit::Window* window = kit::Window::keyWindow();
    if (!window) return;
    auto* catcher = new kit::View;
    catcher->setBackgroundColor(Qt::transparent);
    window->addSubview(catcher);
    catcher->setFrame(window->bounds());
    auto* list = new kit::View;
    auto* tap = new kit::TapGestureRecognizer(catcher);
    // A tap on the list is the list's own (its entry is chosen), not one beside it.
    tap->shouldBegin = [list](kit::GestureRecognizer* r) { return !list->bounds().contains(r->location(list)); };
    tap->addAction([this](kit::GestureRecognizer*) { closePopover(); });
    catcher->addGestureRecognizer(tap);
    list->setCornerRadius(kPeriodListRadius);
    list->setClipsToBounds(true);
    catcher->addSubview(list);
    const QRectF anchor = m_moreButton->convertRect(m_moreButton->bounds(), window);
    const double width = scaledToWidth(kPositionsPeriodButtons.listItemWidth) * 4;
    const double edgeGap = scaledToWidth(kPositionsPeriodButtons.listEdgeGap);
    const double left = std::clamp(anchor.right() - width, edgeGap, window->bounds().width() - width - edgeGap);
    list->setFrame({left, anchor.bottom() + kPeriodListTop, width, scaledToWidth(kPositionsPeriodButtons.listHeight)});
    list->addSubview(m_moreView);
    m_moreView->setFrame(list->bounds());
    m_popoverView = catcher;
}

void BVPSPositionsButtonView::closePopover() {
    m_moreButton->triangleImageView()->setImage(detailTriangle(false));
    if (!m_popoverView) return;
    if (m_moreView) {
        m_moreView->removeFromSuperview();
        m_moreView->setParent(nullptr);
    }
    m_popoverView->removeFromSuperview();
    m_popoverView->deleteLater();
    m_popoverView = nullptr;
}

void BVPSPositionsButtonView::didSelectMorePeriod(const QString& title, const QString& period) {
    m_moreButton->setTipString(title);
    closePopover();
    for (size_t i = 0; i < kDetailExtraPeriods.size(); ++i)
        if (QLatin1String(kDetailExtraPeriods[i].period) == period) {
            applyExtraPeriod(int(i));
            return;
        }
}

void BVPSPositionsButtonView::layoutSubviews() {
    const QRectF b = bounds();
    const double width = (screenWidth() - scaledToWidth(2 * kPositionsPeriodButtons.stripInset)) / 7;
    double x = scaledToWidth(kPositionsPeriodButtons.stripInset);
    for (kit::Button* button : m_buttons) {
        button->setFrame({x, 0, width, b.height()});
        x += width;
    }
    m_moreButton->setFrame({x, 0, width, b.height()});
    if (m_selected) m_indicatorView->setFrame(m_selected->frame());
}

#include "moc_BVPSPositionsButtonViewV2.cpp"
