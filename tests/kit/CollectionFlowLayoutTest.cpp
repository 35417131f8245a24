#include "kit/collection/CollectionReusableView.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace kit;

namespace {

struct Grid : CollectionViewDataSource, CollectionViewDelegateFlowLayout {
    std::vector<int> counts;
    std::map<IndexPath, QSizeF> sizes;
    int numberOfSections(CollectionView*) override { return int(counts.size()); }
    int numberOfItems(CollectionView*, int s) override { return counts[size_t(s)]; }
    CollectionViewCell* cellForItem(CollectionView* cv, IndexPath p) override { return cv->dequeueReusableCell("c", p); }
    std::optional<QSizeF> sizeForItem(CollectionView*, CollectionViewLayout*, IndexPath p) override {
        if (auto it = sizes.find(p); it != sizes.end()) return it->second;
        return std::nullopt;
    }
};

// A list 300 wide at the top of `root` (`rootWidth` wide), its rows one under the other without
// gaps, sized by what its "t" cells ask from an estimate of 300 × 50.
template <class Cell>
CollectionView* estimatedList(View& root, CollectionViewDataSource& source, double rootWidth) {
    root.setFrame({0, 0, rootWidth, 800});
    auto* flow = new CollectionViewFlowLayout;
    auto* cv = new CollectionView(std::unique_ptr<CollectionViewLayout>(flow));
    root.addSubview(cv);
    cv->setFrame({0, 0, 300, 800});
    flow->setEstimatedItemSize({300, 50});
    flow->setMinimumLineSpacing(0);
    cv->registerCell<Cell>("t");
    cv->setDataSource(&source);
    return cv;
}

} // namespace

TEST(CollectionFlowLayout, FramesOfItemsHeadersAndFooters) {
    using D = CollectionScrollDirection;
    struct Case {
        const char* name;
        D direction;
        QSizeF view;
        std::vector<int> counts;
        double lineSpacing, itemSpacing;
        Insets inset;
        QSizeF header, footer;
        std::map<IndexPath, QSizeF> sizes;
        std::vector<std::pair<IndexPath, QRectF>> items;
        std::vector<std::pair<QString, QRectF>> supplementary; // kind and frame of section 0's
        QSizeF content;
    };
    const QString H = CollectionView::elementKindSectionHeader, F = CollectionView::elementKindSectionFooter;
    const std::vector<Case> cases{
        {"three to a row", D::Vertical, {320, 500}, {4}, 10, 10, {}, {}, {}, {},
         {{{0, 0}, {0, 0, 100, 100}}, {{0, 2}, {220, 0, 100, 100}}, {{0, 3}, {0, 110, 100, 100}}}, {}, {320, 210}},
        // Two fit between the insets; the full row spreads, the last keeps the spacing.
        {"insets spread full rows", D::Vertical, {320, 500}, {5}, 5, 5, {5, 10, 15, 10}, {}, {}, {},
         {{{0, 1}, {210, 5, 100, 100}}, {{0, 3}, {210, 110, 100, 100}}, {{0, 4}, {10, 215, 100, 100}}}, {},
         {320, 330}},
        {"headers and footers", D::Vertical, {320, 500}, {2, 2}, 10, 10, {}, {0, 30}, {0, 20}, {},
         {{{0, 1}, {110, 30, 100, 100}}, {{1, 0}, {0, 180, 100, 100}}},
         {{H, {0, 0, 320, 30}}, {F, {0, 130, 320, 20}}}, {320, 300}},
        // Smaller items sit in the middle of their row.
        {"mixed sizes", D::Vertical, {320, 500}, {3}, 10, 10, {}, {}, {}, {{{0, 1}, {100, 40}}},
         {{{0, 1}, {110, 30, 100, 40}}, {{0, 2}, {220, 0, 100, 100}}}, {}, {320, 100}},
        {"horizontal columns", D::Horizontal, {300, 220}, {5}, 10, 20, {}, {}, {}, {},
         {{{0, 1}, {0, 120, 100, 100}}, {{0, 2}, {110, 0, 100, 100}}, {{0, 4}, {220, 0, 100, 100}}}, {},
         {320, 220}},
        {"horizontal header", D::Horizontal, {300, 220}, {2}, 10, 20, {0, 8, 0, 4}, {40, 0}, {}, {},
         {{{0, 0}, {48, 0, 100, 100}}}, {{H, {0, 0, 40, 220}}}, {152, 220}},
    };
    for (const auto& c : cases) {
        View root;
        root.setFrame({0, 0, 800, 800});
        auto* flow = new CollectionViewFlowLayout;
        auto* cv = new CollectionView(std::unique_ptr<CollectionViewLayout>(flow));
        root.addSubview(cv);
        cv->setFrame(QRectF(QPointF(), c.view));
        flow->setScrollDirection(c.direction);
        flow->setItemSize({100, 100});
        flow->setMinimumLineSpacing(c.lineSpacing);
        flow->setMinimumInteritemSpacing(c.itemSpacing);
        flow->setSectionInset(c.inset);
        flow->setHeaderReferenceSize(c.header);
        flow->setFooterReferenceSize(c.footer);
        Grid grid;
        grid.counts = c.counts;
        grid.sizes = c.sizes;
        cv->registerCell<CollectionViewCell>("c");
        cv->setCollectionDelegate(&grid);
        cv->setDataSource(&grid);
        root.layoutIfNeeded();
        for (auto& [p, r] : c.items) {
            EXPECT_EQ(cv->layoutAttributesForItem(p)->frame, r) << c.name << " item " << p.section << "," << p.item();
            if (auto* cell = cv->cellForItem(p)) {
                EXPECT_EQ(cell->frame(), r) << c.name;
            }
        }
        for (auto& [kind, r] : c.supplementary) {
            auto a = flow->layoutAttributesForSupplementaryView(kind, {0, 0});
            ASSERT_TRUE(a) << c.name;
            EXPECT_EQ(a->frame, r) << c.name << " " << kind.toStdString();
        }
        EXPECT_EQ(cv->contentSize(), c.content) << c.name;
    }
}

// A list on a page that waits beside the screen (the next tab of a pager) lies outside the
// window's safe area: its footer spans the page, before and after the page slides in.
TEST(CollectionFlowLayout, AListOnAPageBesideTheScreenSpansThePage) {
    Window window(DeviceProfile::phone());
    window.makeKeyAndVisible();
    auto* pager = new ScrollView;
    window.addSubview(pager);
    pager->setFrame({0, 0, 375, 812});
    pager->setContentSize({750, 812});
    auto* flow = new CollectionViewFlowLayout;
    flow->setFooterReferenceSize({0, 300});
    auto* cv = new CollectionView(std::unique_ptr<CollectionViewLayout>(flow));
    pager->addSubview(cv);
    cv->setFrame({375, 0, 375, 812});
    Grid grid;
    grid.counts = {0};
    cv->registerCell<CollectionViewCell>("c");
    cv->setCollectionDelegate(&grid);
    cv->setDataSource(&grid);
    window.layoutIfNeeded();
    EXPECT_EQ(cv->safeAreaInsets(), Insets{});
    EXPECT_DOUBLE_EQ(cv->contentSize().width(), 375);
    auto footer = flow->layoutAttributesForSupplementaryView(CollectionView::elementKindSectionFooter, {0, 0});
    ASSERT_TRUE(footer);
    EXPECT_DOUBLE_EQ(footer->frame.width(), 375);

    pager->setContentOffset({375, 0});
    cv->setNeedsLayout();
    window.layoutIfNeeded();
    EXPECT_EQ(cv->safeAreaInsets(), window.safeAreaInsets());
    EXPECT_DOUBLE_EQ(cv->contentSize().width(), 375);
}

TEST(CollectionFlowLayout, EstimatedSizesTakeWhatTheCellsAsk) {
    class Tall : public CollectionViewCell {
    public:
        using CollectionViewCell::CollectionViewCell;
        QSizeF preferredLayoutSize(QSizeF estimate) override { return {estimate.width(), 30.0 + 10 * tag()}; }
    };
    struct Source : CollectionViewDataSource {
        int numberOfItems(CollectionView*, int) override { return 4; }
        CollectionViewCell* cellForItem(CollectionView* cv, IndexPath p) override {
            auto* c = cv->dequeueReusableCell("t", p);
            c->setTag(p.item());
            return c;
        }
    } source;
    View root;
    CollectionView* cv = estimatedList<Tall>(root, source, 400);
    root.layoutIfNeeded();
    EXPECT_EQ(cv->cellForItem({0, 3})->frame(), QRectF(0, 30 + 40 + 50, 300, 60));
    EXPECT_DOUBLE_EQ(cv->contentSize().height(), 30 + 40 + 50 + 60);
}

// A new width drops what the layout measured: the cells on screen are measured again at it rather
// than left at the estimate.
TEST(CollectionFlowLayout, CellsOnScreenAreMeasuredAgainAtANewWidth) {
    class Wrapping : public CollectionViewCell {
    public:
        using CollectionViewCell::CollectionViewCell;
        // As much text as 600 points of line: fewer lines the wider the list.
        QSizeF preferredLayoutSize(QSizeF) override {
            const double width = superview() ? superview()->width() : 300;
            return {width, 20 * std::ceil(600 / width)};
        }
    };
    struct Source : CollectionViewDataSource {
        int numberOfItems(CollectionView*, int) override { return 2; }
        CollectionViewCell* cellForItem(CollectionView* cv, IndexPath p) override { return cv->dequeueReusableCell("t", p); }
    } source;
    View root;
    CollectionView* cv = estimatedList<Wrapping>(root, source, 800);
    root.layoutIfNeeded();
    EXPECT_EQ(cv->cellForItem({0, 1})->frame(), QRectF(0, 40, 300, 40));
    cv->setFrame({0, 0, 600, 800});
    root.layoutIfNeeded();
    cv->layoutIfNeeded();
    EXPECT_EQ(cv->cellForItem({0, 0})->frame(), QRectF(0, 0, 600, 20));
    EXPECT_EQ(cv->cellForItem({0, 1})->frame(), QRectF(0, 20, 600, 20));
}

// Three sections of a 200 high list, each a 30 high header over four 50 high rows: the headers
// start at 0, 230 and 460. Pinned, the header on screen stays at the top while its section
// scrolls under it, is pushed up by the next one, and goes back when the list scrolls back;
// unpinned, it scrolls with its section.
TEST(CollectionFlowLayout, PinnedHeadersStayAtTheTopOfTheirSection) {
    struct HeaderGrid : Grid {
        CollectionReusableView* viewForSupplementaryElement(CollectionView* cv, const QString& kind, IndexPath p) override {
            return cv->dequeueReusableSupplementaryView(kind, "h", p);
        }
    };
    const QString H = CollectionView::elementKindSectionHeader;
    struct Step {
        double offset;
        std::vector<std::pair<int, double>> headers; // section and top of its header view; -1: not shown
    };
    struct Case {
        const char* name;
        bool pin;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"pinned", true,
         {{0, {{0, 0}, {1, -1}}},
          {100, {{0, 100}, {1, 230}}},         // section 0 under its header
          {215, {{0, 200}, {1, 230}}},         // pushed up by the next header
          {300, {{0, -1}, {1, 300}, {2, 460}}},
          {490, {{1, -1}, {2, 490}}},          // the last section to the end
          {100, {{0, 100}, {1, 230}, {2, -1}}}, // scrolled back
          {0, {{0, 0}}}}},
        {"not pinned", false, {{0, {{0, 0}}}, {20, {{0, 0}}}, {100, {{0, -1}}}, {215, {{1, 230}}}, {300, {{1, -1}, {2, 460}}}}},
    };
    for (const auto& c : cases) {
        View root;
        root.setFrame({0, 0, 300, 800});
        auto* flow = new CollectionViewFlowLayout;
        auto* cv = new CollectionView(std::unique_ptr<CollectionViewLayout>(flow));
        root.addSubview(cv);
        cv->setFrame({0, 0, 300, 200});
        flow->setItemSize({300, 50});
        flow->setMinimumLineSpacing(0);
        flow->setHeaderReferenceSize({0, 30});
        flow->setSectionHeadersPinToVisibleBounds(c.pin);
        HeaderGrid grid;
        grid.counts = {4, 4, 4};
        cv->registerCell<CollectionViewCell>("c");
        cv->registerSupplementaryView<CollectionReusableView>(H, "h");
        cv->setCollectionDelegate(&grid);
        cv->setDataSource(&grid);
        root.layoutIfNeeded();
        for (const Step& step : c.steps) {
            cv->setContentOffset({0, step.offset});
            root.layoutIfNeeded();
            for (auto [section, top] : step.headers) {
                CollectionReusableView* header = cv->supplementaryView(H, {section, 0});
                if (top < 0) {
                    EXPECT_TRUE(!header || header->isHidden()) << c.name << " at " << step.offset << " section " << section;
                    continue;
                }
                ASSERT_TRUE(header && !header->isHidden()) << c.name << " at " << step.offset << " section " << section;
                EXPECT_EQ(header->frame(), QRectF(0, top, 300, 30)) << c.name << " at " << step.offset << " section " << section;
                EXPECT_EQ(flow->layoutAttributesForSupplementaryView(H, {section, 0})->frame, header->frame()) << c.name;
            }
        }
        if (c.pin) {
            // Drawn over the rows that pass under it.
            cv->setContentOffset({0, 100});
            root.layoutIfNeeded();
            const auto siblings = cv->children();
            EXPECT_GT(siblings.indexOf(cv->supplementaryView(H, {0, 0})), siblings.indexOf(cv->cellForItem({0, 2}))) << c.name;
        }
    }
}
