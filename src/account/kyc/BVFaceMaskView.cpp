/*
 * Paints the page colour around a round hole and places the hint under it. holeRect is the one
 * source of the hole's position, built from holeRadius and topOffset, while layoutSubviews places
 * the hint from separate design lengths. Both follow the screen width, so hole and hint scale
 * together.
 */
#include "account/kyc/BVFaceMaskView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Design lengths of the face mask, scaled to the screen width where used.
struct FaceMaskStyle {
    double holeRadius = 120;
    double holeRadiusTablet = 220;
    double holeTop = 60;
    // Not derived from the hole, so change them together: the phone's hole ends at 60 + 240 = 300
    // and the tablet's at 60 + 440 = 500, which leaves 60 above the hint on both.
    double hintTop = 360;            // the hint's top, under the hole
    double hintTopTablet = 560;
    double hintInset = 30;           // the hint from the view's sides
    double hintFont = Design::subtitleFont;
};
constexpr FaceMaskStyle kFaceMask;

// Unscaled: the height the hint may take when it measures its lines.
constexpr double kFaceHintFitHeight = 400;

} // namespace

BVFaceMaskView::BVFaceMaskView(QWidget* parent) : kit::View(parent) {
    // A filled background would show through the hole and hide the camera picture.
    setBackgroundColor(Qt::transparent);
    m_hint = new kit::Label(sys::localized(QStringLiteral("请将脸部居中，保持正对屏幕")));
    m_hint->setFont(appFont(scaledToWidth(kFaceMask.hintFont), kit::FontWeight::Medium));
    m_hint->setTextAlignment(kit::TextAlignment::Center);
    m_hint->setNumberOfLines(0);
    kit::themeTextColor(m_hint, GlobalPicker::themeTextPrimary());
    addSubview(m_hint);
    // The cover is painted by hand, so a theme change needs a repaint to pick up the new colour.
    kit::Theme::bind(this, QStringLiteral("maskColour"), [this](int) { update(); });
}

BVFaceMaskView::~BVFaceMaskView() = default;

double BVFaceMaskView::holeRadius() const { return scaledToWidth(isIPad() ? kFaceMask.holeRadiusTablet : kFaceMask.holeRadius); }
double BVFaceMaskView::topOffset() const { return scaledToWidth(kFaceMask.holeTop); }

QRectF BVFaceMaskView::holeRect() const {
    const double r = holeRadius();
    // With a scale of 1 and a centre x of 200, a phone's hole starts at x 80, y 60 and is 240 wide
    // and high.
    return {bounds().center().x() - r, topOffset(), 2 * r, 2 * r};
}

void BVFaceMaskView::draw(QPainter& painter, const QRectF& rect) {
    QPainterPath cover;
    // The cover takes the rectangle being painted, but the hole comes from the view's bounds, so
    // it stays in place whatever part is drawn.
    cover.addRect(rect);
    QPainterPath hole;
    hole.addEllipse(holeRect());
    painter.fillPath(cover.subtracted(hole), GlobalPicker::themeBackgroundPage().at(kit::Theme::index()));
}

void BVFaceMaskView::layoutSubviews() {
    const double width = bounds().width();
    const double top = scaledToWidth(isIPad() ? kFaceMask.hintTopTablet : kFaceMask.hintTop);
    // Clamped at 0, since a view narrower than the two insets, as before its first layout, would
    // give a negative width.
    const double inner = std::max(0.0, width - 2 * scaledToWidth(kFaceMask.hintInset));
    m_hint->setFrame({scaledToWidth(kFaceMask.hintInset), top, inner, m_hint->sizeThatFits({inner, kFaceHintFitHeight}).height()});
}

#include "moc_BVFaceMaskView.cpp"
