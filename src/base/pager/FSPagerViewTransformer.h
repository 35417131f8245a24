#pragma once

#include "base/pager/FSPagerViewLayoutAttributes.h"

#include <QPointer>

class FSPagerView;

enum class FSPagerViewTransformerType {
    crossFade = 0,
    shrinkFade = 1,
    depthStack = 2,
    overlapScale = 3,
    linearScale = 4,
    coverRotate = 5,
    wheel = 6,
    invertedWheel = 7,
    cube = 8,
};

// What an effect needs to know of its carousel.
struct FSPagerEffectContext {
    ScrollDirection scrollDirection = ScrollDirection::horizontal;
    QSizeF itemSize{0, 0}; // as declared: zero when items follow the view size
    double interitemSpacing = 0;
};

// One of nine page effects: from each visible item's signed distance from the centre it sets the
// item's alpha, transform, centre and z order, and it suggests the spacing that suits the effect.
class FSPagerViewTransformer {
public:
    explicit FSPagerViewTransformer(FSPagerViewTransformerType type);
    ~FSPagerViewTransformer();

    FSPagerViewTransformerType type() const { return m_type; }
    FSPagerView* pagerView() const;
    void setPagerView(FSPagerView* pager);

    double minimumScale = 0.65;
    double minimumAlpha = 0.6;

    // Through the carousel the transformer belongs to; nothing without one.
    void applyEffect(FSPagerViewLayoutAttributes& attributes) const;
    double suggestedInteritemSpacing() const;

    // The same with the carousel's settings given.
    void applyEffect(FSPagerViewLayoutAttributes& attributes, const FSPagerEffectContext& context) const;
    double suggestedInteritemSpacing(const FSPagerEffectContext& context) const;

private:
    FSPagerViewTransformerType m_type;
    QPointer<FSPagerView> m_pagerView;
};
