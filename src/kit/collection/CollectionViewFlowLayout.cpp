/*
 * prepare() walks the sections once, asks the delegate or the layout's own settings for sizes and
 * spacings, and stores the rectangles of headers, items and footers in m_geometry. The query
 * methods answer from that stored geometry, so their results are current only after prepare() has
 * run. Pinned headers are the exception: their place depends on the scroll offset and is worked
 * out at each query. The setters store a value and invalidate the layout, while itemMeasured()
 * collects real cell sizes in m_measured, which the next prepare() prefers to its other sources.
 */
#include "kit/collection/CollectionViewFlowLayout.h"

#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// One run of items across the view, with indices first to first + count - 1 within the section.
// Lines are stored in scroll order, which the binary search in layoutAttributesForElements relies
// on.
struct Line {
    double start = 0, end = 0; // along the scroll axis
    int first = 0, count = 0;
};

struct SectionGeometry {
    double start = 0, end = 0;
    double bodyEnd = 0; // where the footer begins: a pinned header goes no further
    // A header or footer without length along the scroll axis stays a null rect, and the queries
    // read isEmpty() as its absence.
    QRectF header, footer;
    std::vector<QRectF> items;
    std::vector<Line> lines;
};

} // namespace

struct CollectionViewFlowLayout::Geometry {
    QSizeF content;
    std::vector<SectionGeometry> sections;
    // The view width that the sizes in m_measured belong to; -1 matches no real width, so the
    // first prepare() starts without measurements.
    double measuredWidth = -1;
    QSizeF preparedSize{-1, -1};  // the collection view's size at the last prepare
};

namespace {

// Flow coordinates: "along" is the scroll axis, "across" the direction a line runs in.
struct Axes {
    bool vertical;
    double along(QSizeF s) const { return vertical ? s.height() : s.width(); }
    double across(QSizeF s) const { return vertical ? s.width() : s.height(); }
    double alongOf(QPointF p) const { return vertical ? p.y() : p.x(); }
    // Vertical scrolling maps across to x and along to y, horizontal scrolling the reverse, so
    // prepare() needs its line breaking only once.
    QRectF rect(double acrossPos, double alongPos, double acrossLen, double alongLen) const {
        return vertical ? QRectF(acrossPos, alongPos, acrossLen, alongLen) : QRectF(alongPos, acrossPos, alongLen, acrossLen);
    }
    double alongStart(const Insets& i) const { return vertical ? i.top : i.left; }
    double alongEnd(const Insets& i) const { return vertical ? i.bottom : i.right; }
    double acrossStart(const Insets& i) const { return vertical ? i.left : i.top; }
    double acrossEnd(const Insets& i) const { return vertical ? i.right : i.bottom; }
    QRectF movedAlong(QRectF r, double alongPos) const {
        if (vertical) r.moveTop(alongPos);
        else r.moveLeft(alongPos);
        return r;
    }
};

// Pinned headers lie above the cells and the other supplementary views.
constexpr long long kPinnedHeaderZ = 1024;

// The header at `edge` while its section passes under it, never before its own place nor past
// the section's end.
QRectF pinnedHeader(const SectionGeometry& sec, const Axes& ax, double edge) {
    // With a header 40 long at 100 and a bodyEnd of 500, an edge of 50 gives 100, an edge of 300
    // gives 300, and an edge of 480 gives 460, where the header is being pushed out. The max comes
    // last so that the header's own place wins over both other limits.
    const double start = ax.alongOf(sec.header.topLeft());
    const double length = ax.along(sec.header.size());
    return ax.movedAlong(sec.header, std::max(start, std::min(edge, sec.bodyEnd - length)));
}

} // namespace

// The geometry exists from the start, so a query before the first prepare() finds no sections
// instead of a null pointer.
CollectionViewFlowLayout::CollectionViewFlowLayout() : m_geometry(std::make_unique<Geometry>()) {}
// Defined here because the unique_ptr can delete Geometry only where that type is complete.
CollectionViewFlowLayout::~CollectionViewFlowLayout() = default;

void CollectionViewFlowLayout::setScrollDirection(CollectionScrollDirection d) {
    m_direction = d;
    invalidateLayout();
}
void CollectionViewFlowLayout::setItemSize(QSizeF size) {
    m_itemSize = size;
    invalidateLayout();
}
void CollectionViewFlowLayout::setEstimatedItemSize(QSizeF size) {
    m_estimatedItemSize = size;
    // wantsMeasurement() refuses paths that are already in the map, so the old sizes must go for
    // cells to be measured again under the new estimate.
    m_measured.clear();
    invalidateLayout();
}
void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing) {
    m_lineSpacing = spacing;
    invalidateLayout();
}
void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) {
    m_interitemSpacing = spacing;
    invalidateLayout();
}
void CollectionViewFlowLayout::setSectionInset(const Insets& inset) {
    m_sectionInset = inset;
    invalidateLayout();
}
void CollectionViewFlowLayout::setHeaderReferenceSize(QSizeF size) {
    m_headerSize = size;
    invalidateLayout();
}
void CollectionViewFlowLayout::setFooterReferenceSize(QSizeF size) {
    m_footerSize = size;
    invalidateLayout();
}
void CollectionViewFlowLayout::setSectionHeadersPinToVisibleBounds(bool pin) {
    m_pinHeaders = pin;
    invalidateLayout();
}

double CollectionViewFlowLayout::visibleLeadingEdge() const {
    const CollectionView* cv = collectionView();
    if (!cv) return 0;
    const Insets in = cv->adjustedContentInset();
    const QPointF offset = cv->contentOffset();
    if (m_direction == CollectionScrollDirection::Vertical) return offset.y() + in.top;
    // A mirrored row begins at the right: its leading edge, mirrored as the collection view does.
    if (flipsHorizontallyInOppositeLayoutDirection() && cv->isRightToLeft()) {
        // With content 1000 wide, a frame of 300 and no insets, offset 700 shows the right end,
        // and 1000 - (700 + 300) gives 0, the start of the unmirrored layout. The max covers
        // content narrower than the view.
        const double width = std::max(cv->contentSize().width(), cv->frame().width() - in.horizontal());
        return width - (offset.x() + cv->frame().width() - in.right);
    }
    return offset.x() + in.left;
}

void CollectionViewFlowLayout::prepare() {
    // Read before the geometry is reset, since the reset puts this width back to -1.
    const double measuredWidth = m_geometry->measuredWidth;
    *m_geometry = Geometry{};
    CollectionView* cv = collectionView();
    if (!cv) return;
    // A delegate without the flow interface, or no delegate, gives null here, and the layout's own
    // values then apply throughout.
    auto* flow = dynamic_cast<CollectionViewDelegateFlowLayout*>(cv->collectionDelegate());
    const Axes ax{m_direction == CollectionScrollDirection::Vertical};
    const Insets content = cv->adjustedContentInset();
    const double viewAcross = ax.across(cv->frame().size()) - (ax.vertical ? content.horizontal() : content.vertical());
    // Cells measured at another width may ask for another size, so a changed width drops the
    // measurements; a changed height alone keeps them.
    if (cv->frame().width() != measuredWidth) m_measured.clear();
    m_geometry->measuredWidth = cv->frame().width();
    m_geometry->preparedSize = cv->frame().size();
    const bool estimating = !m_estimatedItemSize.isEmpty();

    double pos = 0;
    const int sections = cv->numberOfSections();
    m_geometry->sections.resize(size_t(sections));
    for (int s = 0; s < sections; ++s) {
        SectionGeometry& sec = m_geometry->sections[size_t(s)];
        const Insets inset = flow ? flow->insetForSection(cv, this, s).value_or(m_sectionInset) : m_sectionInset;
        const double lineSpacing = flow ? flow->minimumLineSpacing(cv, this, s).value_or(m_lineSpacing) : m_lineSpacing;
        const double spacing = flow ? flow->minimumInteritemSpacing(cv, this, s).value_or(m_interitemSpacing)
                                    : m_interitemSpacing;
        const QSizeF headerSize = flow ? flow->referenceSizeForHeader(cv, this, s).value_or(m_headerSize) : m_headerSize;
        const QSizeF footerSize = flow ? flow->referenceSizeForFooter(cv, this, s).value_or(m_footerSize) : m_footerSize;
        sec.start = pos;
        if (ax.along(headerSize) > 0) {
            sec.header = ax.rect(0, pos, viewAcross, ax.along(headerSize));
            pos += ax.along(headerSize);
        }
        pos += ax.alongStart(inset);
        const double available = viewAcross - ax.acrossStart(inset) - ax.acrossEnd(inset);
        const int n = cv->numberOfItems(s);
        std::vector<QSizeF> sizes(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const IndexPath p{s, i};
            // A measured size wins over the estimate, and the estimate over the delegate: while an
            // estimate is set, sizeForItem() is not asked.
            if (auto m = m_measured.find(p); m != m_measured.end()) sizes[size_t(i)] = m->second;
            else if (estimating) sizes[size_t(i)] = m_estimatedItemSize;
            else sizes[size_t(i)] = flow ? flow->sizeForItem(cv, this, p).value_or(m_itemSize) : m_itemSize;
        }
        sec.items.resize(size_t(n));
        int i = 0;
        bool firstLine = true;
        while (i < n) {
            Line line;
            line.first = i;
            double used = 0, lineAlong = 0;
            while (i < n) {
                const double w = ax.across(sizes[size_t(i)]);
                // The first item is taken whatever its size, so an item wider than the line gets a
                // line of its own and the outer loop still advances. The tiny tolerance keeps
                // rounding from breaking a line that fits exactly. With 330 available, items of
                // 100 and spacing 10, the widths used are 100, 210 and 320; a fourth item would
                // need 430 and starts the next line.
                if (line.count > 0 && used + spacing + w > available + 1e-9) break;
                used += (line.count > 0 ? spacing : 0) + w;
                lineAlong = std::max(lineAlong, ax.along(sizes[size_t(i)]));
                ++line.count;
                ++i;
            }
            // Line spacing goes between lines only, not before the first or after the last of a
            // section.
            if (!firstLine) pos += lineSpacing;
            firstLine = false;
            // Lines before the last spread their items over the whole line.
            double gap = spacing;
            // Items left over mean this is not the section's last line. In the example of three
            // items of 100 in 330, the gap grows from 10 to (330 - 300) / 2 = 15. A single item
            // keeps the leading edge, which also avoids dividing by zero.
            if (i < n && line.count > 1) {
                double sum = 0;
                for (int k = line.first; k < line.first + line.count; ++k) sum += ax.across(sizes[size_t(k)]);
                gap = (available - sum) / (line.count - 1);
            }
            double across = ax.acrossStart(inset);
            for (int k = line.first; k < line.first + line.count; ++k) {
                const QSizeF sz = sizes[size_t(k)];
                // Items smaller than the line are centred along the scroll axis: a 50 high item in
                // an 80 high row starts 15 below the row's top.
                sec.items[size_t(k)] = ax.rect(across, pos + (lineAlong - ax.along(sz)) / 2, ax.across(sz), ax.along(sz));
                across += ax.across(sz) + gap;
            }
            line.start = pos;
            line.end = pos + lineAlong;
            sec.lines.push_back(line);
            pos += lineAlong;
        }
        pos += ax.alongEnd(inset);
        // Taken after the trailing inset, so a pinned header may still cover that inset before the
        // section's end pushes it away.
        sec.bodyEnd = pos;
        if (ax.along(footerSize) > 0) {
            sec.footer = ax.rect(0, pos, viewAcross, ax.along(footerSize));
            pos += ax.along(footerSize);
        }
        sec.end = pos;
    }
    // The size across is the view's own space inside its insets, so an item wider than that does
    // not widen the content.
    m_geometry->content = ax.vertical ? QSizeF(viewAcross, pos) : QSizeF(pos, viewAcross);
}

QSizeF CollectionViewFlowLayout::collectionViewContentSize() const { return m_geometry->content; }

bool CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const QRectF& newBounds) const {
    const Axes ax{m_direction == CollectionScrollDirection::Vertical};
    // Only the size across the scrolling matters for line breaking, so plain scrolling does not
    // cause a new prepare(). Differences up to half a point are ignored.
    return std::abs(ax.across(newBounds.size()) - ax.across(m_geometry->preparedSize)) > 0.5;
}

std::vector<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElements(const QRectF& rect) const {
    std::vector<CollectionViewLayoutAttributes> out;
    const Axes ax{m_direction == CollectionScrollDirection::Vertical};
    const double lo = ax.alongOf(rect.topLeft()), hi = ax.alongOf(rect.bottomRight());
    const double edge = m_pinHeaders ? visibleLeadingEdge() : 0;
    for (int s = 0; s < int(m_geometry->sections.size()); ++s) {
        const SectionGeometry& sec = m_geometry->sections[size_t(s)];
        // A pinned header moves only within its own section, so skipping sections outside the rect
        // does not lose one that is still visible.
        if (sec.end < lo || sec.start > hi) continue;
        if (m_pinHeaders) {
            if (!sec.header.isEmpty()) {
                const QRectF header = pinnedHeader(sec, ax, edge);
                if (header.intersects(rect)) {
                    out.push_back(CollectionViewLayoutAttributes::forSupplementaryView(
                        CollectionView::elementKindSectionHeader, IndexPath{s, 0}, header));
                    // The header overlaps the cells it is pinned over, so it needs a zIndex above
                    // their default of 0.
                    out.back().zIndex = kPinnedHeaderZ;
                }
            }
        } else if (!sec.header.isEmpty() && sec.header.intersects(rect))
            out.push_back(CollectionViewLayoutAttributes::forSupplementaryView(CollectionView::elementKindSectionHeader,
                                                                               IndexPath{s, 0}, sec.header));
        // Finds the first line that does not end before the rect: for lines ending at 50, 110 and
        // 170 and lo = 120, that is the third. The loop then stops at the first line starting
        // beyond hi, and items are still tested one by one because they can be smaller than their
        // line.
        auto it = std::lower_bound(sec.lines.begin(), sec.lines.end(), lo,
                                   [](const Line& l, double v) { return l.end < v; });
        for (; it != sec.lines.end() && it->start <= hi; ++it)
            for (int k = it->first; k < it->first + it->count; ++k)
                if (sec.items[size_t(k)].intersects(rect))
                    out.push_back(CollectionViewLayoutAttributes::forCell(IndexPath{s, k}, sec.items[size_t(k)]));
        if (!sec.footer.isEmpty() && sec.footer.intersects(rect))
            out.push_back(CollectionViewLayoutAttributes::forSupplementaryView(CollectionView::elementKindSectionFooter,
                                                                               IndexPath{s, 0}, sec.footer));
    }
    return out;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForItem(IndexPath p) const {
    // Paths outside the prepared sections and items give nullopt, for instance when the data has
    // grown since the last prepare().
    if (p.section < 0 || p.section >= int(m_geometry->sections.size())) return std::nullopt;
    const auto& items = m_geometry->sections[size_t(p.section)].items;
    if (p.row < 0 || p.row >= int(items.size())) return std::nullopt;
    return CollectionViewLayoutAttributes::forCell(p, items[size_t(p.row)]);
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForSupplementaryView(const QString& kind, IndexPath p) const {
    if (p.section < 0 || p.section >= int(m_geometry->sections.size())) return std::nullopt;
    const auto& sec = m_geometry->sections[size_t(p.section)];
    const bool header = kind == CollectionView::elementKindSectionHeader;
    // An unknown kind gets a null rect and so ends as nullopt, just like a header or footer
    // without length.
    const QRectF r = header ? sec.header : kind == CollectionView::elementKindSectionFooter ? sec.footer : QRectF();
    if (r.isEmpty()) return std::nullopt;
    if (header && m_pinHeaders) {
        const Axes ax{m_direction == CollectionScrollDirection::Vertical};
        // Uses the same pinned place and zIndex as layoutAttributesForElements, so both queries
        // agree on where the header is.
        auto a = CollectionViewLayoutAttributes::forSupplementaryView(kind, p, pinnedHeader(sec, ax, visibleLeadingEdge()));
        a.zIndex = kPinnedHeaderZ;
        return a;
    }
    return CollectionViewLayoutAttributes::forSupplementaryView(kind, p, r);
}

bool CollectionViewFlowLayout::wantsMeasurement(IndexPath path) const {
    // True once per path until itemMeasured() records a size; a new width or a new estimate makes
    // it true again.
    return !m_estimatedItemSize.isEmpty() && !m_measured.contains(path);
}

QSizeF CollectionViewFlowLayout::measurementSize(IndexPath) const { return m_estimatedItemSize; }

bool CollectionViewFlowLayout::itemMeasured(IndexPath path, QSizeF size) {
    m_measured[path] = size;
    // A size equal to the estimate changes nothing in the geometry, so no new prepare() is
    // requested; the size is recorded all the same to stop further measuring.
    return size != m_estimatedItemSize;
}

} // namespace kit
