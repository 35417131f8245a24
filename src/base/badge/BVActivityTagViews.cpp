#include "base/badge/BVActivityTagViews.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

BVActivityIndicateView::BVActivityIndicateView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_termLabel = new kit::Label;
    m_termLabel->setTextColor(GlobalPicker::textOnAccent());
    m_termLabel->setTextAlignment(kit::TextAlignment::Center);
    m_termLabel->setFont(appFont(scaledToWidth(12)));
    addSubview(m_termLabel);
    const double shift = isInterfaceRightToLeft() ? 2 : -2;
    m_termLabel->makeConstraints([shift](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.centerX().equalToSuperview().offset(shift);
    });
}

namespace {

// The tag of both condition views: the body leaves 5 points at the trailing end for the arrow,
// which is half as tall as the tag. Nothing without a colour.
void drawIndicatorTag(QPainter& painter, const QRectF& r, const std::optional<QColor>& color) {
    if (!color || r.isEmpty()) return;
    const bool rtl = isInterfaceRightToLeft();
    QPainterPath body;
    body.addRoundedRect(QRectF(rtl ? 5 : 0, 0, r.width() - 5, r.height()), 5, 5);
    const double d = r.height() * 0.25;
    const double midY = r.center().y();
    QPainterPath arrow;
    if (rtl) {
        arrow.moveTo(5, midY - d);
        arrow.lineTo(0, midY);
        arrow.lineTo(5, midY + d);
    } else {
        arrow.moveTo(r.right() - 5, midY - d);
        arrow.lineTo(r.right(), midY);
        arrow.lineTo(r.right() - 5, midY + d);
    }
    arrow.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(body, *color);
    painter.fillPath(arrow, *color);
}

} // namespace

void BVActivityIndicateView::draw(QPainter& painter, const QRectF& rect) {
    drawIndicatorTag(painter, bounds(), color);
    kit::View::draw(painter, rect);
}

BVActivityGoodsIndicateView::BVActivityGoodsIndicateView(QWidget* parent) : BVActivityIndicateView(parent) {
    termLabel()->removeConstraints();
    m_countLabel = new kit::Label;
    m_countLabel->setTextColor(GlobalPicker::highlightOrange());
    addSubview(m_countLabel);
}

void BVActivityGoodsIndicateView::layoutSubviews() {
    BVActivityIndicateView::layoutSubviews();
    kit::Label* term = termLabel();
    term->setFont(appFont(scaledToWidth(12)));
    m_countLabel->setFont(appFont(scaledToWidth(12)));
    const QRectF b = bounds();
    const QSizeF termSize = term->intrinsicContentSize();
    const QSizeF countSize = m_countLabel->intrinsicContentSize();
    const double termX = scaledToWidth(6), countX = termX + termSize.width() + scaledToWidth(2);
    const bool rtl = isInterfaceRightToLeft();
    const auto place = [&](kit::Label* label, double x, const QSizeF& size) {
        label->setFrame({rtl ? b.width() - x - size.width() : x, (b.height() - size.height()) / 2, size.width(), size.height()});
    };
    place(term, termX, termSize);
    place(m_countLabel, countX, countSize);
}

BVActivityValueView::BVActivityValueView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    setCornerRadius(5);
    setClipsToBounds(true);
    m_titleLabel = new kit::Label;
    m_titleLabel->setTextColor(GlobalPicker::textOnAccent());
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setFont(appFont(scaledToWidth(12)));
    addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(5)).priority(kit::Priority::high);
        make.trailing().equalToSuperview().offset(-scaledToWidth(5)).priority(kit::Priority::high);
        make.width().greaterThanOrEqualTo(20);
    });
}

void BVActivityValueView::draw(QPainter& painter, const QRectF& rect) {
    const QRectF r = bounds();
    if (!r.isEmpty()) {
        QLinearGradient gradient(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        gradient.setColorAt(0.01, GlobalPicker::highlightOrange());
        gradient.setColorAt(1.0, GlobalPicker::rewardGradientEnd());
        painter.fillRect(r, gradient);
    }
    kit::View::draw(painter, rect);
}

#include "moc_BVActivityTagViews.cpp"
