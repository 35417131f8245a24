/*
 * Paints a rounded gradient tile behind a centred title. The constructor builds the title and
 * scales it once; later layout passes redo the scaling only when the screen width has changed. The
 * enabled state affects nothing but the colours, which are picked afresh at each paint, and the
 * four public radii are read at the same moment.
 */
#include "base/money/BVDepositPanelValueView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Design lengths of the deposit panel's value, scaled to the screen width where used.
struct DepositPanelValueStyle {
    double titleFontSize = Design::bodyFont;
    double titleSideInset = 5;
};
constexpr DepositPanelValueStyle kDepositPanelValue{};

} // namespace

BVDepositPanelValueView::BVDepositPanelValueView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_title = new kit::Label;
    m_title->setTextColor(GlobalPicker::textOnAccent());
    m_title->setTextAlignment(kit::TextAlignment::Center);
    addSubview(m_title);
    applyScaledLengths();
}

// The title's font and insets at the screen's width; again when the width changes.
void BVDepositPanelValueView::applyScaledLengths() {
    // Remembers the width these lengths were taken at, which layoutSubviews compares with the
    // current one.
    m_scaledWidth = screenWidth();
    m_title->setFont(appFont(scaledToWidth(kDepositPanelValue.titleFontSize), kit::FontWeight::Medium));
    // Remade rather than made, because this runs again after a width change and the old insets
    // have to go.
    m_title->remakeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(kDepositPanelValue.titleSideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDepositPanelValue.titleSideInset));
    });
}

void BVDepositPanelValueView::layoutSubviews() {
    // Rescaling comes before the base class's pass, so that pass already works with the new font
    // and insets.
    if (m_scaledWidth != screenWidth()) applyScaledLengths();
    kit::View::layoutSubviews();
}

void BVDepositPanelValueView::setEnable(bool on) {
    m_enable = on;
    // The colours are chosen in draw, so a change of state shows only after a repaint.
    update();
}

void BVDepositPanelValueView::draw(QPainter& painter, const QRectF& rect) {
    const QRectF r = bounds();
    if (r.isEmpty()) return;
    QPainterPath path;
    // The outline runs clockwise from the end of the top-left corner, each corner being a
    // quadratic curve with the rectangle's own corner as control point. On a 100 by 40 tile with
    // the default radii it goes from (10, 0) to (96, 0), curves to (100, 4), drops to (100, 30)
    // and curves to (90, 40), then returns the same way along the bottom and left.
    path.moveTo(r.left() + topLeftRadius, r.top());
    path.lineTo(r.right() - topRightRadius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + topRightRadius));
    path.lineTo(r.right(), r.bottom() - bottomRightRadius);
    path.quadTo(r.bottomRight(), QPointF(r.right() - bottomRightRadius, r.bottom()));
    path.lineTo(r.left() + bottomLeftRadius, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - bottomLeftRadius));
    path.lineTo(r.left(), r.top() + topLeftRadius);
    path.quadTo(r.topLeft(), QPointF(r.left() + topLeftRadius, r.top()));
    QLinearGradient gradient(r.topLeft(), r.topRight());
    // When disabled, both stops have the same colour, so the gradient comes out as a flat fill.
    gradient.setColorAt(0.01, m_enable ? GlobalPicker::highlightOrange() : GlobalPicker::disabledGradient());
    gradient.setColorAt(1.0, m_enable ? GlobalPicker::rewardGradientEnd() : GlobalPicker::disabledGradient());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, gradient);
    kit::View::draw(painter, rect);
}

#include "moc_BVDepositPanelValueView.cpp"
