#include "shell/ui/BVCustomTabBar.h"

#include "kit/theme/Theme.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "shell/ui/ShellTheme.h"

BVCustomTabBar::BVCustomTabBar(bool floating, int initialSelectedIndex, QWidget* parent)
    : kit::View(parent), m_floating(floating), m_initialSelectedIndex(initialSelectedIndex), m_container(new kit::View),
      m_indicator(new kit::View) {
    addSubview(m_container);
    m_container->addSubview(m_indicator);
    if (m_floating) {
        m_container->setCornerRadius(31);
        m_indicator->setCornerRadius(27);
        kit::Theme::bind(this, QStringLiteral("tabBar"), [this](int index) {
            m_container->setBackgroundColor(index == 0 ? QColor(44, 49, 54, 245) : QColor(255, 255, 255, 245));
            m_container->setShadow({QColor(0, 0, 0, index == 0 ? 90 : 40), QPointF(0, 4), 16, 1});
            m_indicator->setBackgroundColor(index == 0 ? QColor(255, 255, 255, 26) : QColor(153, 153, 153, 40));
        });
    } else {
        m_indicator->setHidden(true);
        kit::themeBackgroundColor(m_container, ShellTheme::tabBarBackground());
    }
}

void BVCustomTabBar::setItems(const QList<Entry>& entries) {
    const int n = static_cast<int>(entries.size());
    int index = m_didInitialPosition ? m_selectedIndex : m_initialSelectedIndex;
    m_didInitialPosition = true;
    m_selectedIndex = n == 0 ? -1 : std::clamp(index, 0, n - 1);
    qDeleteAll(m_items);
    m_items.clear();
    for (int i = 0; i < n; ++i) {
        auto* item = new BVCustomTabBarItem(entries[i].image, entries[i].selectedImage, entries[i].title);
        item->setItemSelected(i == m_selectedIndex);
        item->addAction(kit::ControlEvent::TouchUpInside, [this, i] { selectItem(i, true, true); });
        m_container->addSubview(item);
        m_items.append(item);
    }
    setNeedsLayout();
}

void BVCustomTabBar::selectItem(int index, bool, bool notifyDelegate) {
    if (index < 0 || index >= m_items.size()) return;
    m_selectedIndex = index;
    for (int i = 0; i < m_items.size(); ++i) m_items[i]->setItemSelected(i == index);
    setNeedsLayout();
    if (notifyDelegate && onSelect) onSelect(index);
}

void BVCustomTabBar::setBadge(int index, int count) {
    if (index >= 0 && index < m_items.size()) m_items[index]->setBadgeCount(count);
}

void BVCustomTabBar::setDot(int index, bool visible) {
    if (index >= 0 && index < m_items.size()) m_items[index]->setShowsDot(visible);
}

void BVCustomTabBar::layoutSubviews() {
    m_container->setFrame(m_floating ? QRectF(20, 0, bounds().width() - 40, bounds().height()) : bounds());
    const QRectF stack = m_floating ? m_container->bounds().adjusted(4, 4, -4, -4)
                                    : QRectF(0, 0, bounds().width(), std::min(49.0, bounds().height()));
    const int n = static_cast<int>(m_items.size());
    if (n == 0) return;
    const double itemWidth = stack.width() / n;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < n; ++i) {
        const int slot = rtl ? n - 1 - i : i;
        m_items[i]->setFrame({stack.left() + slot * itemWidth, stack.top(), itemWidth, stack.height()});
    }
    if (m_selectedIndex >= 0) {
        const int slot = rtl ? n - 1 - m_selectedIndex : m_selectedIndex;
        m_indicator->setFrame({stack.left() + slot * itemWidth, stack.top(), itemWidth, stack.height()});
    }
}
