#pragma once

#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>

namespace kit {
class ScrollView;
class View;
class WebView;
} // namespace kit

// Pictures of views: what is on screen, or the whole content with what is scrolled out of view.
// Scroll views, tables and windows answer in their own way; the most specific one is chosen from
// the view's class. A null image means no picture could be made. Delayed steps run on the kit
// clock, so that tests drive them in virtual time; every frame and offset a capture changes is
// put back.
class SnapshotKit {
public:
    using Completion = std::function<void(const QImage&)>;

    // Pixels per point of the pictures.
    static double screenScale();

    static QImage takeSnapshotOfVisibleContent(kit::View* view);
    static QImage takeSnapshotOfFullContent(kit::View* view);
    static void asyncTakeSnapshotOfFullContent(kit::View* view, Completion completion);

    // A rectangle of the view, in its own coordinates, on the view's background colour (white
    // without one, and whenever rounded corners leave the picture's corners open).
    static QImage snapshotImage(kit::View* view, const QRectF& rect);
    // The view and its subviews at its bounds, as drawn now.
    static QImage renderHierarchy(kit::View* view, bool opaque = true);

    // Scroll views: the whole content drawn one screenful at a time under a still cover.
    static void snapshotPageByPage(kit::ScrollView* scrollView, Completion completion);
    // The whole content in one go: the scroll view moves into a plain view of its content size for
    // 0.3 s, under a still cover at its place, and then goes back where it was.
    static void snapshotInContainer(kit::ScrollView* scrollView, Completion completion);
    // Header, the visible part (or every page, the last cut to what remains) and footer, centred
    // one below the other.
    static void snapshotComposedImage(kit::ScrollView* scrollView, bool paged, kit::View* header, kit::View* footer,
                                      Completion completion);

    // Page count of the paged captures: whole screenfuls in the content, at least `minimum`.
    static int pageCount(double contentHeight, double height, int minimum = 1);

private:
    static QImage scrollViewFullContent(kit::ScrollView* sv);
    static QImage tableFullContent(kit::View* table);
    // A web page: scrolled through a screenful a second, back at the top, a second later drawn
    // whole by the engine; the page is put back where it was.
    static void webPageFullContent(kit::WebView* web, Completion completion);
    // Draws screenful 0 … n into `canvas`, one step every 0.3 s, then calls `finish`.
    static void scrollViewPages(kit::ScrollView* sv, int n, std::shared_ptr<QImage> canvas,
                                std::function<void()> finish);
};
