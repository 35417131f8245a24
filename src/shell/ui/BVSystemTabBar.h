#pragma once

#include "kit/View.h"

#include <QList>

namespace kit {
class Control;
class TabBarController;
} // namespace kit

// The flat tab bar along the bottom (tablets, phones without a home indicator): one button per
// tab with the tab's image and title, the selected one in the accent colour, the badge of the
// tab's item, and the red dot that the tab bar controller places on a button.
class BVSystemTabBar : public kit::View {
    Q_OBJECT
public:
    explicit BVSystemTabBar(kit::TabBarController* tabs, QWidget* parent = nullptr);
    ~BVSystemTabBar() override;

    // Rebuilds the buttons from the controller's items and selection.
    void reload();
    // The buttons of the tab, in the order of their place on the bar (at most one here).
    QList<kit::View*> tabBarButtons(int index) const;
    // The 6-point red dot on the tab's button, tagged with the index plus 999; adding it again
    // replaces it. A tab without a button writes one console line.
    void addRedDot(int index);
    void removeRedDot(int index);

    static constexpr int redDotTagOffset = 999;

protected:
    void layoutSubviews() override;

private:
    kit::TabBarController* m_tabs;
    QList<kit::Control*> m_buttons;
};
