#pragma once

#include "kit/Geometry.h"
#include "kit/controller/ViewController.h"

#include <QPointer>
#include <QString>
#include <functional>

class BaseNavigationBar;

// The plain base of the app's screens: the page colour of the theme, the app's own navigation
// bar across the top showing the screen's title, a back arrow that pops the screen, an immediate
// relayout when the safe area changes, and one "screen_view" analytics event per appearance.
// A subclass calls the base viewDidLoad first and then adds its views.
class BaseViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BaseViewController(QObject* parent = nullptr);
    ~BaseViewController() override;

    // Made on first use, as wide as the screen and navigationBarTotalHeight() high.
    BaseNavigationBar* xNavBar();

    // What the analytics event reports as "screen_name": the screen's type name unless a screen
    // says otherwise. "screen_class" is always the type name.
    virtual QString screenName() const;
    QString screenClassName() const;

    // The bar's back arrow sends this: pops the screen when it is in a navigation stack, else
    // does nothing.
    virtual void backAction();

    // Asked before a back navigation the user starts (the bar's arrow, a swipe from the leading
    // edge); it goes ahead only on true. None installed: always.
    void setPopInterceptor(std::function<bool()> shouldPop);
    bool shouldPop() const;
    // Asked, after shouldPop, only before a swipe back: a screen whose own content takes sideways
    // drags (pages) lets the swipe begin where that content cannot move back. None: always.
    void setSwipeBackAllowed(std::function<bool()> allowed);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // The safe area changed (a rotation): lays the screen out now, without animation.
    virtual void viewSafeAreaInsetsDidChange();

    // The frame every base screen shares: background, bar pinned to the top, title binding and
    // back action. `beforeTitle` runs after the bar is placed (the error view goes there).
    void buildFrame(const std::function<void()>& beforeTitle = {});

private:
    QPointer<BaseNavigationBar> m_xNavBar;
    std::function<bool()> m_popInterceptor;
    std::function<bool()> m_swipeBackAllowed;
    kit::Insets m_lastSafeArea;
    bool m_safeAreaKnown = false;
};
