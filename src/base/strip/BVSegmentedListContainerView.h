#pragma once

#include "kit/View.h"

#include <memory>

namespace kit {
class ScrollView;
}

// Pages the lists of a strip side by side, and tells the app while the user drags between them
// so that an enclosing page stops scrolling meanwhile.
class BVSegmentedListContainerView : public kit::View {
    Q_OBJECT
public:
    explicit BVSegmentedListContainerView(QWidget* parent = nullptr);
    ~BVSegmentedListContainerView() override;

    kit::ScrollView* scrollView() const { return m_scrollView; }
    // The lists, one page each, in order.
    void setLists(const std::vector<kit::View*>& lists);
    const std::vector<kit::View*>& lists() const { return m_lists; }
    void layoutSubviews() override;

private:
    struct Events;
    kit::ScrollView* m_scrollView;
    std::unique_ptr<Events> m_events;
    std::vector<kit::View*> m_lists;
};
