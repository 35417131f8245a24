/*
 * Builds long pictures with a header above and a footer below the content of a scroll view or web
 * page. SnapshotKit renders the single views, and the code here lays them out on one canvas by
 * adding up heights in points. The two long captures work across clock turns or wait for the web
 * engine, hide the live view under a still picture of itself and answer through a completion. The
 * share pictures are made within one call, the shorter ones being cut from the whole one. What a
 * capture changes on the scroll view is saved first and put back at the end.
 */
#include "base/capture/ViewSnapshots.h"

#include "base/capture/SnapshotKit.h"
#include "base/palette/BasePalette.h"
#include "kit/anim/Clock.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/collection/CollectionView.h"
#include "kit/list/TableView.h"
#include "kit/refresh/RefreshHeader.h"
#include "kit/scroll/ScrollView.h"
#include "kit/web/WebView.h"
#include "rx/Scheduler.h"

#include <QPainter>
#include <QPointer>
#include <cmath>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A missing view counts as height 0, so the layout sums below hold with or without a header or
// footer.
double heightOf(kit::View* v) { return v ? v->bounds().height() : 0; }

// An opaque canvas starts on the snapshots' background; any other is clear where nothing is drawn.
QImage canvas(QSizeF points, bool opaque) {
    const double scale = SnapshotKit::screenScale();
    // Rounded up so that a fraction of a point still gets its pixel: 100.3 points make 200.6 and
    // so 201. An empty size gives a null image, on which no painter may be opened.
    const QSize px(int(std::ceil(points.width() * scale)), int(std::ceil(points.height() * scale)));
    if (px.isEmpty()) return {};
    QImage image(px, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(opaque ? GlobalPicker::snapshotBackground() : QColor(Qt::transparent));
    return image;
}

// The view is drawn from x 0 at its own width, without an opaque base, so the canvas shows through
// where the view is clear.
void draw(QPainter& p, kit::View* v, double y) {
    if (!v) return;
    p.drawImage(QPointF(0, y), SnapshotKit::renderHierarchy(v, false));
}

} // namespace

void ViewSnapshots::snapshotLongImage(kit::ScrollView* sv, kit::View* header, kit::View* footer,
                                      std::function<void(const QImage&)> completion) {
    const QPointF saved = sv->contentOffset();
    if (header) header->layoutIfNeeded();
    if (footer) footer->layoutIfNeeded();
    QPointer<kit::ImageView> cover;
    if (auto* parent = sv->superview()) {
        cover = new kit::ImageView(kit::Image::fromImage(SnapshotKit::renderHierarchy(sv), SnapshotKit::screenScale()));
        cover->setFrame(sv->frame());
        parent->addSubview(cover);
    }
    const double height = sv->bounds().height(), width = sv->contentSize().width();
    const double contentHeight = sv->contentSize().height();
    const bool taller = contentHeight > height;
    // The last page index: 2500 of content in a height of 800 gives 3, so four pages are drawn, at
    // 0, 800, 1600 and 2400 below the header.
    const int n = SnapshotKit::pageCount(contentHeight, height);
    const double hH = heightOf(header);
    auto image = std::make_shared<QImage>(canvas({width, hH + contentHeight + heightOf(footer)}, true));
    // One painter stays open on the image across the clock turns. With a null image it is not
    // begun, and the isActive checks below then skip the drawing while the steps still run to the
    // completion.
    auto painter = std::make_shared<QPainter>();
    if (!image->isNull()) {
        painter->begin(image.get());
        draw(*painter, header, 0);
    }
    if (taller) sv->setContentOffset({0, 0});

    QPointer<kit::ScrollView> s(sv);
    QPointer<kit::View> f(footer);
    // The function holds itself through its captured `step`, which keeps it alive between turns.
    // The last turn breaks that cycle and must do so in its final statement, since clearing the
    // function destroys the lambda that is running along with its captures.
    auto step = std::make_shared<std::function<void(int)>>();
    *step = [=](int i) {
        // The rectangle fits the rendered view to the content's width and one view height,
        // whatever its own size.
        if (s && painter->isActive()) painter->drawImage(QRectF(0, hH + height * i, width, height), SnapshotKit::renderHierarchy(s));
        if (s && i + 1 <= n) {
            if (taller) s->setContentOffset({0, height * (i + 1)});
            // The next page waits for a new clock turn, so the paging does not hold up the event
            // loop for its whole length.
            kit::Clock::scheduler()->scheduleAfter(0ms, [step, i] { (*step)(i + 1); });
            return;
        }
        // The footer comes after the pages because the last one can reach past the content: in the
        // example it ends at 3200, and the footer at 2500 is painted over the surplus. If the view
        // was destroyed on the way, this part still runs and the completion gets what was drawn.
        // The painter must end before the image is handed out.
        if (painter->isActive()) {
            draw(*painter, f, hH + contentHeight);
            painter->end();
        }
        if (s) s->setContentOffset(saved);
        completion(*image);
        if (cover) cover->deleteLater();
        *step = nullptr;
    };
    kit::Clock::scheduler()->scheduleAfter(0ms, [step] { (*step)(0); });
}

void ViewSnapshots::snapshotLongImage(kit::WebView* webView, kit::View* header, kit::View* footer, const QRectF& contentRect,
                                      std::function<void(const QImage&)> completion) {
    if (header) header->layoutIfNeeded();
    if (footer) footer->layoutIfNeeded();
    QPointer<kit::ImageView> cover;
    if (auto* parent = webView->superview()) {
        cover = new kit::ImageView(kit::Image::fromImage(SnapshotKit::renderHierarchy(webView), SnapshotKit::screenScale()));
        cover->setFrame(webView->frame());
        parent->addSubview(cover);
    }
    // The engine answers after this call has returned, so header and footer are held weakly and
    // measured again in the callback. If one has been destroyed by then, its height counts as 0
    // and the rest closes up.
    QPointer<kit::View> h(header), f(footer);
    // The picture is as wide as the larger of the view and the page, and clear wherever nothing is
    // drawn: beyond the view's width (the page is drawn as the view shows it) and beyond the
    // header's and footer's own widths.
    const double viewWidth = webView->bounds().width();
    const double width = std::max(viewWidth, contentRect.width());
    const double pageHeight = contentRect.height();
    // The cover stays half a second after the picture is handed over, while the page settles back
    // at the offset it had.
    const auto handOver = [completion, cover](const QImage& image) {
        // Even a page without height is answered on a later clock turn, so the completion does not
        // run inside the caller's own call.
        kit::Clock::scheduler()->scheduleAfter(0ms, [completion, image] { completion(image); });
        kit::Clock::scheduler()->scheduleAfter(500ms, [cover] {
            if (cover) cover->deleteLater();
        });
    };
    // A page without height: the header straight above the footer, nothing captured.
    if (!(pageHeight > 0)) {
        const double hH = heightOf(h), fH = heightOf(f);
        QImage image = canvas({width, hH + fH}, false);
        if (!image.isNull()) {
            QPainter painter(&image);
            draw(painter, h, 0);
            draw(painter, f, hH);
        }
        handOver(image);
        return;
    }
    webView->captureWholePage([=](const QImage& page) {
        QImage image;
        // If the engine delivers no picture, a null image is handed over and not a header and
        // footer without a page.
        if (!page.isNull()) {
            const double hH = heightOf(h), fH = heightOf(f);
            image = canvas({width, hH + pageHeight + fH}, false);
            if (!image.isNull()) {
                QPainter painter(&image);
                draw(painter, h, 0);
                // The page at its measured height and the view's width: a larger picture is cut, a
                // shorter one leaves the rest clear.
                const double pageScale = page.devicePixelRatio() > 0 ? page.devicePixelRatio() : 1;
                // The source is in the page's pixels and the target in points. At three pixels a
                // point, with a view 390 wide and a page height of 2000, at most 1170 by 6000
                // pixels are used; dividing by the same scale keeps the page unstretched.
                const QRectF source(0, 0, std::min<double>(page.width(), pageScale * viewWidth),
                                    std::min<double>(page.height(), pageHeight * pageScale));
                painter.drawImage(QRectF(0, hH, source.width() / pageScale, source.height() / pageScale), page, source);
                draw(painter, f, hH + pageHeight);
            }
        }
        handOver(image);
    });
}

ViewSnapshots::ShareImages ViewSnapshots::snapshotShareImages(kit::ScrollView* sv, kit::View* header,
                                                              kit::View* footer, double limit) {
    // Reloaded and laid out before anything is measured, so that the content size below matches
    // the current data.
    if (auto* table = qobject_cast<kit::TableView*>(sv)) table->reloadData();
    else if (auto* grid = qobject_cast<kit::CollectionView*>(sv)) grid->reloadData();
    sv->layoutIfNeeded();
    const double hH = heightOf(header), fH = heightOf(footer);
    const double W = std::max(sv->bounds().width(), sv->contentSize().width());
    const double C = sv->contentSize().height();
    const QPointF saved = sv->contentOffset();
    // The inset is added because a view at rest under a top inset of 88 has the offset -88; the
    // sum is then 0, the top of the content.
    const double visibleTop = saved.y() + sv->adjustedContentInset().top;
    // The pull-to-refresh header of the view stays out of the pictures.
    kit::RefreshHeader* refresh = nullptr;
    // The search also reaches headers nested deeper, so one is accepted if it names this very view
    // as its scroll view.
    for (auto* header : sv->findChildren<kit::RefreshHeader*>())
        if (header->scrollView() == sv) refresh = header;
    // The earlier state is kept so that a header that was already hidden stays hidden afterwards.
    const bool refreshHidden = refresh && refresh->isHidden();
    if (refresh) refresh->setHidden(true);
    const bool vIndicator = sv->showsVerticalScrollIndicator(), hIndicator = sv->showsHorizontalScrollIndicator();
    sv->setShowsVerticalScrollIndicator(false);
    sv->setShowsHorizontalScrollIndicator(false);

    ShareImages out;
    // The whole content at offset 0: the view stretched to its content for the pass.
    const QImage content = SnapshotKit::takeSnapshotOfFullContent(sv);
    out.whole = canvas({W, hH + C + fH}, true);
    if (!out.whole.isNull()) {
        QPainter p(&out.whole);
        // The canvas starts on the snapshot background; the view's own colour goes over it, so
        // gaps beside a narrow header or content match the view.
        p.fillRect(QRectF(0, 0, W, hH + C + fH), sv->backgroundColor().isValid() ? sv->backgroundColor() : GlobalPicker::snapshotBackground());
        draw(p, header, 0);
        p.drawImage(QPointF(0, hH), content);
        draw(p, footer, hH + C);
    }
    const double s = SnapshotKit::screenScale();
    // Takes points and cuts pixels: with a header of 50 and a visible top of 300, a view of 390 by
    // 800 is cut from pixel row 700 at 780 by 1600.
    auto cut = [&](QRectF r) { return out.whole.copy(QRectF(r.topLeft() * s, r.size() * s).toAlignedRect()); };
    const QSizeF viewSize = sv->bounds().size();
    if (!out.whole.isNull()) {
        QImage part = cut({0, hH + visibleTop, viewSize.width(), viewSize.height()});
        if (!part.isNull()) {
            part.setDevicePixelRatio(s);
            out.visible = canvas({viewSize.width(), hH + viewSize.height() + fH}, true);
            QPainter p(&out.visible);
            draw(p, header, 0);
            p.drawImage(QRectF(0, hH, viewSize.width(), viewSize.height()), part);
            draw(p, footer, hH + viewSize.height());
        }
        if (limit > 0) {
            // Content of 2500 with a limit of 1000 gives the first 1000, while a limit beyond the
            // content gives all of it. With a limit of 0 or less no top picture is made.
            const double E = std::min(C, limit);
            QImage top = cut({0, hH, W, E});
            if (!top.isNull()) {
                top.setDevicePixelRatio(s);
                out.top = canvas({W, hH + E + fH}, true);
                QPainter p(&out.top);
                draw(p, header, 0);
                p.drawImage(QRectF(0, hH, W, E), top);
                draw(p, footer, hH + E);
            }
        }
    }
    // Reached on every path, also when the whole picture came out null, so the view gets its
    // refresh header, offset and indicators back as they were.
    if (refresh) refresh->setHidden(refreshHidden);
    sv->setContentOffset(saved);
    sv->setShowsVerticalScrollIndicator(vIndicator);
    sv->setShowsHorizontalScrollIndicator(hIndicator);
    return out;
}
