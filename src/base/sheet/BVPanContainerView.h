#pragma once

#include "kit/View.h"

#include <QPointer>
#include <functional>

// The sheet itself: the presented screen's view with the sheet's corners, shadow and pan. It is
// as tall as the presentation container and slides down from its top edge at the sheet's Y.
class BVPanContainerView : public kit::View {
    Q_OBJECT
public:
    BVPanContainerView(kit::View* contentView, const QRectF& frame);

    kit::View* contentView() const { return m_contentView; }
    // Called whenever the sheet enters a window again.
    std::function<void()> onReturnedToWindow;

protected:
    bool event(QEvent* e) override;

private:
    QPointer<kit::View> m_contentView;
};
