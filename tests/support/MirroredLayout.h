#pragma once

#include "foundation/BVLanguageManager.h"
#include "kit/View.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace bvtest {

// A hand-laid view made afresh for each language, and the view whose children it places (a cell's
// content view, or the view itself).
struct LaidOutView {
    std::unique_ptr<kit::View> view;
    kit::View* container = nullptr;
};

// A view that places its own children.
template <class T>
LaidOutView laidOut(T* view) {
    return {std::unique_ptr<kit::View>(view), view};
}

// One hand-laid view to check: how it is made, and how large it is laid out.
struct MirrorCase {
    const char* name;
    std::function<LaidOutView()> make;
    QSizeF size;
};

// Lays each case's view out in English and in Arabic, and checks that each child of its container
// takes the mirrored place within the container's width. A child whose size differs between the
// two (a caption looked up in each language) is left out; at least `compared` children of each
// view must be checked, so that a layout that hides everything cannot pass.
inline void expectMirroredInRightToLeft(const MirrorCase& c, int compared = 2) {
    SCOPED_TRACE(c.name);
    std::vector<QRectF> frames[2];
    double width = 0;
    int run = 0;
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        LaidOutView laid = c.make();
        laid.view->setFrame({QPointF(), c.size});
        laid.view->layoutIfNeeded();
        if (laid.container != laid.view.get()) laid.container->layoutIfNeeded();
        width = laid.container->bounds().width();
        for (kit::View* child : laid.container->subviews()) frames[run].push_back(child->frame());
        ++run;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    ASSERT_EQ(frames[0].size(), frames[1].size());
    int checked = 0;
    for (size_t i = 0; i < frames[0].size(); ++i) {
        const QRectF ltr = frames[0][i], rtl = frames[1][i];
        if (ltr.isEmpty() || std::abs(ltr.width() - rtl.width()) > 0.01 || std::abs(ltr.height() - rtl.height()) > 0.01) continue;
        ++checked;
        EXPECT_NEAR(width - rtl.right(), ltr.left(), 0.01) << "child " << i;
        EXPECT_NEAR(rtl.top(), ltr.top(), 0.01) << "child " << i;
    }
    EXPECT_GE(checked, compared);
}

inline void expectMirroredInRightToLeft(const std::vector<MirrorCase>& cases) {
    for (const MirrorCase& c : cases) expectMirroredInRightToLeft(c);
}

} // namespace bvtest
