/*
 * Slides a content view in and out over a dimmed backdrop by moving frames. Both show() and hide()
 * go through applyOpen(), which sets the state, the dimming and the layout together, inside an
 * animation block when asked. Subclasses put their views in contentView() and react through the
 * protected hooks.
 */
#include "base/recordfilter/BVRecordFilterState.h"

#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/theme/Theme.h"

#include <QPointer>

namespace {
// The content's bottom corners' radius.
constexpr double kFilterPanelCornerRadius = 12;
} // namespace

BVRecordFilterState::BVRecordFilterState(const QString& name, double contentHeight, QWidget* parent)
    : kit::View(parent), m_name(name), m_contentHeight(contentHeight) {
    setHidden(true);
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
    m_disView = new kit::View;
    m_disView->setBackgroundColor(Qt::transparent);
    m_contentView = new kit::View;
    m_contentView->setCornerRadius(kFilterPanelCornerRadius);
    m_contentView->setMaskedCorners(kit::BottomLeftCorner | kit::BottomRightCorner);
    m_contentView->setClipsToBounds(true);
    kit::themeBackgroundColor(m_contentView, GlobalPicker::themeBackgroundPage());
    addSubview(m_disView);
    addSubview(m_contentView);
    auto* tap = new kit::TapGestureRecognizer;
    QPointer<BVRecordFilterState> weak(this);
    tap->addAction([weak](kit::GestureRecognizer* recognizer) {
        if (weak && recognizer->state() == kit::GestureRecognizer::State::Ended) weak->backdropTapped();
    });
    m_disView->addGestureRecognizer(tap);
}

void BVRecordFilterState::setContentHeight(double height) {
    m_contentHeight = height;
    setNeedsLayout();
}

void BVRecordFilterState::setHiddenOffset(double offset) {
    m_hiddenOffset = offset;
    setNeedsLayout();
}

void BVRecordFilterState::layoutSubviews() {
    const double width = bounds().width();
    // A closed panel with 274 of content puts it at -274, so its bottom edge meets the panel's top
    // and clipping hides it; open, it starts at 0. A hidden offset, when set, replaces the 274.
    const double top = m_open ? 0 : -m_hiddenOffset.value_or(m_contentHeight);
    m_contentView->setFrame({0, top, width, m_contentHeight});
    // The tap area fills the room below the content: in a panel 600 high with 274 of content it is
    // 326 high when open. Content taller than the panel leaves it 0.
    m_disView->setFrame({0, top + m_contentHeight, width, std::max(0.0, bounds().height() - top - m_contentHeight)});
}

void BVRecordFilterState::applyOpen(bool open) {
    m_open = open;
    setBackgroundColor(open ? GlobalPicker::backdropDim() : QColor(Qt::transparent));
    // Called directly, not just marked as needed, so that the frames change inside the caller's
    // animation block.
    layoutSubviews();
}

void BVRecordFilterState::show(bool animated) {
    setHidden(false);
    willShow();  // visible now, so that a field in it can take the focus
    if (!animated) {
        applyOpen(true);
        return;
    }
    kit::animate(0.3, [this] { applyOpen(true); });
}

void BVRecordFilterState::hide(bool animated) {
    // Hiding a hidden panel does nothing, so its hooks don't run again.
    if (isHidden()) return;
    if (!animated) {
        applyOpen(false);
        setHidden(true);
        hideBegan();
        didHide();
        return;
    }
    QPointer<BVRecordFilterState> weak(this);
    kit::animate(0.3, [this] { applyOpen(false); }, [weak](bool) {
        if (!weak) return;
        weak->setHidden(true);
        weak->didHide();
    });
    if (weak) hideBegan();
}

#include "moc_BVRecordFilterState.cpp"
