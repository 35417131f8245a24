#include "trade/instrument/BVTradeDetailNavCodeView.h"

#include "base/ScreenMetrics.h"
#include "kit/Label.h"

#include <gtest/gtest.h>

TEST(NavCodeView, PlaceholdersUntilTheOwnerSetsTexts) {
    BVTradeDetailNavCodeView page;
    EXPECT_EQ(page.codeLabel()->text(), "1--");
    EXPECT_EQ(page.codeLabel()->textColor(), QColor(119, 119, 119));
    for (kit::Label* value : {page.valueLabel(), page.value2Label()}) {
        EXPECT_EQ(value->text(), "2--  --  --%");
        EXPECT_EQ(value->textColor(), QColor(255, 114, 114));
    }
    BVTradeConfigNavCodeView order;
    EXPECT_EQ(order.codeLabel()->text(), "1--");
    EXPECT_EQ(order.valueLabel()->text(), "2--  --  --%");
}

TEST(NavCodeView, SetValuesKeepsTheFirstColourWhenNoneIsGiven) {
    BVTradeDetailNavCodeView view;
    view.setValues("1.2345", QColor(Qt::green), "+0.01", QColor(Qt::blue));
    view.setValues("1.2346", std::nullopt, "+0.02", QColor(Qt::red));
    EXPECT_EQ(view.valueLabel()->text(), "1.2346");
    EXPECT_EQ(view.valueLabel()->textColor(), QColor(Qt::green));
    EXPECT_EQ(view.value2Label()->text(), "+0.02");
    EXPECT_EQ(view.value2Label()->textColor(), QColor(Qt::red));
}

TEST(NavCodeView, PagesBetweenTwoRowsTheUserCannotDrag) {
    const double row = BVTradeNavCodeScrollView::rowHeight();
    BVTradeDetailNavCodeView view(QRectF(0, 0, 120, row));
    view.layoutIfNeeded();
    EXPECT_FALSE(view.isScrollEnabled());
    EXPECT_TRUE(view.isPagingEnabled());
    EXPECT_EQ(view.value2Label()->frame().top(), row);
    view.showRow(1, false);
    EXPECT_EQ(view.contentOffset(), QPointF(0, row));
    view.showRow(0, false);
    EXPECT_EQ(view.contentOffset(), QPointF(0, 0));
    EXPECT_EQ(view.valueLabel()->frame().height(), row);
}
