#include "base/pager/FSPageControl.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The queued rebuild and restyling run on the next turn of the event loop.
void drain() { QCoreApplication::processEvents(); }

std::vector<double> xs(const FSPageControl& c) {
    std::vector<double> out;
    for (const auto& i : c.indicators()) out.push_back(i.frame.x());
    return out;
}

FSPageControl* control(int pages, int current) {
    auto* c = new FSPageControl;
    c->setFrame({0, 0, 100, 20});
    c->setNumberOfPages(pages);
    c->setCurrentPage(current);
    drain();
    return c;
}

} // namespace

TEST(PageControl, IndicatorPlaces) {
    struct Case { int pages; FSContentHorizontalAlignment align; std::vector<double> x; };
    for (const auto& c : {Case{3, FSContentHorizontalAlignment::center, {38, 50, 62}},
                          Case{4, FSContentHorizontalAlignment::center, {32, 44, 56, 68}},
                          Case{3, FSContentHorizontalAlignment::right, {70, 82, 94}},
                          Case{3, FSContentHorizontalAlignment::left, {0, 12, 24}}}) {
        std::unique_ptr<FSPageControl> pc(control(c.pages, 1));
        pc->setContentHorizontalAlignment(c.align);
        pc->layoutIfNeeded();
        EXPECT_EQ(xs(*pc), c.x) << c.pages << " " << int(c.align);
        EXPECT_EQ(pc->indicators()[0].frame, QRectF(c.x[0], 7, 6, 6));
    }
}

TEST(PageControl, DefaultColoursAndPerStateStyles) {
    std::unique_ptr<FSPageControl> pc(control(3, 1));
    auto ind = pc->indicators();
    EXPECT_EQ(ind[1].fillColor, QColor(Qt::white));
    EXPECT_EQ(ind[0].fillColor, QColor(Qt::gray));
    EXPECT_FALSE(ind[0].strokeColor.isValid());

    // A stroke only for the normal state: normal dots are outlined and unfilled; the current one
    // keeps the white fill.
    pc->setStrokeColor(Qt::red, FSControlState::normal);
    QImage bar(20, 8, QImage::Format_ARGB32);
    bar.fill(Qt::blue);
    pc->setImage(bar, FSControlState::selected);
    drain();
    ind = pc->indicators();
    EXPECT_EQ(ind[0].strokeColor, QColor(Qt::red));
    EXPECT_FALSE(ind[0].fillColor.isValid());
    // The image gives the current indicator its size, centred where a dot would be.
    EXPECT_EQ(ind[1].frame, QRectF(50 - 7, 6, 20, 8));
    EXPECT_FALSE(ind[1].image.isNull());
}

TEST(PageControl, RebuildClampsTheCurrentPageAndHidesForOnePage) {
    std::unique_ptr<FSPageControl> pc(control(5, 4));
    pc->setNumberOfPages(2);
    EXPECT_EQ(pc->currentPage(), 4); // not before the rebuild runs
    drain();
    EXPECT_EQ(pc->currentPage(), 1);
    EXPECT_EQ(pc->indicators().size(), 2u);

    pc->setHidesForSinglePage(true);
    pc->setNumberOfPages(1);
    drain();
    EXPECT_TRUE(pc->isContentHidden());
    EXPECT_TRUE(pc->indicators().empty());
    pc->setNumberOfPages(0);
    drain();
    EXPECT_TRUE(pc->indicators().empty());
}

TEST(PageControl, RightToLeftPutsTheFirstPageAtTheRight) {
    std::unique_ptr<FSPageControl> pc(control(3, 0));
    pc->setContentHorizontalAlignment(FSContentHorizontalAlignment::left);
    pc->setLayoutDirection(Qt::RightToLeft);
    pc->setNeedsLayout();
    pc->layoutIfNeeded();
    EXPECT_EQ(xs(*pc), (std::vector<double>{94, 82, 70}));
    pc->setCurrentPage(2);
    drain();
    pc->layoutIfNeeded();
    EXPECT_EQ(pc->indicators()[2].frame.x(), 70);
}

// Dots of a size per state: the current one wider, each standing in its own width with the gap
// between them, the row centred as a whole; each a capsule of its height.
TEST(PageControl, DotsOfTheirOwnSizeStandInTheirWidths) {
    std::unique_ptr<FSPageControl> pc(control(3, 1));
    pc->setInteritemSpacing(4);
    pc->setDotSize({6, 4}, FSControlState::normal);
    pc->setDotSize({10, 4}, FSControlState::selected);
    drain();
    pc->layoutIfNeeded();
    const auto ind = pc->indicators();
    ASSERT_EQ(ind.size(), 3u);
    // 6 + 4 + 10 + 4 + 6 = 30 wide, centred in 100.
    EXPECT_EQ(ind[0].frame, QRectF(35, 8, 6, 4));
    EXPECT_EQ(ind[1].frame, QRectF(45, 8, 10, 4));
    EXPECT_EQ(ind[2].frame, QRectF(59, 8, 6, 4));
    EXPECT_EQ(ind[1].path.boundingRect(), QRectF(0, 0, 10, 4));
    pc->setCurrentPage(2);
    drain();
    EXPECT_EQ(pc->indicators()[2].frame, QRectF(55, 8, 10, 4)) << "the wider dot moves with the page";
}
