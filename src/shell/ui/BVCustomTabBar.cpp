/*
 * Draws a floating capsule with a row of equal items and an indicator that slides behind the
 * chosen one. A tap and a released long-press drag both end in selectItem, which moves highlight
 * and indicator and, if asked, reports through onSelect. The indicator's place is kept as a
 * distance from the leading edge and becomes an x coordinate only in placeIndicator, so selection
 * and dragging work alike in both layout directions. Layout sets the container's frame first,
 * since the other measurements derive from its bounds.
 */
#include "shell/ui/BVCustomTabBar.h"

#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/palette/ShellPalette.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/theme/Theme.h"
#include "shell/ui/BVCustomTabBarItem.h"

#include <cmath>

namespace {
constexpr double kCapsuleHeight = 62;
constexpr double kCapsuleBottom = 21;
constexpr double kCapsuleInset = 20;
// The capsule's and the selection indicator's corner radius.
constexpr double kTabBarCornerRadius = 31;
// Half of the 54 that the 4-point insets leave of the capsule's 62, so the indicator's ends are as
// fully round as the capsule's own (31 of 62).
constexpr double kTabIndicatorCornerRadius = 27;
// How long a chosen item's indicator slides; a width change less than this is no relayout.
constexpr double kTabIndicatorSlideSeconds = 0.3;
constexpr double kTabRelayoutWidthChange = 0.5;
} // namespace

BVCustomTabBar::BVCustomTabBar(QWidget* parent)
    : kit::View(parent), m_initialSelectedIndex(static_cast<int>(BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex))),
      m_container(new kit::View), m_indicator(new kit::View) {
    addSubview(m_container);
    // Added before any item, so that the items, added later, lie above it.
    m_container->addSubview(m_indicator);
    m_container->setCornerRadius(kTabBarCornerRadius);
    m_indicator->setCornerRadius(kTabIndicatorCornerRadius);
    // Frosted glass stands as a nearly opaque capsule.
    kit::Theme::bind(this, QStringLiteral("tabBar"), [this](int index) {
        m_container->setBackgroundColor(GlobalPicker::themeBackgroundFloatingTabBar().at(index));
        m_indicator->setBackgroundColor(GlobalPicker::themeFillTabIndicator().at(index));
    });
    auto* press = new kit::LongPressGestureRecognizer(this);
    press->minimumPressDuration = 200;
    press->addAction([this](kit::GestureRecognizer* recognizer) {
        // The touch is taken in the container's coordinates, the same ones stackFrame uses.
        handleLongPress(recognizer->state(), recognizer->location(m_container));
    });
    m_container->addGestureRecognizer(press);
}

QRectF BVCustomTabBar::capsuleFrame() const {
    // A bar 100 high puts the capsule at 100 - 21 - 62 = 17; a bar lower than 83 pins it to the
    // top edge.
    const double top = std::max(0.0, bounds().height() - kCapsuleBottom - kCapsuleHeight);
    return {kCapsuleInset, top, std::max(0.0, bounds().width() - 2 * kCapsuleInset), kCapsuleHeight};
}

void BVCustomTabBar::setItems(const QList<Entry>& entries) {
    const int n = static_cast<int>(entries.size());
    // The stored index counts for the first call only; later calls keep the current selection,
    // clamped to the new number of items. After an empty list the selection is -1, which the clamp
    // turns into 0 once items arrive.
    int index = m_didInitialPosition ? m_selectedIndex : m_initialSelectedIndex;
    m_didInitialPosition = true;
    m_selectedIndex = n == 0 ? -1 : std::clamp(index, 0, n - 1);
    // Badges and dots live in the items, so they go with them and must be set again after this
    // call.
    qDeleteAll(m_items);
    m_items.clear();
    for (int i = 0; i < n; ++i) {
        auto* item = new BVCustomTabBarItem(entries[i].image, entries[i].selectedImage, entries[i].title);
        item->setItemSelected(i == m_selectedIndex);
        item->addAction(kit::ControlEvent::TouchUpInside, [this, i] {
            if (!m_isDragging) selectItem(i, true, true);
        });
        m_container->addSubview(item);
        m_items.append(item);
    }
    m_indicator->setHidden(n == 0);
    m_lastLayoutWidth = 0;  // the indicator is placed afresh with the next layout
    setNeedsLayout();
}

// An index out of range changes nothing. Choosing the current item again still notifies, which is
// how a re-tap reaches the owner; an owner that calls this from onSelect must pass false for
// notifyDelegate, or the two would call each other endlessly.
void BVCustomTabBar::selectItem(int index, bool animated, bool notifyDelegate) {
    if (index < 0 || index >= m_items.size()) return;
    m_selectedIndex = index;
    highlight(index);
    const double target = m_selectedIndex * itemWidth();
    if (std::abs(target - m_indicatorLeading) >= 0.1) {
        if (animated) {
            kit::AnimationOptions options;
            options.allowUserInteraction = true;
            kit::animate(kTabIndicatorSlideSeconds, 0, options, [this, target] { placeIndicator(target); });
        } else {
            placeIndicator(target);
        }
    }
    if (notifyDelegate && onSelect) onSelect(index);
}

void BVCustomTabBar::setBadge(int index, int count) {
    if (index >= 0 && index < m_items.size()) m_items[index]->setBadgeCount(count);
}

void BVCustomTabBar::setDot(int index, bool visible) {
    if (index >= 0 && index < m_items.size()) m_items[index]->setShowsDot(visible);
}

QRectF BVCustomTabBar::stackFrame() const { return m_container->bounds().adjusted(4, 4, -4, -4); }

double BVCustomTabBar::itemWidth() const {
    return m_items.isEmpty() ? 0 : stackFrame().width() / static_cast<double>(m_items.size());
}

void BVCustomTabBar::highlight(int index) {
    for (int i = 0; i < m_items.size(); ++i) m_items[i]->setItemSelected(i == index);
}

// `leading` is measured from the stack's leading edge; right to left, slots count from the right.
void BVCustomTabBar::placeIndicator(double leading) {
    m_indicatorLeading = leading;
    const QRectF stack = stackFrame();
    const double width = itemWidth();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // With a container 350 wide the stack runs from 4 to 346 and four items are 85.5 wide each:
    // leading 0 gives x = 4 left to right and 346 - 85.5 = 260.5 right to left.
    const double x = rtl ? stack.right() - leading - width : stack.left() + leading;
    m_indicator->setFrame({x, stack.top(), width, stack.height()});
}

std::optional<int> BVCustomTabBar::itemUnderIndicator() const {
    const double width = itemWidth();
    if (m_items.isEmpty() || width <= 0) return std::nullopt;
    // The indicator's centre decides, not its edge: at leading 100 with items 85.5 wide, (100 +
    // 42.75) / 85.5 = 1.67, so item 1.
    const int k = static_cast<int>((m_indicatorLeading + width / 2) / width);
    if (k < 0 || k >= m_items.size()) return std::nullopt;
    return k;
}

void BVCustomTabBar::moveIndicatorToTouch(QPointF inContainer) {
    const QRectF stack = stackFrame();
    const double width = itemWidth();
    if (m_items.isEmpty() || width <= 0) return;
    const double fromLeading = layoutDirection() == Qt::RightToLeft ? stack.right() - inContainer.x() : inContainer.x() - stack.left();
    // Centres the indicator on the finger but keeps it inside the stack. In a stack 342 wide with
    // four items, leading stays within 0 and 256.5. At least one item and a positive width keep
    // the upper bound from falling below 0, which std::clamp requires.
    placeIndicator(std::clamp(fromLeading - width / 2, 0.0, stack.width() - width));
}

void BVCustomTabBar::handleLongPress(kit::GestureRecognizer::State state, QPointF inContainer) {
    using State = kit::GestureRecognizer::State;
    switch (state) {
    case State::Began:
        m_isDragging = true;
        // A drag changes only the highlight; m_selectedIndex keeps its value until the release
        // goes through selectItem.
        m_dragStartIndex = m_dragCurrentHighlightedIndex = m_selectedIndex;
        for (BVCustomTabBarItem* item : m_items) item->setEnabled(false);
        moveIndicatorToTouch(inContainer);
        if (const auto under = itemUnderIndicator()) {
            m_dragCurrentHighlightedIndex = *under;
            highlight(*under);
        }
        break;
    case State::Changed: {
        moveIndicatorToTouch(inContainer);
        const auto under = itemUnderIndicator();
        // With no item under the indicator the highlight returns to where the drag began. Both
        // branches compare first, so items are restyled only when the highlighted index changes.
        if (!under && m_dragCurrentHighlightedIndex != m_dragStartIndex) {
            m_dragCurrentHighlightedIndex = m_dragStartIndex;
            highlight(m_dragStartIndex);
        } else if (under && *under != m_dragCurrentHighlightedIndex) {
            m_dragCurrentHighlightedIndex = *under;
            highlight(*under);
        }
        break;
    }
    case State::Ended:
    case State::Cancelled:
    case State::Failed: {
        // A press that ends without having begun a drag has nothing to settle and must not select
        // anything.
        if (!m_isDragging) return;
        m_isDragging = false;
        for (BVCustomTabBarItem* item : m_items) item->setEnabled(true);
        // Released over an item: that item is chosen, the start item too (a re-tap). Released
        // beside every item: back to the start item without telling anyone.
        const int start = m_dragStartIndex;
        m_dragStartIndex = m_dragCurrentHighlightedIndex = -1;
        if (const auto under = itemUnderIndicator()) selectItem(*under, true, true);
        else selectItem(start, true, false);
        break;
    }
    case State::Possible:
        break;
    }
}

void BVCustomTabBar::layoutSubviews() {
    m_container->setFrame(capsuleFrame());
    const QRectF stack = stackFrame();
    const int n = static_cast<int>(m_items.size());
    if (n == 0) return;
    const double width = itemWidth();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < n; ++i) {
        // Right to left the order is mirrored: of four items, item 0 takes slot 3, at the right
        // end.
        const int slot = rtl ? n - 1 - i : i;
        m_items[i]->setFrame({stack.left() + slot * width, stack.top(), width, stack.height()});
    }
    // The indicator is placed again, without animation, only when the width really changed.
    if (std::abs(stack.width() - m_lastLayoutWidth) <= kTabRelayoutWidthChange) return;
    m_lastLayoutWidth = stack.width();
    // During a drag the finger owns the indicator, so a width change leaves it alone; selectItem
    // brings it to its item on release.
    if (!m_isDragging && m_selectedIndex >= 0) placeIndicator(m_selectedIndex * width);
}

#include "moc_BVCustomTabBar.cpp"
