#pragma once

#include "kit/View.h"
#include "kit/app/Application.h"
#include "kit/controller/ViewController.h"
#include "kit/scroll/ScrollView.h"

#include <QPointer>
#include <memory>

class BVHomeHeaderView;
class BVHomeViewModel;
class BVPagingListView;
struct BVHomeServices;
namespace kit { class Button; class LottieView; class ScrollView; }

// The home tab's own bar: the logo, the activity centre's gift, messages and customer service.
class BVHomeNavigationBar : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeNavigationBar(QWidget* parent = nullptr);
    kit::Button* serviceButton() const { return m_service; }
    kit::Button* messageButton() const { return m_message; }
    kit::View* logo() const { return m_logo; }
    kit::Button* giftButton() const { return m_gift; }
    kit::LottieView* giftAnimation() const { return m_giftAnimation; }
    void layoutSubviews() override;

private:
    kit::View* m_content;
    kit::View* m_logo;
    kit::Button* m_service;
    kit::Button* m_message;
    kit::Button* m_gift;
    kit::LottieView* m_giftAnimation;
};

// The home tab: its bar over one page that scrolls the header (banners, announcements, buttons,
// hot instruments, adverts) away until the list titles reach the bar, where they stay; under them
// the economic calendar, news and flash lists, each made by its class name (an empty list while an
// area is missing). A pull reloads the header's lists. The first appearance starts the tab's popups.
class BVHomeViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVHomeViewController(QObject* parent = nullptr);
    // With the view model's services handed in (tests).
    explicit BVHomeViewController(const BVHomeServices& services, QObject* parent = nullptr);
    ~BVHomeViewController() override;

    BVHomeNavigationBar* navBar() const { return m_navBar; }
    BVHomeHeaderView* headerView() const { return m_header; }
    BVPagingListView* pagingView() const { return m_paging; }
    kit::ScrollView* mainScrollView() const { return m_scroll.data(); }
    BVHomeViewModel* viewModel() const { return m_viewModel.get(); }
    double headerHeight() const { return m_headerHeight; }
    bool isShowAdPopup() const { return m_isShowAdPopup; }
    // How far the header has scrolled away: the page's offset over the header's whole height.
    double scrollRatio() const;
    // Starts the pull-to-refresh (as a pull would).
    void beginRefresh();
    bool isRefreshing() const;
    // The look the screen asks for: none of its own until a theme change (see followedInterfaceStyle).
    kit::Appearance overrideUserInterfaceStyle() const { return m_interfaceStyle; }


protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void bindViewModel();
    void updateHeaderHeight(double height);
    void scrolled();
    void showListsInView();
    void applyTabStyle(bool backToTop);
    struct Events;
    std::unique_ptr<BVHomeViewModel> m_viewModel;
    std::unique_ptr<Events> m_events;
    BVHomeNavigationBar* m_navBar = nullptr;
    QPointer<kit::ScrollView> m_scroll;
    BVHomeHeaderView* m_header = nullptr;
    BVPagingListView* m_paging = nullptr;
    QPointer<kit::View> m_selectView;
    double m_headerHeight = 0;
    kit::Appearance m_interfaceStyle{}; // Unspecified
    bool m_isShowAdPopup = false;
    bool m_isCurrentPage = false;
    bool m_backToTop = false;
};
