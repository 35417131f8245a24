#pragma once

#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"

namespace rx {
template <class T> class Observable;
}

namespace kit {

// What a tab shows in the bar.
struct TabBarItem {
    QString title;
    Image image;
    Image selectedImage;
    QString badgeValue; // empty: no badge
};

class TabBarController;

class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual bool shouldSelect(TabBarController*, ViewController*) { return true; }
    virtual void didSelect(TabBarController*, ViewController*) {}
};

// Screens side by side, one shown at a time, chosen in a bar along the bottom. The bar is a view
// the app may replace with its own; a tap on it calls selectTab. The bar hides while the
// selected tab's navigation stack holds a controller that hides the bottom bar when pushed.
// A tab's screen, once made, stays in the view tree, hidden while another tab shows.
class TabBarController : public ViewController {
    Q_OBJECT
public:
    explicit TabBarController(QObject* parent = nullptr);
    ~TabBarController() override;

    // Controllers no longer among the tabs are deleted with deleteLater.
    void setViewControllers(std::vector<ViewController*> vcs);
    std::vector<ViewController*> viewControllers() const;
    int selectedIndex() const;
    void setSelectedIndex(int index); // from code: no delegate, no events
    ViewController* selectedViewController() const;
    // A tap on a tab: asks the delegate, selects, and reports it; a tap on the selected tab is a
    // re-tap (screens scroll to the top or refresh on it).
    void selectTab(int index);
    rx::Observable<int> didSelectIndex() const;
    rx::Observable<int> didReselectIndex() const;

    TabBarItem item(int index) const;
    void setItem(int index, const TabBarItem& item);
    void setBadgeValue(int index, const QString& badge);
    // Each change of tabs, items or selection, for the app's own bar to redraw.
    rx::Observable<int> itemsChanged() const;

    View* tabBar() const;
    // The app's own bar (owned from now on); placed along the bottom, `height` plus the bottom
    // safe area tall.
    void setTabBar(View* bar, double height = 49);
    double tabBarHeight() const; // with the bottom safe area
    bool isTabBarHidden() const;
    void updateTabBarVisibility();

    TabBarControllerDelegate* delegate() const;
    void setDelegate(TabBarControllerDelegate* d); // not owned

protected:
    void loadView() override;
    std::vector<ViewController*> appearanceChildren() const override;

private:
    struct Private;
    Private* d_func() const;
    friend class TabBarHostView;
    friend class DefaultTabBar;
    void itemsDidChange();
};

} // namespace kit
