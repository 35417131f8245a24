/*
 * Turns an item's signed distance from the visible centre, counted in pages, into opacity,
 * stacking order and a 2D or 3D transform. The layout must set that position before it asks for an
 * effect, and the transforms act about the item's centre on top of its scrolled place. Each effect
 * also suggests the spacing between items, and the same figure enters the page pitch used here, so
 * both have to agree with the spacing the layout was prepared with. Direction, item size and
 * spacing come in through the effect context; the forms without one take it from the attached
 * pager, and without a pager they change nothing or suggest 0.
 */
#include "base/pager/FSPagerViewTransformer.h"

#include "base/pager/FSPagerView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Type = FSPagerViewTransformerType;

// In a vertical carousel these types leave the attributes as the layout made them and suggest no
// spacing.
bool horizontalOnly(Type t) {
    return t == Type::overlapScale || t == Type::linearScale || t == Type::coverRotate || t == Type::wheel ||
           t == Type::invertedWheel;
}

// A 3D transform with the perspective the rotating effects look through.
QMatrix4x4 perspective() {
    // A point's w becomes 1 - 0.002 * z, so depth shrinks it: at z = -100 the division is by 1.2.
    QMatrix4x4 m;
    m(3, 2) = -0.002; // the m34 entry, row-vector convention: w picks up z
    return m;
}

} // namespace

FSPagerViewTransformer::FSPagerViewTransformer(Type type) : m_type(type) {
    if (type == Type::shrinkFade) minimumScale = 0.85;
    if (type == Type::depthStack) minimumScale = 0.5;
}

FSPagerViewTransformer::~FSPagerViewTransformer() = default;
FSPagerView* FSPagerViewTransformer::pagerView() const { return m_pagerView; }
void FSPagerViewTransformer::setPagerView(FSPagerView* pager) { m_pagerView = pager; }

void FSPagerViewTransformer::applyEffect(FSPagerViewLayoutAttributes& a) const {
    if (!m_pagerView) return;
    applyEffect(a, m_pagerView->effectContext());
}

double FSPagerViewTransformer::suggestedInteritemSpacing() const {
    return m_pagerView ? suggestedInteritemSpacing(m_pagerView->effectContext()) : 0;
}

double FSPagerViewTransformer::suggestedInteritemSpacing(const FSPagerEffectContext& c) const {
    const bool h = c.scrollDirection == ScrollDirection::horizontal;
    const double w = c.itemSize.width();
    switch (m_type) {
    case Type::crossFade:
    case Type::shrinkFade:
    case Type::depthStack: return c.interitemSpacing;
    // Negative spacing makes neighbours overlap: a width of 200 and a minimumScale of 0.5 give -60
    // here and -20 for linearScale.
    case Type::overlapScale: return h ? w * minimumScale * -0.6 : 0;
    case Type::linearScale: return h ? w * minimumScale * -0.2 : 0;
    case Type::coverRotate: return h ? w * -0.5555702330196022 : 0;
    case Type::wheel:
    case Type::invertedWheel: return h ? w * -0.15 : 0;
    case Type::cube: return 0;
    }
    return 0;
}

void FSPagerViewTransformer::applyEffect(FSPagerViewLayoutAttributes& a, const FSPagerEffectContext& c) const {
    const bool h = c.scrollDirection == ScrollDirection::horizontal;
    if (!h && horizontalOnly(m_type)) return;
    const double P = a.position;
    // The distance between neighbouring centres. A page at P already lies S * P from the middle,
    // so a shift of -S * P pins it there.
    const double S = (h ? a.size.width() : a.size.height()) + suggestedInteritemSpacing(c);
    const auto shift = [h](double v) { return h ? QTransform::fromTranslate(v, 0) : QTransform::fromTranslate(0, v); };

    switch (m_type) {
    case Type::crossFade:
        // Pages stay stacked in the middle and only their opacity changes: at P = 0.25 a page
        // shows at 0.75 while its neighbour at -0.75 shows at 0.25.
        a.transform = shift(-S * P);
        if (std::abs(P) < 1) {
            a.alpha = 1 - std::abs(P);
            a.zIndex = 1;
        } else {
            a.alpha = 0;
            a.zIndex = std::numeric_limits<long long>::min();
        }
        break;
    case Type::shrinkFade:
        if (P >= -1 && P <= 1) {
            // Shrinks with distance down to the floor: 0.9 at P = 0.1, and 0.85 from P = 0.15 on
            // with the constructor's value.
            const double k = std::max(minimumScale, 1 - std::abs(P));
            double tx = 0, ty = 0;
            if (h) {
                const double vm = a.size.height() * (1 - k) / 2, hm = S * (1 - k) / 2;
                tx = P < 0 ? hm - 2 * vm : 2 * vm - hm;
            } else {
                const double hm = a.size.width() * (1 - k) / 2, vm = S * (1 - k) / 2;
                ty = P < 0 ? vm - 2 * hm : 2 * hm - vm;
            }
            a.transform = QTransform(k, 0, 0, k, tx, ty);
            // Maps the scale range onto the opacity range, from minimumAlpha at the smallest scale
            // to 1 at full size. It divides by 1 - minimumScale, so that scale has to stay below
            // 1.
            a.alpha = minimumAlpha + (k - minimumScale) / (1 - minimumScale) * (1 - minimumAlpha);
        } else {
            a.alpha = 0;
            a.transform = QTransform();
        }
        break;
    case Type::depthStack:
        // A page on the leading side scrolls away untouched and on top. The following one waits
        // pinned behind it and grows: with a minimumScale of 0.5, P = 0.5 gives scale 0.75 and
        // opacity 0.5.
        if (P >= -1 && P <= 0) {
            a.alpha = 1;
            a.zIndex = 1;
            a.transform = QTransform();
        } else if (P > 0 && P < 1) {
            const double k = minimumScale + (1 - minimumScale) * (1 - std::abs(P));
            a.alpha = 1 - P;
            a.transform = h ? QTransform(k, 0, 0, k, -S * P, 0) : QTransform(k, 0, 0, k, 0, -S * P);
            a.zIndex = 0;
        } else {
            a.alpha = 0;
            a.zIndex = 0;
            a.transform = QTransform();
        }
        break;
    case Type::overlapScale:
    case Type::linearScale: {
        const double k = std::max(minimumScale, 1 - std::abs(P) * (1 - minimumScale));
        a.transform = QTransform::fromScale(k, k);
        a.alpha = minimumAlpha + (1 - std::abs(P)) * (1 - minimumAlpha);
        // The nearest page is drawn on top: 10 at the centre, 5 half a page away, negative beyond
        // one page.
        a.zIndex = (long long)std::trunc((1 - std::abs(P)) * 10);
        break;
    }
    case Type::coverRotate: {
        // Limits the turn to one page either side, so farther pages share the full tilt of 67.5
        // degrees.
        const double q = P < -1 ? 1 : (P >= 1 ? -1 : -P);
        const double angle = std::sin(q * M_PI / 2) * M_PI / 4 * 1.5;
        QMatrix4x4 m = perspective();
        m.rotate(float(qRadiansToDegrees(angle)), 0, 1, 0);
        // Called after the rotation, so it acts on the points first: the page is pushed back along
        // its own normal and then turned.
        m.translate(0, 0, float(-S * 0.5 * std::abs(q)));
        a.transform3D = m;
        // The layout ignores transform3D unless this flag is set.
        a.hasTransform3D = true;
        a.zIndex = 100 - (long long)std::trunc(std::abs(q));
        break;
    }
    case Type::wheel:
    case Type::invertedWheel:
        if (std::abs(P) <= 5) {
            const bool inverted = m_type == Type::invertedWheel;
            // Fourteen pitches make up the circumference, so one page is a turn of pi / 7. The -P
            // * S shift below cancels the scrolled distance, leaving the rotation alone to carry
            // the page along the circle.
            const double R = S * 14 / (2 * M_PI);
            const double t = inverted ? -R : R;
            const double angle = (inverted ? -P : P) * M_PI / 7;
            // Acting on the item's points: lift by t, rotate, then put back and slide along.
            QTransform m;
            m.translate(-P * S, t);
            m.rotateRadians(angle);
            m.translate(0, -t);
            a.transform = m;
            a.zIndex = (long long)std::trunc(4 - std::abs(P) * 10);
        } else {
            a.transform = QTransform();
            a.zIndex = 0;
        }
        a.alpha = std::abs(P) < 0.5 ? 1 : minimumAlpha;
        break;
    case Type::cube:
        // NaN fails both comparisons of the next test and would otherwise reach the rotation.
        if (!std::isfinite(P)) {
            a.alpha = 0;
            a.zIndex = 0;
        } else if (P <= -1 || P >= 1) {
            a.alpha = 0;
        } else {
            a.alpha = 1;
            a.zIndex = (long long)std::trunc((1 - P) * 10);
            const double dir = P < 0 ? 1 : -1;
            const double r = h ? a.size.width() : a.size.height();
            const double theta = h ? P * M_PI / 2 : -P * M_PI / 2;
            // Moves the centre onto the edge facing the middle and, below, shifts the points back
            // by the same half side, so the page swings about that edge. At width 200 and P = -0.5
            // the centre moves by +100, the points by -100, and the turn is -45 degrees.
            a.center += h ? QPointF(dir * r * 0.5, 0) : QPointF(0, dir * r * 0.5);
            QMatrix4x4 m = perspective();
            if (h) {
                m.rotate(float(qRadiansToDegrees(theta)), 0, 1, 0);
                m.translate(float(-dir * r * 0.5), 0, 0);
            } else {
                m.rotate(float(qRadiansToDegrees(theta)), 1, 0, 0);
                m.translate(0, float(-dir * r * 0.5), 0);
            }
            a.transform3D = m;
            a.hasTransform3D = true;
        }
        break;
    }
}
