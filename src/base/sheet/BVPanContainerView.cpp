#include "base/sheet/BVPanContainerView.h"

#include "kit/controller/Window.h"

#include <QEvent>

BVPanContainerView::BVPanContainerView(kit::View* contentView, const QRectF& frame) : m_contentView(contentView) {
    setObjectName(QStringLiteral("panContainer"));
    setFrame(frame);
    if (contentView) addSubview(contentView);
}

bool BVPanContainerView::event(QEvent* e) {
    const bool handled = kit::View::event(e);
    if (e->type() == QEvent::ParentChange && onReturnedToWindow && qobject_cast<kit::Window*>(rootView()))
        onReturnedToWindow();
    return handled;
}

#include "moc_BVPanContainerView.cpp"
