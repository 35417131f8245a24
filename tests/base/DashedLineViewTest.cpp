// The dashed separator: where its line runs, its dash pattern and when a new colour shows.
#include "base/graphic/DashedLineView.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/theme/Theme.h"

#include <gtest/gtest.h>

namespace {

TEST(DashedLineView, RunsThroughTheMiddleInItsDirection) {
    DashedLineView line;
    line.setFrame({0, 0, 100, 4});
    line.layoutSubviews();
    EXPECT_EQ(line.path().elementCount(), 2);
    EXPECT_EQ(QPointF(line.path().elementAt(0)), QPointF(0, 2));
    EXPECT_EQ(QPointF(line.path().elementAt(1)), QPointF(100, 2));
    EXPECT_EQ(line.lineDashPattern(), (std::vector<double>{6, 3}));
    EXPECT_EQ(line.lineCap(), kit::LineCap::Butt);

    line.isHorizontal = false;
    line.setFrame({0, 0, 6, 30});
    line.layoutSubviews();
    EXPECT_EQ(QPointF(line.path().elementAt(0)), QPointF(3, 0));
    EXPECT_EQ(QPointF(line.path().elementAt(1)), QPointF(3, 30));

    line.isHorizontal = true;
    line.setFrame({0, 0, 0, 1});
    line.layoutSubviews();
    EXPECT_TRUE(line.path().isEmpty());
}

TEST(DashedLineView, ANewColourShowsAtTheNextLayout) {
    DashedLineView line;
    line.setFrame({0, 0, 50, 1});
    line.layoutSubviews();
    EXPECT_EQ(line.strokeColor(), GlobalPicker::themeFillFaint().current());
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(1 - theme);
    EXPECT_EQ(line.strokeColor(), GlobalPicker::themeFillFaint().at(1 - theme));
    kit::Theme::setIndex(theme);
    line.lineColor = QColor(Qt::red);
    line.dashLength = 2;
    EXPECT_NE(line.strokeColor(), QColor(Qt::red));
    line.layoutSubviews();
    EXPECT_EQ(line.strokeColor(), QColor(Qt::red));
    EXPECT_EQ(line.lineDashPattern(), (std::vector<double>{2, 3}));
    // Its own colour stays through a theme switch.
    kit::Theme::setIndex(1 - theme);
    EXPECT_EQ(line.strokeColor(), QColor(Qt::red));
    kit::Theme::setIndex(theme);
}

} // namespace
