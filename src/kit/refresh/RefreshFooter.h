#pragma once

#include "kit/refresh/RefreshComponent.h"

#include <QString>
#include <array>

namespace kit {

class Label;

// The load-more footer: sits below the content and enters refreshing by itself when the list is
// scrolled to its end (or, on content shorter than the view, pulled up and let go). While shown
// it widens the bottom inset by its height, so that it can be scrolled into view. A footer in its
// no-more-data state stays there until reset.
class RefreshFooter : public RefreshComponent {
    Q_OBJECT
public:
    static constexpr double defaultHeight = 44;

    explicit RefreshFooter(QWidget* parent = nullptr);
    ~RefreshFooter() override;

    Label* stateLabel() const { return m_stateLabel; }
    void setTitle(const QString& title, RefreshState state);
    QString title(RefreshState state) const { return m_titles[size_t(state)]; }

    void setState(RefreshState state) override;
    void endRefreshingWithNoMoreData() { setState(RefreshState::NoMoreData); }
    void resetNoMoreData() { setState(RefreshState::Idle); }
    // Height of the footer; changes the bottom inset it takes while shown.
    void setFooterHeight(double height);
    double footerHeight() const { return m_height; }
    // A hidden footer gives its inset back and never refreshes.
    void setVisible(bool visible) override;

protected:
    void prepare() override;
    void scrollViewContentOffsetDidChange(QPointF offset) override;
    void scrollViewPanEnded() override;
    void scrollViewContentSizeDidChange() override { place(); }
    void layoutSubviews() override;

private:
    void place();
    void takeInset(bool take);

    Label* m_stateLabel;
    std::array<QString, 4> m_titles; // by state
    double m_height = defaultHeight;
    double m_insetTaken = 0;
    double m_lastOffsetY = 0;
};

} // namespace kit
