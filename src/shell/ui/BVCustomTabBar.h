#pragma once

#include "kit/View.h"
#include "kit/gesture/GestureRecognizer.h"

#include <QList>
#include <functional>
#include <optional>

class BVCustomTabBarItem;

// The floating tab bar of phones with a home indicator: a capsule 62 points high, 20 points in
// from the sides and 21 above the bottom of the bar's area, with a selection indicator under the
// selected item. Items show a count badge or a red dot.
class BVCustomTabBar : public kit::View {
    Q_OBJECT
public:
    struct Entry {
        QString image;
        QString selectedImage;
        QString title;
    };
    // The first items select the stored launch tab, clamped into range.
    explicit BVCustomTabBar(QWidget* parent = nullptr);

    // Replaces the items; the first call selects the initial index clamped into range.
    void setItems(const QList<Entry>& entries);
    // Does nothing for an index outside the items; the indicator slides there over 0.3 s when
    // animated; reports to `onSelect` when asked to.
    void selectItem(int index, bool animated, bool notifyDelegate);
    void setBadge(int index, int count);
    void setDot(int index, bool visible);

    // The long-press drag: the indicator follows the finger and the item under it shows selected;
    // on release the item under the indicator is chosen (reported even when it is the start item),
    // and beside every item the start item comes back unreported. Taps are ignored meanwhile.
    void handleLongPress(kit::GestureRecognizer::State state, QPointF inContainer);
    bool isDragging() const { return m_isDragging; }

    int selectedIndex() const { return m_selectedIndex; }
    const QList<BVCustomTabBarItem*>& items() const { return m_items; }
    // The capsule, in the bar's coordinates.
    QRectF capsuleFrame() const;

    std::function<void(int index)> onSelect;

protected:
    void layoutSubviews() override;

private:
    int m_initialSelectedIndex;
    QRectF stackFrame() const;
    double itemWidth() const;
    void highlight(int index);
    void placeIndicator(double leading);
    void moveIndicatorToTouch(QPointF inContainer);
    std::optional<int> itemUnderIndicator() const;

    bool m_didInitialPosition = false;
    bool m_isDragging = false;
    int m_dragStartIndex = -1;
    int m_dragCurrentHighlightedIndex = -1;
    double m_indicatorLeading = 0;
    double m_lastLayoutWidth = 0;  // the stack's, when the indicator was last placed by layout
    int m_selectedIndex = 0;
    kit::View* m_container;
    kit::View* m_indicator;
    QList<BVCustomTabBarItem*> m_items;
};
