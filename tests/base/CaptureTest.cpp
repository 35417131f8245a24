/*
 * Draws views into images and checks them by size, by sampled pixels and by whether the view is
 * put back as it was. SnapshotKit and ViewSnapshots make the captures; the tests at the top cover
 * the curve GraphView maps and draws. Delayed captures run on a virtual clock: the mocks go in
 * first, the capture starts, then advanceBy moves time to just before a deadline and onto it. In
 * web captures the test also plays the engine, by calling the callback that the recording backend
 * keeps in captures. Colours are read through at(), which takes positions in points.
 */
#include "base/capture/SnapshotKit.h"
#include "base/capture/ViewSnapshots.h"
#include "base/chart/GraphView.h"
#include "kit/anim/Clock.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/refresh/RefreshHeader.h"
#include "kit/list/TableView.h"
#include "kit/web/WebView.h"
#include "kit/image/ImageView.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Window.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// The sample values map at 10 points a unit, 150 points of height over the largest value 15, which
// sits at y 0. The value 12 therefore lands at (15 - 12) × 10 = 30, and the points are 300 / 6 =
// 50 apart, which gives the (50, 30) looked for below.
TEST(GraphView, SampleSeriesAsSmoothSteps) {
    const GraphView g;
    const QPainterPath path = GraphView::graphPath(g.dataPoints, {300, 150});
    std::vector<QPointF> onCurve; // the points the segments end at
    // QPainterPath stores a cubic segment as one CurveToElement and two CurveToDataElements, and
    // only the last of the three lies on the curve. The outer condition drops a data element that
    // is followed by another one, the inner one drops the first control point, so the opening move
    // and the segment ends remain.
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).type != QPainterPath::CurveToDataElement || (i + 1 < path.elementCount() &&
            path.elementAt(i + 1).type != QPainterPath::CurveToDataElement) || i + 1 == path.elementCount())
            if (path.elementAt(i).type != QPainterPath::CurveToElement) onCurve.emplace_back(path.elementAt(i));
    // front() and back() are undefined on an empty vector, so the test has to stop here if nothing
    // was collected.
    ASSERT_FALSE(onCurve.empty());
    EXPECT_EQ(onCurve.front(), QPointF(0, 50));
    EXPECT_EQ(onCurve.back(), QPointF(300, 80));
    EXPECT_NE(std::find(onCurve.begin(), onCurve.end(), QPointF(50, 30)), onCurve.end());
    EXPECT_DOUBLE_EQ(path.boundingRect().top(), 0); // the value 15 at (150, 0)
    // The first segment leaves its point horizontally: its first control point is the point itself.
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(0, 50));
    // The second control point is halfway to the next point in x, (0 + 50) / 2 = 25, but still at
    // the height of the start.
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(25, 50));

    // A single value gives just the opening move. It is checked by element count because isEmpty()
    // is also true for a path that holds nothing but a move.
    EXPECT_EQ(GraphView::graphPath({{3, 5}}, {300, 150}).elementCount(), 1);
    EXPECT_TRUE(GraphView::graphPath({}, {300, 150}).isEmpty());
}

// On screen the line is drawn 2 points wide in the standard orange (1, 0.5, 0) through the mapped
// points, and a new size draws it again to that size.
TEST(GraphView, DrawsInOrangeAndRedrawsWhenResized) {
    kit::Window window;
    window.setContentView(new kit::View);
    auto* graph = new GraphView;
    window.contentView()->addSubview(graph);
    graph->setFrame({0, 100, 300, 150});
    window.makeKeyAndVisible();
    // The path depends on the view's size, so layout has to run before the path is read or the
    // window is grabbed.
    window.layoutIfNeeded();
    // Half of 255 is 127.5, which rounds to 128 for the green part.
    EXPECT_EQ(graph->strokeColor(), QColor(255, 128, 0));
    EXPECT_EQ(graph->lineWidth(), 2);
    // The height is that of the curve and not of the view: the lowest value 6 lies at (15 - 6) ×
    // 10 = 90.
    EXPECT_EQ(graph->path().boundingRect().toRect(), QRect(0, 0, 300, 150 - 60));  // from 15 at the top to 6
    const QImage picture = window.grab().toImage();
    const double ratio = window.devicePixelRatioF();
    const auto orangeAt = [&](QPointF point) {
        // The grabbed picture is addressed in device pixels, so a position in points is scaled
        // first; at a ratio of 2 the point (50, 130) is read at pixel (100, 260).
        const QColor c = picture.pixelColor((point * ratio).toPoint());
        // Over the window's black the line's edges keep the orange's hue: green half of red.
        return c.red() > 200 && std::abs(double(c.green()) / c.red() - 0.5) < 0.03 && c.blue() < 10;
    };
    EXPECT_TRUE(orangeAt({50, 100 + 30})) << "the value 12, a sixth of the way across";
    EXPECT_TRUE(orangeAt({2, 100 + 50})) << "the line leaves the first value level";
    EXPECT_FALSE(orangeAt({2, 100 + 60}));

    graph->setFrame({0, 100, 600, 300});
    window.layoutIfNeeded();
    // Twice the height gives 20 points a unit, so the value 6 now lies at (15 - 6) × 20 = 180, and
    // the first point moves from y 50 to y 100.
    EXPECT_EQ(graph->path().boundingRect().toRect(), QRect(0, 0, 600, 300 - 120));
    EXPECT_EQ(QPointF(graph->path().elementAt(0)), QPointF(0, 100));
}

namespace {

// A scroll view 300 × 300 over content 2.5 screens tall, striped so that pages can be told apart.
struct Striped {
    kit::Window window;
    kit::ScrollView* sv = new kit::ScrollView;
    Striped() {
        window.setContentView(new kit::View);
        window.contentView()->addSubview(sv);
        sv->setFrame({0, 100, 300, 300});
        sv->setContentSize({300, 750});
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            auto* band = new kit::View;
            band->setBackgroundColor(colours[i]);
            // The bands are 250 points tall and the view 300, so page edges fall inside a band:
            // the second page starts at 300, in the green band from 250 to 500.
            band->setFrame({0, 250.0 * i, 300, 250});
            sv->addSubview(band);
        }
        // The offset is neither zero nor a page edge, so a capture that forgets to restore it, or
        // restores it to the top, is noticed.
        sv->setContentOffset({0, 120});
        window.layoutIfNeeded();
    }
};

// Takes a position in points and scales it by the ratio stored in the image, so callers need not
// know the pixel density. The cast truncates: at a ratio of 2, x 299.5 reads pixel column 599, the
// last one within 300 points.
QColor at(const QImage& image, QPointF points) {
    const double s = image.devicePixelRatio();
    return image.pixelColor(int(points.x() * s), int(points.y() * s));
}

// A web view 300 by 200 points on a recording backend, its steps on a virtual clock.
struct RecordedWebView {
    // Members are initialised in this order, and kitClock needs clock just as web needs backend.
    // Tests unpack the struct with a structured binding, so adding or moving a member changes what
    // the unpacked names refer to.
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    kit::Clock::Mock kitClock{clock};
    // The web view takes ownership through the unique_ptr; this plain pointer is kept to inspect
    // and answer the backend, and is valid only while web lives.
    kit::RecordingWebBackend* backend = new kit::RecordingWebBackend;
    kit::WebView web{std::unique_ptr<kit::WebBackend>(backend)};
    RecordedWebView() { web.setFrame({0, 0, 300, 200}); }
};

} // namespace

TEST(Capture, RectangleCaptureSizesAndFill) {
    kit::View v;
    v.setFrame({0, 0, 200, 100});
    v.setBackgroundColor(Qt::black);
    // Fractions of a point are cut off, not rounded: 100.7 × 50.2 becomes 100 × 50.
    QImage i = SnapshotKit::snapshotImage(&v, {0, 0, 100.7, 50.2});
    EXPECT_EQ(i.deviceIndependentSize(), QSizeF(100, 50));
    EXPECT_FALSE(i.hasAlphaChannel());
    // Rounded corners give the image an alpha channel, yet the open corner is filled with white
    // and not left clear.
    v.setCornerRadius(8);
    i = SnapshotKit::snapshotImage(&v, {0, 0, 100, 50});
    EXPECT_TRUE(i.hasAlphaChannel());
    EXPECT_EQ(at(i, {1, 1}), QColor(Qt::white)); // the open corner
    EXPECT_EQ(at(i, {50, 25}), QColor(Qt::black));
    // A width of 0.5 is cut to 0, which leaves nothing to draw and gives a null image.
    EXPECT_TRUE(SnapshotKit::snapshotImage(&v, {0, 0, 0.5, 10}).isNull());
}

TEST(Capture, ScrollViewWholeContentInOnePass) {
    Striped s;
    const QImage visible = SnapshotKit::takeSnapshotOfVisibleContent(s.sv);
    EXPECT_EQ(visible.deviceIndependentSize(), QSizeF(300, 300));
    // The picture starts at the content offset, so its y 10 shows the content at 120 + 10 = 130,
    // in the red band.
    EXPECT_EQ(at(visible, {10, 10}), QColor(Qt::red));
    EXPECT_EQ(at(visible, {10, 200}), QColor(Qt::green)); // 120 + 200 = 320
    const QImage full = SnapshotKit::takeSnapshotOfFullContent(s.sv);
    EXPECT_EQ(full.deviceIndependentSize(), QSizeF(300, 750));
    EXPECT_EQ(at(full, {10, 700}), QColor(Qt::blue));
    // The full capture must leave the view's frame and offset as they were, even though it shows
    // content outside the visible part.
    EXPECT_EQ(s.sv->frame(), QRectF(0, 100, 300, 300));
    EXPECT_EQ(s.sv->contentOffset(), QPointF(0, 120));
    // A window's visible capture is its full one.
    EXPECT_EQ(SnapshotKit::takeSnapshotOfVisibleContent(&s.window), SnapshotKit::takeSnapshotOfFullContent(&s.window));
}

TEST(Capture, PagedCapturesInVirtualTime) {
    auto clock = rx::TestScheduler::make();
    // Both mocks share one clock, so work timed through either of them moves on with the same
    // advanceBy. They must be in place before a capture schedules anything.
    rx::SharingScheduler::Mock mock{clock};
    kit::Clock::Mock kitClock{clock};
    Striped s;
    // Only whole pages are counted: 750 / 300 = 2.5 gives 2. Content shorter than a page counts as
    // 1 unless the third argument is 0.
    EXPECT_EQ(SnapshotKit::pageCount(750, 300), 2);
    EXPECT_EQ(SnapshotKit::pageCount(200, 300), 1);
    EXPECT_EQ(SnapshotKit::pageCount(200, 300, 0), 0);

    QImage result;
    int calls = 0;
    SnapshotKit::asyncTakeSnapshotOfFullContent(s.sv, [&](const QImage& i) { result = i, ++calls; });
    clock->advanceBy(899ms); // steps at offsets 0, 300 and 600, 0.3 s apart
    EXPECT_EQ(calls, 0);
    // The last step is at 600 although only 150 points of content remain there, less than a page;
    // the offset is not pulled back to 450.
    EXPECT_EQ(s.sv->contentOffset(), QPointF(0, 600));
    // Three steps of 0.3 s make 900 ms, so the result is due on exactly this millisecond, and the
    // offset is restored by then.
    clock->advanceBy(1ms);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(result.deviceIndependentSize(), QSizeF(300, 750));
    EXPECT_EQ(at(result, {10, 400}), QColor(Qt::green));
    EXPECT_EQ(at(result, {10, 740}), QColor(Qt::blue));
    EXPECT_EQ(s.sv->contentOffset(), QPointF(0, 120));

    // Paged composition: three pages, the last cut to the half screen that remains.
    result = {};
    bool scrollWasOn = s.sv->isScrollEnabled();
    SnapshotKit::snapshotComposedImage(s.sv, true, nullptr, nullptr, [&](const QImage& i) { result = i; });
    // Advancing by nothing runs the work that is already due; this capture has no delay between
    // its pages.
    clock->advanceBy(0ms);
    EXPECT_EQ(result.deviceIndependentSize(), QSizeF(300, 750));
    EXPECT_EQ(at(result, {10, 740}), QColor(Qt::blue));
    EXPECT_EQ(s.sv->isScrollEnabled(), scrollWasOn);
    EXPECT_EQ(s.sv->contentOffset(), QPointF(0, 120));

    // Page by page under a cover; the cover goes afterwards.
    const size_t before = s.window.contentView()->subviews().size();
    result = {};
    SnapshotKit::snapshotPageByPage(s.sv, [&](const QImage& i) { result = i; });
    // The cover is added before the call returns, so the user does not see the pages move.
    EXPECT_EQ(s.window.contentView()->subviews().size(), before + 1);
    clock->advanceBy(900ms);
    EXPECT_EQ(result.deviceIndependentSize(), QSizeF(300, 750));
    // Qt deletes an object passed to deleteLater() only when its DeferredDelete event is
    // delivered. No event loop runs here, so the event is sent by hand before the subviews are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.window.contentView()->subviews().size(), before);
}

TEST(Capture, InContainerCaptureGivesTheWholeContentAndPutsTheViewBack) {
    auto clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{clock};
    kit::Clock::Mock kitClock{clock};
    Striped s;
    // A sibling above the scroll view makes its place in the order matter: putting the view back
    // by merely appending it would leave it last, and the comparison with order would fail.
    auto* above = new kit::View;
    s.window.contentView()->addSubview(above);
    const auto order = s.window.contentView()->subviews();

    QImage result;
    int calls = 0;
    SnapshotKit::snapshotInContainer(s.sv, [&](const QImage& i) { result = i, ++calls; });
    // While the capture waits, the scroll view sits in a container as large as its whole content,
    // not in the window's content view.
    EXPECT_EQ(s.sv->superview()->frame().size(), QSizeF(300, 750));
    clock->advanceBy(299ms);
    EXPECT_EQ(calls, 0);
    // The picture is taken 300 ms after the move, and by the time the callback has run the view
    // has its old frame and offset again.
    clock->advanceBy(1ms);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(result.deviceIndependentSize(), QSizeF(300, 750));
    EXPECT_EQ(at(result, {10, 10}), QColor(Qt::red));
    EXPECT_EQ(at(result, {10, 740}), QColor(Qt::blue));
    EXPECT_EQ(s.sv->frame(), QRectF(0, 100, 300, 300));
    EXPECT_EQ(s.sv->contentOffset(), QPointF(0, 120));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.window.contentView()->subviews(), order); // back at its place, the cover gone
}

TEST(Capture, LongAndShareImagesFrameTheContent) {
    auto clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{clock};
    kit::Clock::Mock kitClock{clock};
    Striped s;
    kit::View header, footer;
    header.setFrame({0, 0, 300, 50});
    header.setBackgroundColor(Qt::yellow);
    footer.setFrame({0, 0, 300, 40});
    footer.setBackgroundColor(Qt::magenta);

    QImage longImage;
    int calls = 0;
    ViewSnapshots::snapshotLongImage(s.sv, &header, &footer, [&](const QImage& i) { longImage = i, ++calls; });
    EXPECT_EQ(calls, 0);
    // Each turn runs what is due now, and a step may queue another for the next turn. Five turns
    // are enough for the whole capture, and the count must still be exactly 1 after them.
    for (int i = 0; i < 5; ++i) clock->advanceBy(0ms);
    ASSERT_EQ(calls, 1);
    // The height is header, content and footer together, 50 + 750 + 40 = 840, so the content
    // covers y 50 to 800.
    EXPECT_EQ(longImage.deviceIndependentSize(), QSizeF(300, 840));
    EXPECT_EQ(at(longImage, {10, 20}), QColor(Qt::yellow));
    EXPECT_EQ(at(longImage, {10, 60}), QColor(Qt::red));
    EXPECT_EQ(at(longImage, {10, 790}), QColor(Qt::blue));
    EXPECT_EQ(at(longImage, {10, 805}), QColor(Qt::magenta)); // the footer starts right below the content
    EXPECT_EQ(s.sv->contentOffset(), QPointF(0, 120));

    // Unlike the long image, these pictures are returned directly, with no clock to advance.
    const auto images = ViewSnapshots::snapshotShareImages(s.sv, &header, &footer, 400);
    EXPECT_EQ(images.whole.deviceIndependentSize(), QSizeF(300, 840));
    // The visible picture is framed too: 50 + 300 + 40 = 390. Its content starts at the offset
    // 120, so y 250 shows content at 120 + 200 = 320, in the green band.
    EXPECT_EQ(images.visible.deviceIndependentSize(), QSizeF(300, 390));
    EXPECT_EQ(at(images.visible, {10, 60}), QColor(Qt::red));
    EXPECT_EQ(at(images.visible, {10, 50 + 200}), QColor(Qt::green));
    // The last argument is the height of content taken from the top, 50 + 400 + 40 = 490. With 0
    // and neither header nor footer the picture is null.
    EXPECT_EQ(images.top.deviceIndependentSize(), QSizeF(300, 490));
    EXPECT_TRUE(ViewSnapshots::snapshotShareImages(s.sv, nullptr, nullptr, 0).top.isNull());
    EXPECT_EQ(s.sv->contentOffset(), QPointF(0, 120));
    EXPECT_TRUE(s.sv->showsVerticalScrollIndicator());
}

// The share pictures read a grid's data again before they are drawn, and keep the list's
// pull-to-refresh header out of them: hidden for the pass, shown again afterwards.
TEST(Capture, ShareImagesReloadAGridAndHideTheRefreshHeaderForThePass) {
    struct Rows : kit::CollectionViewDataSource {
        int count = 3;
        int numberOfItems(kit::CollectionView*, int) override { return count; }
        kit::CollectionViewCell* cellForItem(kit::CollectionView* cv, kit::IndexPath p) override {
            auto* cell = cv->dequeueReusableCell("cell", p);
            cell->contentView()->setBackgroundColor(p.item() % 2 ? Qt::green : Qt::red);
            return cell;
        }
    } rows;
    // Records each visibility change before passing it on, so that both the order of the calls and
    // the final state can be checked.
    struct Header : kit::RefreshHeader {
        QList<bool> shown;
        void setVisible(bool visible) override {
            shown << visible;
            kit::RefreshHeader::setVisible(visible);
        }
    };
    kit::Window window;
    window.setContentView(new kit::View);
    auto* flow = new kit::CollectionViewFlowLayout;
    // An item as wide as the grid gives one item a row, and with no line spacing the content
    // height is simply 100 times the item count.
    flow->setItemSize({300, 100});
    flow->setMinimumLineSpacing(0);
    auto* grid = new kit::CollectionView(std::unique_ptr<kit::CollectionViewLayout>(flow));
    window.contentView()->addSubview(grid);
    grid->setFrame({0, 0, 300, 250});
    grid->registerCell<kit::CollectionViewCell>("cell");
    grid->setDataSource(&rows);
    window.layoutIfNeeded();
    auto* header = new Header;
    header->attach(grid);
    // Drops what attaching the header may have recorded, so that only the changes made by the
    // capture are compared.
    header->shown.clear();

    // The grid still has its layout for 3 items, 300 points tall. A height of 600 and a green item
    // 5 at y 550 are possible only if the capture reloads the data.
    rows.count = 6;  // not yet reloaded
    const auto images = ViewSnapshots::snapshotShareImages(grid, nullptr, nullptr, 0);
    EXPECT_EQ(images.whole.deviceIndependentSize(), QSizeF(300, 600));
    EXPECT_EQ(at(images.whole, {10, 550}), QColor(Qt::green));
    EXPECT_EQ(header->shown, (QList<bool>{false, true}));
    EXPECT_FALSE(header->isHidden());
}

// A page three times as tall as its view: four scroll steps a second apart, the top again, and a
// second later the whole page from the engine at two pixels a point; then the page goes back to
// where it was read.
TEST(Capture, AWebPageIsScrolledThroughThenDrawnWholeAtTwoPixelsAPoint) {
    RecordedWebView recorded;
    auto& [clock, kitClock, backend, web] = recorded;
    backend->setContentSize({300, 600});
    backend->scrollTo({0, 50});
    // Drops what setting up the reading position may have recorded, so the list below holds the
    // capture's own scripts.
    backend->scripts.clear();

    QImage result;
    int calls = 0;
    SnapshotKit::asyncTakeSnapshotOfFullContent(&web, [&](const QImage& i) { result = i, ++calls; });
    // The scroll steps fall at 0, 1, 2 and 3 s, and the return to the top at 4 s. The picture is
    // asked for at 5 s, which the next two advances close in on.
    clock->advanceBy(4000ms);
    EXPECT_EQ(backend->scripts, (QStringList{"window.scrollTo(0, 0)", "window.scrollTo(0, 200)", "window.scrollTo(0, 400)",
                                             "window.scrollTo(0, 600)", "window.scrollTo(0, 0)"}));
    clock->advanceBy(999ms);
    EXPECT_TRUE(backend->captures.isEmpty());
    clock->advanceBy(1ms);
    ASSERT_EQ(backend->captures.size(), 1) << "drawn a second after the page is back at its top";
    EXPECT_EQ(calls, 0);
    QImage page(300, 600, QImage::Format_RGB32);  // one pixel a point
    page.fill(Qt::blue);
    // Answers the capture as the engine would. The result is handed over within this call, without
    // another turn of the clock.
    backend->captures.takeFirst()(page);
    ASSERT_EQ(calls, 1);
    // The page is scaled up to two pixels a point, 600 × 1200, while its size in points stays 300
    // × 600.
    EXPECT_EQ(result.size(), QSize(600, 1200));
    EXPECT_EQ(result.deviceIndependentSize(), QSizeF(300, 600));
    EXPECT_EQ(at(result, {150, 300}), QColor(Qt::blue));
    EXPECT_EQ(backend->scripts.last(), "window.scrollTo(0, 50)");
}

// A web page between a header and a footer: the page's own picture at its measured height under
// the header, a still cover over the view until half a second after the picture is handed over;
// a page without height gives the header straight above the footer, with nothing captured.
TEST(Capture, AWebPageStaysCoveredHalfASecondAndOneWithoutHeightJoinsHeaderAndFooter) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock kitClock{clock};
    kit::View holder;
    holder.setFrame({0, 0, 300, 400});
    auto* backend = new kit::RecordingWebBackend;
    auto* web = new kit::WebView(std::unique_ptr<kit::WebBackend>(backend));
    holder.addSubview(web);
    web->setFrame({0, 0, 300, 200});
    kit::View header, footer;
    header.setFrame({0, 0, 300, 40});
    header.setBackgroundColor(Qt::red);
    footer.setFrame({0, 0, 300, 60});
    footer.setBackgroundColor(Qt::green);
    // The cover is an image view beside the web view, so counting the holder's image views tells
    // whether it is there.
    const auto covers = [&] {
        int n = 0;
        for (kit::View* v : holder.subviews()) n += qobject_cast<kit::ImageView*>(v) ? 1 : 0;
        return n;
    };
    // Deleting the cover is deferred, so after the time has moved the pending deletions are
    // delivered too; otherwise a cover already released could still be counted.
    const auto settle = [&](std::chrono::milliseconds by) {
        clock->advanceBy(by);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    QImage result;
    int calls = 0;
    ViewSnapshots::snapshotLongImage(web, &header, &footer, QRectF(0, 0, 300, 500), [&](const QImage& i) { result = i, ++calls; });
    EXPECT_EQ(covers(), 1);
    // With the height given by the caller, the picture is asked for at once, with no scrolling
    // through the page first.
    ASSERT_EQ(backend->captures.size(), 1u);
    QImage page(300, 500, QImage::Format_RGB32);
    page.fill(Qt::blue);
    backend->captures.front()(page);
    settle(0ms);
    ASSERT_EQ(calls, 1);
    // 40 + 500 + 60 = 600, with the page from y 40 to 540 and the footer below it.
    EXPECT_EQ(result.deviceIndependentSize(), QSizeF(300, 600));
    EXPECT_EQ(at(result, {150, 20}), QColor(Qt::red));
    EXPECT_EQ(at(result, {150, 300}), QColor(Qt::blue));
    EXPECT_EQ(at(result, {150, 570}), QColor(Qt::green));
    // The half second counts from the moment the picture is handed over, so 499 ms is still one
    // short.
    settle(499ms);
    EXPECT_EQ(covers(), 1) << "the cover stays while the page settles";
    settle(1ms);
    EXPECT_EQ(covers(), 0);

    // front() left the answered callback in the list, so it is cleared before checking that no new
    // one arrives.
    backend->captures.clear();
    ViewSnapshots::snapshotLongImage(web, &header, &footer, QRectF(0, 0, 300, 0), [&](const QImage& i) { result = i, ++calls; });
    EXPECT_TRUE(backend->captures.empty()) << "nothing to capture";
    settle(0ms);
    ASSERT_EQ(calls, 2);
    EXPECT_EQ(result.deviceIndependentSize(), QSizeF(300, 100));
    // The header ends at y 40, so samples one point either side of it show that there is no gap
    // between header and footer.
    EXPECT_EQ(at(result, {150, 39}), QColor(Qt::red));
    EXPECT_EQ(at(result, {150, 41}), QColor(Qt::green));
    settle(500ms);
    EXPECT_EQ(covers(), 0);
}

// A page measured wider than its view: the picture is as wide as the page, with the page drawn as
// the view shows it (a wider picture of it cut to the view) and clear beyond the view's width, in
// the header's, the page's and the footer's rows alike; the page's own pixels stay opaque.
TEST(Capture, AWebPageWiderThanItsViewIsClearBeyondTheViewsWidth) {
    RecordedWebView recorded;
    auto& [clock, kitClock, backend, web] = recorded;
    kit::View header, footer;
    header.setFrame({0, 0, 300, 40});
    header.setBackgroundColor(Qt::red);
    footer.setFrame({0, 0, 300, 60});
    footer.setBackgroundColor(Qt::green);
    const QColor clear(0, 0, 0, 0);
    // 300 is exactly the view's width, and 450 must be cut to it, not shrunk or shown in full.
    for (const int pictureWidth : {300, 450}) {
        SCOPED_TRACE(pictureWidth);
        backend->captures.clear();
        // Declared inside the loop, so the second width cannot pass on the first one's picture.
        QImage result;
        ViewSnapshots::snapshotLongImage(&web, &header, &footer, QRectF(0, 0, 450, 500), [&](const QImage& i) { result = i; });
        ASSERT_EQ(backend->captures.size(), 1);
        QImage page(pictureWidth, 500, QImage::Format_RGB32);
        page.fill(Qt::blue);
        backend->captures.front()(page);
        clock->advanceBy(0ms);
        ASSERT_EQ(result.deviceIndependentSize(), QSizeF(450, 600));
        EXPECT_TRUE(result.hasAlphaChannel());
        EXPECT_EQ(at(result, {150, 20}), QColor(Qt::red));
        EXPECT_EQ(at(result, {0, 41}), QColor(Qt::blue));
        // The last column and row of the page: it ends at x 300 and at y 40 + 500 = 540. The
        // points in the loop below start right beyond that edge.
        EXPECT_EQ(at(result, {299.5, 539}), QColor(Qt::blue));
        EXPECT_EQ(at(result, {150, 570}), QColor(Qt::green));
        for (const QPointF beyond : {QPointF(300, 20), QPointF(300.5, 300), QPointF(449.5, 300), QPointF(400, 570)})
            EXPECT_EQ(at(result, beyond), clear) << beyond.x() << ", " << beyond.y();
    }
    // Without height: the header above the footer, clear beyond their width.
    QImage joined;
    ViewSnapshots::snapshotLongImage(&web, &header, &footer, QRectF(0, 0, 450, 0), [&](const QImage& i) { joined = i; });
    clock->advanceBy(0ms);
    ASSERT_EQ(joined.deviceIndependentSize(), QSizeF(450, 100));
    EXPECT_EQ(at(joined, {150, 20}), QColor(Qt::red));
    EXPECT_EQ(at(joined, {400, 20}), clear);
    EXPECT_EQ(at(joined, {400, 70}), clear);
}

TEST(Capture, TableRowByRow) {
    struct Rows : kit::TableViewDataSource {
        int numberOfRows(kit::TableView*, int) override { return 3; }
        kit::TableViewCell* cellForRow(kit::TableView* t, kit::IndexPath p) override {
            auto* c = t->dequeueReusableCell("row", p);
            c->setBackgroundColor(p.row == 1 ? Qt::green : Qt::gray);
            return c;
        }
    } rows;
    kit::Window window;
    window.setContentView(new kit::View);
    auto* table = new kit::TableView;
    table->registerCell<kit::TableViewCell>("row");
    table->setRowHeight(44);
    table->setDataSource(&rows);
    window.contentView()->addSubview(table);
    table->setFrame({0, 0, 300, 400});
    window.layoutIfNeeded();
    const QImage image = SnapshotKit::takeSnapshotOfFullContent(table);
    // The picture takes the height of the rows, 3 × 44 = 132, not the 400 of the table's frame.
    // Row 1 covers y 44 to 88, so the sample at 60 falls in it.
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(300, 132));
    EXPECT_EQ(at(image, {150, 60}), QColor(Qt::green));
    table->setDataSource(nullptr);
}
