#include "base/collection/BVTagCollectionView.h"

#include "base/display/RightToLeft.h"
#include "kit/Touch.h"
#include "kit/layout/LeadingPlacer.h"

#include <QDebug>
#include <cmath>

BVTagCollectionView::BVTagCollectionView(QWidget* parent) : kit::View(parent) { setBackgroundColor(Qt::transparent); }

QList<QRectF> BVTagCollectionView::frames(double width) const {
    QList<QRectF> out;
    const int count = int(m_shown.size());
    double x = 0, y = 0, rowHeight = 0;
    for (int i = 0; i < count; ++i) {
        const QSizeF size = tagSize ? tagSize(i) : QSizeF();
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += rowHeight + verticalSpacing;
            rowHeight = 0;
        }
        out.append(QRectF(QPointF(x, y), size));
        x += size.width() + horizontalSpacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return out;
}

double BVTagCollectionView::contentHeight(double width) const {
    double bottom = 0;
    for (const QRectF& f : frames(width > 0 ? width : bounds().width())) bottom = std::max(bottom, f.bottom());
    return std::ceil(bottom);
}

void BVTagCollectionView::reloadData() {
    for (kit::View* old : m_shown)
        if (old && old->superview() == this) old->removeFromSuperview();
    m_shown = tags ? tags() : QList<kit::View*>();
    for (kit::View* tag : m_shown) addSubview(tag);
    setNeedsLayout();
}

void BVTagCollectionView::layoutSubviews() {
    const double width = bounds().width();
    const QList<QRectF> placed = frames(width);
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    for (int i = 0; i < placed.size() && i < m_shown.size(); ++i) place(m_shown.at(i), placed.at(i));
}

void BVTagCollectionView::touchesEnded(const kit::Touch& touch) {
    const QPointF point = touch.location(this);
    for (int i = 0; i < m_shown.size(); ++i)
        if (m_shown.at(i)->frame().contains(point)) {
            if (didSelectTag) didSelectTag(i);
            return;
        }
    kit::View::touchesEnded(touch);
}

BVPassThroughTagCollectionView::BVPassThroughTagCollectionView(QWidget* parent) : BVTagCollectionView(parent) {}

BVPassThroughTagCollectionView::~BVPassThroughTagCollectionView() { qInfo().noquote() << QStringLiteral("BVPassThroughTagCollectionView deinit"); }

bool BVPassThroughTagCollectionView::pointInside(QPointF point) const {
    if (!tagViewsProvider) return false;
    const QList<kit::View*> views = tagViewsProvider();
    if (views.isEmpty() || tappableIndices.isEmpty()) return false;
    for (int index : tappableIndices) {
        if (index < 0 || index >= views.size()) continue;
        kit::View* tag = views.at(index);
        if (!tag || tag->isHidden() || tag->alpha() < 0.01 || !tag->isUserInteractionEnabled()) continue;
        if (tag->bounds().contains(convertPoint(point, tag))) return true;
    }
    return false;
}

// The tag collection answers for its tappable tags itself, so that the tap reaches it.
kit::View* BVPassThroughTagCollectionView::hitTest(QPointF point) {
    if (isHidden() || !isUserInteractionEnabled() || alpha() < 0.01) return nullptr;
    return pointInside(point) ? this : nullptr;
}

#include "moc_BVTagCollectionView.cpp"
