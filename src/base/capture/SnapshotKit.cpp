/*
 * Turns views into images, either within the call or over several turns of the kit clock. The
 * immediate paths pick a method by the view's class and end in renderHierarchy or snapshotImage,
 * which draw the widget into a canvas from newImage. The delayed paths scroll or move the live
 * view, give it time to settle, draw it and report through a completion. While a step waits, views
 * are held through QPointer, since they may be destroyed meanwhile; the completion still runs
 * then. Sizes and positions are reckoned in points, and the device pixel ratio of the images turns
 * them into pixels.
 */
#include "base/capture/SnapshotKit.h"

#include "base/palette/BasePalette.h"
#include "kit/anim/Clock.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Window.h"
#include "kit/web/WebView.h"
#include "rx/Scheduler.h"

#include <QPainter>
#include <QPointer>
#include <cmath>
#include <algorithm>
#include <memory>

using namespace std::chrono_literals;

namespace {

// One fixed factor for the canvases here, so that pieces made by separate calls can be stitched
// without rescaling and a picture does not change size with the display.
const double gScale = 2;

// Sizes round down to whole pixels: 100.3 points make 200.6 and so 200. A side under half a point
// leaves no pixel and gives a null image, which the callers test for before painting. The fill is
// needed because a new QImage holds uninitialised memory.
QImage newImage(QSizeF points, bool opaque) {
    const QSize px(int(std::floor(points.width() * gScale)), int(std::floor(points.height() * gScale)));
    if (px.isEmpty()) return {};
    QImage image(px, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(gScale);
    image.fill(opaque ? GlobalPicker::snapshotBackground() : Qt::transparent);
    return image;
}

void after(rx::Duration delay, std::function<void()> step) { kit::Clock::scheduler()->scheduleAfter(delay, std::move(step)); }

} // namespace

double SnapshotKit::screenScale() { return gScale; }

// The result serves as the index of the last page where callers step from 0 to n inclusive.
// Content of 2500 in a height of 800 gives 3, so pages 0 to 3 are taken and the last holds the
// remaining 100. An exact multiple such as 1600 gives 2, and page 2 then starts right at the
// content's end. Content that fits, or a height of zero, gives `minimum`.
int SnapshotKit::pageCount(double contentHeight, double height, int minimum) {
    if (contentHeight > height && height > 0) return int(std::floor(float(contentHeight) / float(height)));
    return minimum;
}

QImage SnapshotKit::renderHierarchy(kit::View* view, bool opaque) {
    // Pending layout is settled before the bounds are read, or the canvas could get an outdated
    // size and the children outdated places.
    view->layoutIfNeeded();
    QImage image = newImage(view->bounds().size(), opaque);
    if (image.isNull()) return image;
    view->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QImage SnapshotKit::snapshotImage(kit::View* view, const QRectF& rect) {
    // The picture has no alpha channel if the view's own fill covers the whole rectangle. A
    // translucent widget, a colour with alpha below 255 or a corner radius rules that out.
    const bool opaque = !view->testAttribute(Qt::WA_TranslucentBackground) && view->backgroundColor().alpha() == 255 &&
                        view->cornerRadius() == 0;
    QColor colour = view->backgroundColor().isValid() && view->backgroundColor().alpha() > 0 ? view->backgroundColor()
                                                                                              : GlobalPicker::snapshotBackground();
    // The view's own colour would also fill the corners its radius leaves open, so a picture that
    // is not opaque starts from the snapshot background instead.
    if (!opaque) colour = GlobalPicker::snapshotBackground();
    QImage image = newImage(QSizeF(std::floor(rect.width()), std::floor(rect.height())), opaque);
    if (image.isNull()) return image;
    view->layoutIfNeeded();
    {
        QPainter p(&image);
        p.fillRect(QRectF(QPointF(), rect.size()), colour);
    }
    // QWidget::render puts the region's top left corner at the target offset, so a rectangle at y
    // 500 of the view lands at the top of the image.
    view->render(&image, QPoint(), QRegion(rect.toAlignedRect()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QImage SnapshotKit::takeSnapshotOfVisibleContent(kit::View* view) {
    // The full-content method draws windows itself and sends plain views back here, where they are
    // drawn without another call to it. This split keeps the two methods from calling each other
    // endlessly.
    if (qobject_cast<kit::Window*>(view)) return takeSnapshotOfFullContent(view);
    if (auto* sv = qobject_cast<kit::ScrollView*>(view))
        return snapshotImage(sv, QRectF(QPointF(), sv->bounds().size()));
    return snapshotImage(view, view->bounds());
}

QImage SnapshotKit::takeSnapshotOfFullContent(kit::View* view) {
    if (qobject_cast<kit::Window*>(view)) return renderHierarchy(view);
    // The table test has to come before the scroll view test: a table that passes both would
    // otherwise be stretched to its content size instead of being stitched row by row.
    if (qobject_cast<kit::TableView*>(view)) return tableFullContent(view);
    if (auto* sv = qobject_cast<kit::ScrollView*>(view)) return scrollViewFullContent(sv);
    return takeSnapshotOfVisibleContent(view);
}

void SnapshotKit::asyncTakeSnapshotOfFullContent(kit::View* view, Completion completion) {
    if (auto* web = qobject_cast<kit::WebView*>(view)) {
        webPageFullContent(web, std::move(completion));
        return;
    }
    auto* sv = qobject_cast<kit::ScrollView*>(view);
    if (sv && !qobject_cast<kit::TableView*>(view)) {
        auto canvas = std::make_shared<QImage>(newImage(sv->contentSize(), true));
        // With an empty content size the completion runs before this call returns, while the other
        // routes answer later, so a caller has to cope with both.
        if (canvas->isNull()) {
            completion({});
            return;
        }
        const QPointF saved = sv->contentOffset();
        QPointer<kit::ScrollView> s(sv);
        scrollViewPages(sv, pageCount(sv->contentSize().height(), sv->bounds().height()), canvas,
                        [s, saved, canvas, completion] {
                            // The offset goes back before the completion runs, which therefore
                            // finds the view where the user left it.
                            if (s) s->setContentOffset(saved);
                            completion(*canvas);
                        });
        return;
    }
    QPointer<kit::View> v(view);
    // A table is stitched here in one go after the wait. If the view was destroyed meanwhile, the
    // completion gets a null image.
    after(100ms, [v, completion] { completion(v ? takeSnapshotOfFullContent(v) : QImage()); });
}

// The page is scrolled through a screenful a second, so that what it loads as it is shown has
// come, then from its top the engine draws the whole page; the picture has two pixels a point.
void SnapshotKit::webPageFullContent(kit::WebView* web, Completion completion) {
    const QPointF saved = web->scrollOffset();
    const double height = web->bounds().height();
    // With 2500 of page in a view of 800, n is 3: the offsets 0, 800, 1600 and 2400 are shown for
    // a second each, the page returns to the top at 4 s and is captured at 5 s.
    const int n = pageCount(web->contentSize().height(), height);
    const auto scrollTo = [](kit::WebView* page, QPointF offset) {
        page->evaluateJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(offset.x()).arg(offset.y()));
    };
    QPointer<kit::WebView> w(web);
    auto capture = [w, saved, scrollTo, completion] {
        if (!w) return completion({});
        w->captureWholePage([w, saved, scrollTo, completion](const QImage& page) {
            QImage image = page;
            // A page drawn at three pixels a point, say 1170 by 6000, measures 390 by 2000 points
            // and becomes 780 by 4000. The ratio must then be set to match, or the size in points
            // would come out wrong.
            if (!image.isNull() && image.devicePixelRatio() != gScale) {
                const QSizeF points = image.deviceIndependentSize();
                image = image.scaled(QSize(int(std::floor(points.width() * gScale)), int(std::floor(points.height() * gScale))),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                image.setDevicePixelRatio(gScale);
            }
            // The engine answers later, so the view is checked once more before it is scrolled
            // back; the picture is delivered even if the view has gone.
            if (w) scrollTo(w, saved);
            completion(image);
        });
    };
    // Each step holds itself only weakly; the step waiting on the clock holds the next one.
    auto step = std::make_shared<std::function<void(int)>>();
    *step = [w, n, height, scrollTo, capture, weakStep = std::weak_ptr(step)](int i) {
        // A view destroyed on the way ends the scrolling at once, and `capture` then reports a
        // null image.
        if (!w) return capture();
        scrollTo(w, {0, height * i});
        // The lock finds the function alive: during the first call the local `step` holds it,
        // during later ones the `next` of the lambda that is running. After the last step nobody
        // holds it and it is freed.
        after(1s, [w, i, n, scrollTo, capture, next = weakStep.lock()] {
            if (i < n) return (*next)(i + 1);
            if (w) scrollTo(w, {0, 0});
            after(1s, capture);
        });
    };
    (*step)(0);
}

void SnapshotKit::scrollViewPages(kit::ScrollView* sv, int n, std::shared_ptr<QImage> canvas,
                                  std::function<void()> finish) {
    // Page i is painted i frame heights down the canvas, and the canvas edge does the trimming:
    // with 2500 of content and a height of 800, page 3 goes to 2400 and its lower 700 fall
    // outside. With a null canvas the steps still run, paint nothing and end in `finish`.
    QPointer<kit::ScrollView> s(sv);
    auto step = std::make_shared<std::function<void(int)>>();
    *step = [s, n, step, canvas, finish](int i) {
        if (!s) {
            finish();
            return;
        }
        // Height and size are read before the wait and handed on, so the page is painted at the
        // place it was scrolled to even if the view is resized meanwhile.
        const double frameHeight = s->frame().height();
        s->setContentOffset({0, frameHeight * i});
        const QSizeF size = s->bounds().size();
        after(300ms, [s, i, n, step, canvas, finish, frameHeight, size] {
            if (s && !canvas->isNull()) {
                // The painter closes with this block, before the next step or `finish` uses the
                // image.
                QPainter p(canvas.get());
                p.drawImage(QRectF(QPointF(0, frameHeight * i), size), renderHierarchy(s));
            }
            // A view lost during the wait stops the paging, and `finish` still runs with the pages
            // painted so far.
            if (s && i < n) {
                (*step)(i + 1);
                return;
            }
            *step = nullptr; // ends the cycle of the step holding itself
            // This is the waiting lambda's own copy of `finish`, so clearing the step above does
            // not destroy it.
            finish();
        });
    };
    (*step)(0);
}

void SnapshotKit::snapshotPageByPage(kit::ScrollView* sv, Completion completion) {
    kit::ImageView* cover = nullptr;
    if (auto* parent = sv->superview()) {
        // The still is taken before the first scroll and laid into the same parent at the same
        // frame, to hide the paging. Without a superview there is no place for it and the capture
        // goes on uncovered.
        cover = new kit::ImageView(kit::Image::fromImage(renderHierarchy(sv), gScale));
        cover->setFrame(sv->frame());
        parent->addSubview(cover);
    }
    QPointer<kit::ImageView> coverRef(cover);
    const QPointF saved = sv->contentOffset();
    auto canvas = std::make_shared<QImage>(newImage(sv->contentSize(), false));
    QPointer<kit::ScrollView> s(sv);
    // A minimum of 0 lets content that fits finish after page 0. With 1, content of 500 in a
    // height of 800 would wait another 0.3 s for a page painted at 800, below the canvas.
    scrollViewPages(sv, pageCount(sv->contentSize().height(), sv->bounds().height(), 0), canvas,
                    [s, saved, coverRef, canvas, completion] {
                        if (s) s->setContentOffset(saved);
                        if (coverRef) coverRef->deleteLater();
                        completion(*canvas);
                    });
}

void SnapshotKit::snapshotInContainer(kit::ScrollView* sv, Completion completion) {
    auto* parent = sv->superview();
    kit::ImageView* cover = nullptr;
    if (parent) {
        cover = new kit::ImageView(kit::Image::fromImage(renderHierarchy(sv), gScale));
        cover->setFrame(sv->frame());
        parent->addSubview(cover);
    }
    const QRectF savedFrame = sv->frame();
    const QPointF savedOffset = sv->contentOffset();
    int index = -1;
    // The position among the siblings is noted while the view is still in its parent, so that it
    // can return to the same depth in the stack and not on top of the others.
    if (parent) {
        const auto siblings = parent->subviews();
        index = int(std::find(siblings.begin(), siblings.end(), sv) - siblings.begin());
    }
    const QSizeF content = sv->contentSize();
    if (savedFrame.height() < content.height()) sv->setContentOffset({0, content.height() - savedFrame.height()});
    auto* container = new kit::View;
    container->setFrame({0, 0, content.width(), content.height()});
    sv->removeFromSuperview();
    container->addSubview(sv);
    sv->setContentOffset({0, 0});
    // At the container's size the view's bounds take in the whole content, so a single render is
    // enough.
    sv->setFrame(container->bounds());

    QPointer<kit::ScrollView> s(sv);
    QPointer<kit::View> parentRef(parent), coverRef(cover), containerRef(container);
    after(300ms, [s, parentRef, coverRef, containerRef, savedFrame, savedOffset, index, completion] {
        QImage image;
        if (s) {
            // An empty content size leaves nothing to draw into.
            if (!s->bounds().isEmpty()) image = renderHierarchy(s, false);
            // The view has to leave the container before that is deleted, and it is back in place
            // before the cover goes. If its old parent was destroyed meanwhile, it gets its frame
            // and offset back but stays without a superview.
            s->removeFromSuperview();
            s->setFrame(savedFrame);
            s->setContentOffset(savedOffset);
            if (parentRef) parentRef->insertSubview(s, index);
        }
        if (coverRef) coverRef->deleteLater();
        if (containerRef) containerRef->deleteLater();
        completion(image);
    });
}

QImage SnapshotKit::scrollViewFullContent(kit::ScrollView* sv) {
    // The view is stretched for one render and shrunk again within the call. An empty content size
    // makes the image null, yet the restore below still runs. The frame goes back before the
    // offset, which belongs to the smaller size.
    const QRectF savedFrame = sv->frame();
    const QPointF savedOffset = sv->contentOffset();
    sv->setFrame(QRectF(savedFrame.topLeft(), sv->contentSize()));
    sv->setContentOffset({0, 0});
    const QImage image = renderHierarchy(sv);
    sv->setFrame(savedFrame);
    sv->setContentOffset(savedOffset);
    return image;
}

QImage SnapshotKit::tableFullContent(kit::View* view) {
    // The cast is unchecked and relies on the caller having tested the class.
    auto* table = static_cast<kit::TableView*>(view);
    const QPointF saved = table->contentOffset();
    std::vector<QImage> pieces;
    // Headers and footers are cut out of the table's own drawing, so they must be scrolled into
    // sight first. An empty rectangle, as from a section without a header, adds no piece.
    auto captureRect = [&](const QRectF& r) {
        if (!(r.width() > 0 && r.height() > 0)) return;
        table->scrollRectToVisible(r, false);
        table->layoutIfNeeded();
        // Content coordinates to the view's own: the visible area starts at the offset.
        const QImage piece = snapshotImage(table, r.translated(-table->contentOffset()));
        if (!piece.isNull()) pieces.push_back(piece);
    };
    if (auto* h = table->tableHeaderView()) captureRect(h->frame());
    for (int section = 0; section < table->numberOfSections(); ++section) {
        captureRect(table->rectForHeader(section));
        for (int row = 0; row < table->numberOfRows(section); ++row) {
            const kit::IndexPath path{section, row};
            const auto visible = table->indexPathsForVisibleRows();
            // A row partly in sight needs no scrolling, because its cell is rendered by itself and
            // not cut from the visible area. Scrolling brings in rows out of sight, which may have
            // no cell yet.
            if (!visible.empty() && std::find(visible.begin(), visible.end(), path) == visible.end()) {
                table->scrollToRow(path, kit::ScrollPosition::Top, false);
                table->layoutIfNeeded();
            }
            // A row without a cell adds no piece, and the next one closes up to the row before it.
            if (auto* cell = table->cellForRow(path)) {
                const QImage piece = takeSnapshotOfFullContent(cell);
                if (!piece.isNull()) pieces.push_back(piece);
            }
        }
    }
    if (auto* f = table->tableFooterView()) captureRect(f->frame());
    table->setContentOffset(saved);
    if (pieces.empty()) return {};
    double height = 0;
    // Heights add up in points, so a piece 88 pixels high counts as 44.
    for (const auto& p : pieces) height += p.deviceIndependentSize().height();
    QImage image = newImage({table->bounds().width(), height}, true);
    if (image.isNull()) return image;
    QPainter painter(&image);
    double y = 0;
    for (const auto& p : pieces) {
        painter.drawImage(QPointF(0, y), p);
        y += p.deviceIndependentSize().height();
    }
    return image;
}

void SnapshotKit::snapshotComposedImage(kit::ScrollView* sv, bool paged, kit::View* header, kit::View* footer,
                                        Completion completion) {
    QPointer<kit::ScrollView> s(sv);
    QPointer<kit::View> h(header), f(footer);
    after(0ms, [s, h, f, paged, completion] {
        if (!s) {
            completion({});
            return;
        }
        const QImage headerImage = h ? renderHierarchy(h, false) : QImage();
        const QImage footerImage = f ? renderHierarchy(f, false) : QImage();
        auto visible = [&] { return renderHierarchy(s, false); };
        std::vector<QImage> parts;
        const QPointF saved = s->contentOffset();
        const bool scrollEnabled = s->isScrollEnabled();
        if (!paged) {
            parts.push_back(visible());
        } else {
            s->setScrollEnabled(false);
            const double hgt = s->bounds().height(), C = s->contentSize().height();
            // Rounded up, unlike pageCount, because the loop stops before p: 2500 over 800 gives 4
            // pages, 0 to 3. A view without height gives no pages, which leaves header and footer
            // alone.
            const int p = hgt > 0 ? int(std::ceil(C / hgt)) : 0;
            for (int i = 0; i < p; ++i) {
                // The last, partial page is taken with the content's end at the view's bottom,
                // so that its bottom part is what remains (an offset past the end shows nothing).
                const double offset = std::min(hgt * i, std::max(0.0, C - hgt));
                s->setContentOffset({0, offset});
                s->layoutIfNeeded();
                QImage page = visible();
                // R is the content left from this page's start. For page 3 of 2500 over 800 it is
                // 100; the view stands at 1700 instead of 2400, so the cut starts 700 points down,
                // at pixel 1400, and is 200 pixels high. Content of 500 in the same view keeps the
                // top 1000 pixels of its one page.
                const double R = C - hgt * i;
                if (R < hgt) {
                    const QRect cut(0, int((hgt * i - offset) * page.devicePixelRatio()), page.width(),
                                    int(R * page.devicePixelRatio()));
                    QImage part = page.copy(cut);
                    if (!part.isNull()) {
                        part.setDevicePixelRatio(page.devicePixelRatio());
                        page = part;
                    }
                }
                parts.push_back(page);
            }
        }
        std::vector<QImage> all;
        if (!headerImage.isNull()) all.push_back(headerImage);
        for (auto& p : parts) all.push_back(p);
        if (!footerImage.isNull()) all.push_back(footerImage);
        double W = 0, H = 0;
        for (const auto& i : all) {
            W = std::max(W, i.deviceIndependentSize().width());
            H += i.deviceIndependentSize().height();
        }
        // With no part to stack both sums are 0, the canvas is null and the completion gets a null
        // image.
        QImage image = newImage({W, H}, false);
        if (!image.isNull()) {
            QPainter painter(&image);
            double y = 0;
            for (const auto& i : all) {
                // A part 320 wide below one of 390 starts at x 35, and the strips beside it stay
                // clear.
                painter.drawImage(QPointF((W - i.deviceIndependentSize().width()) / 2, y), i);
                y += i.deviceIndependentSize().height();
            }
        }
        completion(image);
        if (paged) {
            s->setContentOffset(saved);
            s->setScrollEnabled(scrollEnabled);
        }
    });
}
