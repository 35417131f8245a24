#pragma once

#include "kit/View.h"
#include "kit/scroll/ScrollViewDelegate.h"

#include <functional>

namespace kit {

class ScrollView;

enum class RefreshState { Idle, Pulling, Refreshing, NoMoreData };

// The base of the pull-to-refresh header and the load-more footer: a strip that lives in a scroll
// view's content, follows its scrolling and runs a callback when it enters its refreshing state.
// Subclasses place themselves and decide the states from the offset.
class RefreshComponent : public View, protected ScrollViewDelegate {
    Q_OBJECT
public:
    ~RefreshComponent() override;

    // Joins the scroll view (as a subview that follows its scrolling); prepare() runs then, once.
    void attach(ScrollView* scrollView);
    ScrollView* scrollView() const { return m_scrollView; }

    RefreshState state() const { return m_state; }
    // Stores the state; subclasses add what each state shows and does.
    virtual void setState(RefreshState state);
    bool isRefreshing() const { return m_state == RefreshState::Refreshing; }
    void beginRefreshing();
    void endRefreshing();

    // Runs each time the control enters its refreshing state.
    void setRefreshingCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    // How far the header has been pulled out, 0 at rest, 1 at its full height.
    double pullingPercent() const { return m_pullingPercent; }

protected:
    explicit RefreshComponent(QWidget* parent = nullptr);
    virtual void prepare() {}
    // Called on every change of the scroll view's offset, with the new offset.
    virtual void scrollViewContentOffsetDidChange(QPointF offset) { (void)offset; }
    virtual void scrollViewPanEnded() {}
    virtual void scrollViewContentSizeDidChange() {}
    virtual void setPullingPercent(double percent) { m_pullingPercent = percent; }
    void executeRefreshingCallback();

    void scrollViewDidScroll(ScrollView*) override;
    void scrollViewWillEndDragging(ScrollView*, QPointF, QPointF*) override;
    void scrollViewDidChangeContentSize(ScrollView*) override { scrollViewContentSizeDidChange(); }

private:
    ScrollView* m_scrollView = nullptr;
    RefreshState m_state = RefreshState::Idle;
    double m_pullingPercent = 0;
    std::function<void()> m_callback;
};

} // namespace kit
