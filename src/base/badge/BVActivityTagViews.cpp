/*
 * Draws two condition tags and a gradient value badge, each a view around kit labels that the
 * owner fills through accessors. The constructors create the labels and their constraints, every
 * layout pass renews the scaled fonts, and painting lays the shape down before the base class
 * draws. The tag with a count shares the plain tag's painting but swaps its centring constraints
 * for frames computed by hand. Right-to-left interfaces are mirrored explicitly, both in the
 * outline and in the label positions.
 */
#include "base/badge/BVActivityTagViews.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Design lengths of the activity tags, scaled to the screen width where used.
struct ActivityTagStyle {
    double fontSize = 12;            // the term, the count and the value
    double termLeading = 6;          // the goods tag's term from its leading edge
    double countGap = 2;             // between the goods tag's term and its count
    double valueSideInset = 5;       // the value view's title from either side
};
constexpr ActivityTagStyle kActivityTag{};

// Unscaled: the term's shift away from the arrow, the arrow's width, the corners of the tag's body and
// of the value view, and the value view's narrowest title.
constexpr double kTermArrowShift = 2;
constexpr double kTagArrowWidth = 5;
constexpr double kIndicatorTagCornerRadius = 5;
constexpr double kValueCornerRadius = 5;
constexpr double kValueTitleMinimumWidth = 20;

} // namespace

BVActivityIndicateView::BVActivityIndicateView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_termLabel = new kit::Label;
    m_termLabel->setTextColor(GlobalPicker::textOnAccent());
    m_termLabel->setTextAlignment(kit::TextAlignment::Center);
    m_termLabel->setFont(appFont(scaledToWidth(kActivityTag.fontSize)));
    addSubview(m_termLabel);
    // The arrow takes 5 at the trailing end, so the middle of the body lies 2.5 towards the
    // leading side of the tag's middle; a shift of 2 brings the term close to it. The sign is
    // chosen by hand for the interface direction, once, at construction.
    const double shift = isInterfaceRightToLeft() ? kTermArrowShift : -kTermArrowShift;
    m_termLabel->makeConstraints([shift](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.centerX().equalToSuperview().offset(shift);
    });
}

namespace {

// The tag of both condition views: the body leaves the arrow's width at the trailing end,
// which is half as tall as the tag. Nothing without a colour.
void drawIndicatorTag(QPainter& painter, const QRectF& r, const std::optional<QColor>& color) {
    if (!color || r.isEmpty()) return;
    const bool rtl = isInterfaceRightToLeft();
    QPainterPath body;
    // The body is placed from the origin while the arrow is measured from r.right(), so r has to
    // start at 0, 0. For a tag 60 wide the body covers 0 to 55, or 5 to 60 right to left.
    body.addRoundedRect(QRectF(rtl ? kTagArrowWidth : 0, 0, r.width() - kTagArrowWidth, r.height()), kIndicatorTagCornerRadius, kIndicatorTagCornerRadius);
    // A quarter of the height on each side of the middle: at a height of 20 the arrow's base runs
    // from 5 to 15 and its tip sits at 10.
    const double d = r.height() * 0.25;
    const double midY = r.center().y();
    QPainterPath arrow;
    if (rtl) {
        arrow.moveTo(kTagArrowWidth, midY - d);
        arrow.lineTo(0, midY);
        arrow.lineTo(kTagArrowWidth, midY + d);
    } else {
        arrow.moveTo(r.right() - kTagArrowWidth, midY - d);
        arrow.lineTo(r.right(), midY);
        arrow.lineTo(r.right() - kTagArrowWidth, midY + d);
    }
    arrow.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    // The two shapes meet along the arrow's base without overlapping, so a translucent colour is
    // not laid on twice.
    painter.fillPath(body, *color);
    painter.fillPath(arrow, *color);
}

} // namespace

void BVActivityIndicateView::draw(QPainter& painter, const QRectF& rect) {
    // The shape is built from the whole bounds and not from the rectangle to repaint, so a partial
    // repaint gives the same outline. `color` is a plain field read at each painting; a new value
    // shows with the next repaint.
    drawIndicatorTag(painter, bounds(), color);
    kit::View::draw(painter, rect);
}

// A width change rescales the term.
void BVActivityIndicateView::layoutSubviews() {
    m_termLabel->setFont(appFont(scaledToWidth(kActivityTag.fontSize)));
    kit::View::layoutSubviews();
}

BVActivityGoodsIndicateView::BVActivityGoodsIndicateView(QWidget* parent) : BVActivityIndicateView(parent) {
    // The base constructor centred the term by constraints. This class sets frames in
    // layoutSubviews(), and the constraints would compete with them.
    termLabel()->removeConstraints();
    m_countLabel = new kit::Label;
    // No font is given here; layoutSubviews() sets it before it measures the label.
    m_countLabel->setTextColor(GlobalPicker::highlightOrange());
    addSubview(m_countLabel);
}

void BVActivityGoodsIndicateView::layoutSubviews() {
    BVActivityIndicateView::layoutSubviews();
    kit::Label* term = termLabel();
    // Both fonts are set before the sizes are read below, because the intrinsic sizes depend on
    // them.
    term->setFont(appFont(scaledToWidth(kActivityTag.fontSize)));
    m_countLabel->setFont(appFont(scaledToWidth(kActivityTag.fontSize)));
    const QRectF b = bounds();
    const QSizeF termSize = term->intrinsicContentSize();
    const QSizeF countSize = m_countLabel->intrinsicContentSize();
    // At scale 1 a term 24 wide starts at 6 and the count at 6 + 24 + 2 = 32.
    const double termX = scaledToWidth(kActivityTag.termLeading), countX = termX + termSize.width() + scaledToWidth(kActivityTag.countGap);
    const bool rtl = isInterfaceRightToLeft();
    const auto place = [&](kit::Label* label, double x, const QSizeF& size) {
        // Positions are counted from the leading edge and mirrored here. In a tag 80 wide, right
        // to left, that term lands at 80 - 6 - 24 = 50 and a count 10 wide at 80 - 32 - 10 = 38,
        // which keeps the gap of 2.
        label->setFrame({rtl ? b.width() - x - size.width() : x, (b.height() - size.height()) / 2, size.width(), size.height()});
    };
    place(term, termX, termSize);
    place(m_countLabel, countX, countSize);
}

BVActivityValueView::BVActivityValueView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    // draw() fills a plain rectangle, so the rounded look rests on this radius together with the
    // clipping.
    setCornerRadius(kValueCornerRadius);
    setClipsToBounds(true);
    m_titleLabel = new kit::Label;
    m_titleLabel->setTextColor(GlobalPicker::textOnAccent());
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setFont(appFont(scaledToWidth(kActivityTag.fontSize)));
    addSubview(m_titleLabel);
    // Remembers the inset the constraints below are made with, so that layoutSubviews() can tell
    // when the scale has changed.
    m_sideInset = scaledToWidth(kActivityTag.valueSideInset);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        // The side insets carry an explicit high priority and the width floor does not: in a view
        // narrower than 5 + 20 + 5 = 30 at scale 1, the insets are the part marked to yield.
        make.leading().equalToSuperview().offset(scaledToWidth(kActivityTag.valueSideInset)).priority(kit::Priority::high);
        make.trailing().equalToSuperview().offset(-scaledToWidth(kActivityTag.valueSideInset)).priority(kit::Priority::high);
        make.width().greaterThanOrEqualTo(kValueTitleMinimumWidth);
    });
}

// A width change rescales the title and its insets.
void BVActivityValueView::layoutSubviews() {
    m_titleLabel->setFont(appFont(scaledToWidth(kActivityTag.fontSize)));
    const double inset = scaledToWidth(kActivityTag.valueSideInset);
    // Constraints are touched only when the inset has really changed, since updating them on every
    // pass could keep asking for another layout. An exact comparison is enough, as the same scale
    // yields the same product.
    if (inset != m_sideInset) {
        m_sideInset = inset;
        m_titleLabel->updateConstraints([inset](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(inset).priority(kit::Priority::high);
            make.trailing().equalToSuperview().offset(-inset).priority(kit::Priority::high);
        });
    }
    kit::View::layoutSubviews();
}

void BVActivityValueView::draw(QPainter& painter, const QRectF& rect) {
    const QRectF r = bounds();
    if (!r.isEmpty()) {
        QLinearGradient gradient(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        // Qt extends the first stop's colour back to the start, so the leftmost hundredth is plain
        // orange: 1 in a badge 100 wide. The gradient runs left to right in either interface
        // direction.
        gradient.setColorAt(0.01, GlobalPicker::highlightOrange());
        gradient.setColorAt(1.0, GlobalPicker::rewardGradientEnd());
        painter.fillRect(r, gradient);
    }
    kit::View::draw(painter, rect);
}

#include "moc_BVActivityTagViews.cpp"
