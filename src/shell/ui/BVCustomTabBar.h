#pragma once

#include "kit/View.h"

#include <QList>
#include <functional>

class BVCustomTabBarItem;

// The tab bar: a floating capsule with a sliding selection indicator on phones with a home
// indicator, a flat bar along the bottom elsewhere. Items show a count badge or a red dot.
class BVCustomTabBar : public kit::View {
    Q_OBJECT
public:
    struct Entry {
        QString image;
        QString selectedImage;
        QString title;
    };
    BVCustomTabBar(bool floating, int initialSelectedIndex, QWidget* parent = nullptr);

    // Replaces the items; the first call selects the initial index clamped into range.
    void setItems(const QList<Entry>& entries);
    // Does nothing for an index outside the items; reports to `onSelect` when asked to.
    void selectItem(int index, bool animated, bool notifyDelegate);
    void setBadge(int index, int count);
    void setDot(int index, bool visible);

    int selectedIndex() const { return m_selectedIndex; }
    const QList<BVCustomTabBarItem*>& items() const { return m_items; }
    bool isFloating() const { return m_floating; }

    std::function<void(int index)> onSelect;

protected:
    void layoutSubviews() override;

private:
    bool m_floating;
    int m_initialSelectedIndex;
    bool m_didInitialPosition = false;
    int m_selectedIndex = 0;
    kit::View* m_container;
    kit::View* m_indicator;
    QList<BVCustomTabBarItem*> m_items;
};
