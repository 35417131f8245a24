#pragma once

#include "kit/refresh/RefreshComponent.h"

#include <QString>
#include <array>

namespace kit {

class Label;

// The pull-to-refresh header: sits above the content, follows the pull, enters pulling once
// pulled past its height and refreshing when let go there; while refreshing it keeps itself in
// view by widening the top inset, and gives the inset back when refreshing ends. A state label
// shows the title set for each state; the last-updated label is there for subclasses to use.
class RefreshHeader : public RefreshComponent {
    Q_OBJECT
public:
    static constexpr double defaultHeight = 54;

    explicit RefreshHeader(QWidget* parent = nullptr);
    ~RefreshHeader() override;

    Label* stateLabel() const { return m_stateLabel; }
    Label* lastUpdatedTimeLabel() const { return m_lastUpdatedTimeLabel; }
    void setTitle(const QString& title, RefreshState state);
    QString title(RefreshState state) const { return m_titles[size_t(state)]; }

    void setState(RefreshState state) override;

protected:
    void prepare() override;
    void scrollViewContentOffsetDidChange(QPointF offset) override;
    void scrollViewPanEnded() override;
    void layoutSubviews() override;

private:
    void place();

    Label* m_stateLabel;
    Label* m_lastUpdatedTimeLabel;
    std::array<QString, 4> m_titles; // by state
    double m_insetTopBefore = 0; // the top inset before refreshing widened it
};

} // namespace kit
