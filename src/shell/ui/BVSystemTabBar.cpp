/*
 * Draws a row of equally wide tab buttons and keeps them in step with the tab bar controller.
 * reload() runs on itemsChanged() and from the theme binding: it matches the number of buttons to
 * the controller's screens, then fills them all again, so button i stands for tab i. A tap only
 * calls selectTab() on the controller; the buttons take their look from its selection at the next
 * reload(). Red dots are extra subviews found by their tag, and they stay through a reload as long
 * as their button does.
 */
#include "shell/ui/BVSystemTabBar.h"

#include "base/model/SubscribeFor.h"
#include "shell/palette/ShellPalette.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/control/Control.h"
#include "kit/controller/TabBarController.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// The height of each button, and the most that its icon and title are laid out in.
constexpr double kItemHeight = 49;
constexpr double kIconSize = 24;
// A button's icon from its top, the title's gap under it and the room kept under the title.
constexpr double kSystemTabIconTop = 5;
constexpr double kSystemTabTitleGap = 2;
constexpr double kSystemTabTitleBottom = 4;
// The number badge at the icon's top-trailing corner: its height (also its least width), the widest its text is
// measured, the room added to the text, how far it overlaps the icon, and its corner radius.
constexpr double kSystemBadgeHeight = 20;
constexpr double kSystemBadgeTextMaxWidth = 100;
constexpr double kSystemBadgePaddingX = 12;
constexpr double kSystemBadgeOverlapX = 8;
constexpr double kSystemBadgeRaise = 4;
constexpr double kSystemBadgeCornerRadius = 10;
// The red dot: its side and corner radius, its inset from the icon's top-trailing corner, and where it goes on a
// button without an icon (past the middle, from the top).
constexpr double kSystemDotSide = 6;
constexpr double kSystemDotCornerRadius = 3;
constexpr double kSystemDotIconInset = 2;
constexpr double kSystemDotFallbackOffsetX = 10;
constexpr double kSystemDotFallbackTop = 8;

// One tab's button. show() fills it and layoutSubviews() places its parts; it stores no item or
// selection, so the caller passes both each time.
class TabButton : public kit::Control {
public:
    TabButton() : m_icon(new kit::ImageView), m_title(new kit::Label), m_badge(new kit::Label) {
        m_icon->setContentMode(kit::ContentMode::ScaleAspectFit);
        m_title->setFont(kit::systemFont(10));
        m_title->setTextAlignment(kit::TextAlignment::Center);
        m_badge->setFont(kit::systemFont(13, kit::FontWeight::Bold));
        m_badge->setTextColor(GlobalPicker::textOnAccent());
        m_badge->setTextAlignment(kit::TextAlignment::Center);
        for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, m_badge}) {
            // Lets a press on the icon, title or badge through to the control itself, whose
            // TouchUpInside action selects the tab.
            v->setAttribute(Qt::WA_TransparentForMouseEvents);
            addSubview(v);
        }
    }

    void show(const kit::TabBarItem& item, bool selected) {
        // The colours are read once here and not bound to the theme, so a theme change reaches the
        // button only through another show().
        const QColor colour = selected ? GlobalPicker::themeAccentTabBar().current() : GlobalPicker::inactiveGrey();
        // A selected item without a picture of its own for that state keeps the normal one, and
        // only the tint marks it.
        const kit::Image& image = selected && !item.selectedImage.isNull() ? item.selectedImage : item.image;
        m_icon->setImage(image.withTintColor(colour));
        m_title->setText(item.title);
        m_title->setTextColor(colour);
        m_badge->setText(item.badgeValue);
        m_badge->setHidden(item.badgeValue.isEmpty());
        m_badge->setBackgroundColor(GlobalPicker::themeAccentTabBar().current());
        // The badge's width depends on its text, so new text needs a new layout.
        setNeedsLayout();
    }

    kit::ImageView* icon() const { return m_icon; }

protected:
    void layoutSubviews() override {
        const double height = std::min(kItemHeight, bounds().height());
        // In a button 94 wide and 49 high the icon spans 35 to 59 across and 5 to 29 down, and the
        // title runs from 31 to 47.
        const QRectF icon((bounds().width() - kIconSize) / 2, kSystemTabIconTop, kIconSize, kIconSize);
        m_icon->setFrame(icon);
        m_title->setFrame({0, icon.bottom() + kSystemTabTitleGap, bounds().width(), std::max(0.0, height - icon.bottom() - kSystemTabTitleBottom)});
        // The least width equals the height, so a short text gives a circle: text 8 wide gives 20,
        // text 30 wide gives 42. With the icon's right edge at 59, the badge starts at 51, and 1
        // from the top.
        const double width = std::max(kSystemBadgeHeight, m_badge->sizeThatFits({kSystemBadgeTextMaxWidth, kSystemBadgeHeight}).width() + kSystemBadgePaddingX);
        m_badge->setFrame({icon.right() - kSystemBadgeOverlapX, icon.top() - kSystemBadgeRaise, width, kSystemBadgeHeight});
        m_badge->setCornerRadius(kSystemBadgeCornerRadius);
    }

private:
    kit::ImageView* m_icon;
    kit::Label* m_title;
    kit::Label* m_badge;
};

} // namespace

// `tabs` must not be null: it is used at once here and again in each reload().
BVSystemTabBar::BVSystemTabBar(kit::TabBarController* tabs, QWidget* parent) : kit::View(parent), m_tabs(tabs) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    subscribeFor(this, tabs->itemsChanged(), [](BVSystemTabBar& bar) { bar.reload(); });
    kit::Theme::bind(this, QStringLiteral("systemTabBar"), [this](int) { reload(); });
}

BVSystemTabBar::~BVSystemTabBar() = default;

void BVSystemTabBar::reload() {
    // Buttons come and go only at the end of the list, so those that remain keep their index, tap
    // action and red dot. Going from 4 tabs to 3 deletes the last button together with its dot.
    const int n = static_cast<int>(m_tabs->viewControllers().size());
    while (m_buttons.size() > n) delete m_buttons.takeLast();
    while (m_buttons.size() < n) {
        auto* button = new TabButton;
        const int index = static_cast<int>(m_buttons.size());
        // The action keeps its own index and a guarded pointer, so a tap after the controller is
        // destroyed does nothing.
        QPointer<kit::TabBarController> tabs(m_tabs);
        button->addAction(kit::ControlEvent::TouchUpInside, [tabs, index] {
            if (tabs) tabs->selectTab(index);
        });
        addSubview(button);
        m_buttons.append(button);
    }
    // The cast holds because m_buttons is filled only in the loop above, with TabButton objects.
    for (int i = 0; i < n; ++i) static_cast<TabButton*>(m_buttons[i])->show(m_tabs->item(i), i == m_tabs->selectedIndex());
    setNeedsLayout();
}

QList<kit::View*> BVSystemTabBar::tabBarButtons(int index) const {
    // The buttons in the order of their place, so that a right-to-left bar answers the same tab.
    QList<kit::Control*> ordered = m_buttons;
    // With four tabs right to left, button 0 lies furthest right: sorting by x gives 3, 2, 1, 0
    // and the reversal restores 0, 1, 2, 3.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const kit::Control* a, const kit::Control* b) { return a->frame().x() < b->frame().x(); });
    if (layoutDirection() == Qt::RightToLeft) std::reverse(ordered.begin(), ordered.end());
    if (index < 0 || index >= ordered.size()) return {};
    return {ordered[index]};
}

// Tab 2's dot has tag 1001. Deleting a widget detaches it from its parent at once, which is what
// ends the loop; with deleteLater() the same dot would be found again and again.
void BVSystemTabBar::removeRedDot(int index) {
    for (kit::View* button : tabBarButtons(index))
        while (kit::View* dot = button->viewWithTag(index + redDotTagOffset)) delete dot;
}

void BVSystemTabBar::addRedDot(int index) {
    removeRedDot(index);
    const QList<kit::View*> buttons = tabBarButtons(index);
    if (buttons.isEmpty()) {
        BVConsole::print(QStringLiteral("⚠️ 未找到 index %1 的 TabBarButton").arg(index));
        return;
    }
    for (kit::View* button : buttons) {
        auto* dot = new kit::View;
        dot->setTag(index + redDotTagOffset);
        dot->setBackgroundColor(GlobalPicker::badgeRed());
        dot->setCornerRadius(kSystemDotCornerRadius);
        const QRectF icon = static_cast<TabButton*>(button)->icon()->frame();
        // An icon spanning 35 to 59 with its top at 5 puts the dot at 57, 7. If the icon's frame
        // is empty, a button 94 wide puts it at 57, 8. Later layout passes here leave the dot
        // where it is.
        const QPointF origin = icon.isValid() ? QPointF(icon.right() - kSystemDotIconInset, icon.top() + kSystemDotIconInset)
                                             : QPointF(button->bounds().width() / 2 + kSystemDotFallbackOffsetX, kSystemDotFallbackTop);
        dot->setFrame({origin, QSizeF(kSystemDotSide, kSystemDotSide)});
        button->addSubview(dot);
        // Qt keeps a child hidden when it is added to a parent that is already visible, so it is
        // shown explicitly.
        dot->show();
    }
}

void BVSystemTabBar::layoutSubviews() {
    const int n = static_cast<int>(m_buttons.size());
    if (n == 0) return;
    const double width = bounds().width() / n;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < n; ++i) {
        // A bar 376 wide with four tabs gives 94 each; right to left, button 0 takes slot 3 and
        // starts at 282.
        const int slot = rtl ? n - 1 - i : i;
        m_buttons[i]->setFrame({slot * width, 0, width, kItemHeight});
    }
}

#include "moc_BVSystemTabBar.cpp"
