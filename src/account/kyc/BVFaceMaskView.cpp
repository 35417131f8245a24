#include "account/kyc/BVFaceMaskView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPainter>
#include <QPainterPath>

BVFaceMaskView::BVFaceMaskView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_hint = new kit::Label(sys::localized(QStringLiteral("请将脸部居中，保持正对屏幕")));
    m_hint->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    m_hint->setTextAlignment(kit::TextAlignment::Center);
    m_hint->setNumberOfLines(0);
    kit::themeTextColor(m_hint, GlobalPicker::themeTextPrimary());
    addSubview(m_hint);
    kit::Theme::bind(this, QStringLiteral("maskColour"), [this](int) { update(); });
}

BVFaceMaskView::~BVFaceMaskView() = default;

double BVFaceMaskView::holeRadius() const { return scaledToWidth(isIPad() ? 220 : 120); }
double BVFaceMaskView::topOffset() const { return scaledToWidth(60); }

QRectF BVFaceMaskView::holeRect() const {
    const double r = holeRadius();
    return {bounds().center().x() - r, topOffset(), 2 * r, 2 * r};
}

void BVFaceMaskView::draw(QPainter& painter, const QRectF& rect) {
    QPainterPath cover;
    cover.addRect(rect);
    QPainterPath hole;
    hole.addEllipse(holeRect());
    painter.fillPath(cover.subtracted(hole), GlobalPicker::themeBackgroundPage().at(kit::Theme::index()));
}

void BVFaceMaskView::layoutSubviews() {
    const double width = bounds().width();
    const double top = scaledToWidth(isIPad() ? 560 : 360);
    const double inner = std::max(0.0, width - 2 * scaledToWidth(30));
    m_hint->setFrame({scaledToWidth(30), top, inner, m_hint->sizeThatFits({inner, 400}).height()});
}

#include "moc_BVFaceMaskView.cpp"
