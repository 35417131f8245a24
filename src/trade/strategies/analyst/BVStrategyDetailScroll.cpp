/*
 * Nests a content view in a scroll view and pins only the scroll. layout() then sizes the content
 * by hand, width first, then height from where the stack ends.
 */
#include "trade/strategies/analyst/BVStrategyDetailScroll.h"

#include "base/display/ScreenMetrics.h"
#include "kit/View.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"

BVStrategyDetailScroll::BVStrategyDetailScroll(kit::View* screenView) : scroll(new kit::ScrollView), content(new kit::View) {
    content->setBackgroundColor(Qt::transparent);
    scroll->addSubview(content);
    screenView->addSubview(scroll);
    scroll->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
}

void BVStrategyDetailScroll::layout() {
    const double width = scroll->bounds().width();
    // Nothing can be fitted until the scroll has a width.
    if (width <= 0) return;
    QRectF frame = content->frame();
    if (frame.width() != width) {
        frame.setWidth(width);
        if (frame.height() <= 0) frame.setHeight(scroll->bounds().height());
        content->setFrame(frame);
    }
    content->layoutIfNeeded();
    // Read after the layout at the new width, since wrapped text moves the stack's end. Without a
    // `last` the height is 0.
    const double height = last ? last->frame().bottom() : 0;
    if (frame.height() != height) {
        content->setFrame({0, 0, width, height});
        content->layoutIfNeeded();
    }
    scroll->setContentSize({width, height});
}
