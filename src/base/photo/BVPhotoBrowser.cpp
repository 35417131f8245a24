/*
 * Lays the pictures side by side in a paging scroll view, each as wide as the view, and derives
 * the current page from the scroll offset. m_startIndex holds the page while there is no width to
 * derive it from, and later follows the scrolling so that a change of width can return to the same
 * page. Scroll events reach updatePageLabel through a small delegate object, which both renews the
 * label and stores the page.
 */
#include "base/photo/BVPhotoBrowser.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ContentMode.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// Design lengths of the photo browser's page label, scaled to the screen width where used.
struct PhotoBrowserStyle {
    double pageFontSize = Design::bodyFont;
    double pageLabelHeight = 24;
    double pageLabelBottom = 20;        // above the safe area
};
constexpr PhotoBrowserStyle kPhotoBrowser{};

// Passes scroll events on to a callback, so the browser need not be a delegate itself; an empty
// callback is skipped.
class BVPhotoBrowserPaging : public kit::ScrollViewDelegate {
public:
    std::function<void()> moved;
    void scrollViewDidScroll(kit::ScrollView*) override {
        if (moved) moved();
    }
};

} // namespace

// With three photos, an index of 7 becomes 2 and -2 becomes 0. The inner max keeps the upper bound
// at 0 for an empty list, since std::clamp needs its bounds in order. The size is read from
// m_photos, which is declared before m_startIndex and so already filled.
BVPhotoBrowser::BVPhotoBrowser(QList<QUrl> photos, int currentIndex, QObject* parent)
    : kit::ViewController(parent), m_photos(std::move(photos)), m_startIndex(std::clamp(currentIndex, 0, std::max(0, int(m_photos.size()) - 1))) {
    setModalPresentationStyle(kit::ModalPresentationStyle::FullScreen);
}

// The scroll view must let go of the delegate here: the delegate is deleted on the destroyed
// signal, which QObject's destructor sends after this body has run.
BVPhotoBrowser::~BVPhotoBrowser() {
    if (m_scrollView) m_scrollView->setDelegate(nullptr);
}

BVPhotoBrowser* BVPhotoBrowser::present(kit::ViewController* from, const QList<QUrl>& photos, int index) {
    if (!from || photos.isEmpty()) return nullptr;
    auto* browser = new BVPhotoBrowser(photos, index);
    from->present(browser, true);
    return browser;
}

// Null for an index out of range, and for any index before the view has loaded.
kit::ImageView* BVPhotoBrowser::imageView(int index) const { return m_imageViews.value(index); }

// Rounds to the nearest page: at a width of 400, an offset of 900 is 2.25 and gives page 2, while
// 1000 is 2.5 and gives 3. The clamp covers offsets beyond either end.
int BVPhotoBrowser::currentIndex() const {
    if (!m_scrollView || m_scrollView->bounds().width() <= 0) return m_startIndex;
    const int page = int(std::lround(m_scrollView->contentOffset().x() / m_scrollView->bounds().width()));
    return std::clamp(page, 0, std::max(0, int(m_photos.size()) - 1));
}

// Before the first layout the width gives no useful offset, so the stored index is what counts,
// and layout scrolls to it.
void BVPhotoBrowser::setCurrentIndex(int index) {
    m_startIndex = std::clamp(index, 0, std::max(0, int(m_photos.size()) - 1));
    if (m_scrollView) m_scrollView->setContentOffset(QPointF(m_startIndex * m_scrollView->bounds().width(), 0));
    updatePageLabel();
}

void BVPhotoBrowser::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    view()->setBackgroundColor(GlobalPicker::backdropBase());
    m_scrollView = new kit::ScrollView;
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    view()->addSubview(m_scrollView);
    // Views are added in photo order, so a position in m_imageViews is also the photo's index.
    // Each address is set at once, not when its page is reached.
    for (const QUrl& photo : m_photos) {
        auto* image = new kit::ImageView;
        image->setContentMode(kit::ContentMode::ScaleAspectFit);
        image->setImageUrl(photo);
        m_scrollView->addSubview(image);
        m_imageViews.append(image);
    }
    m_pageLabel = new kit::Label;
    m_pageLabel->setTextColor(GlobalPicker::textOnAccent());
    m_pageLabel->setTextAlignment(kit::TextAlignment::Center);
    view()->addSubview(m_pageLabel);
    auto* paging = new BVPhotoBrowserPaging;
    QPointer<BVPhotoBrowser> self(this);
    paging->moved = [self] {
        if (self) self->updatePageLabel();
    };
    m_scrollView->setDelegate(paging);
    connect(this, &QObject::destroyed, [paging] { delete paging; });
    auto* tap = new kit::TapGestureRecognizer;
    tap->addAction([self](kit::GestureRecognizer* recognizer) {
        if (self && recognizer->state() == kit::GestureRecognizer::State::Ended) self->dismiss(true);
    });
    view()->addGestureRecognizer(tap);
}

// The stored width starts at 0, so the first pass with a real width counts as resized and scrolls
// to the opening page. Passes at an unchanged width leave the offset alone and so don't disturb a
// swipe.
void BVPhotoBrowser::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const QRectF bounds = view()->bounds();
    const bool resized = bounds.width() != m_laidOutWidth;
    m_laidOutWidth = bounds.width();
    m_scrollView->setFrame(bounds);
    for (int i = 0; i < m_imageViews.size(); ++i) m_imageViews[i]->setFrame(QRectF(i * bounds.width(), 0, bounds.width(), bounds.height()));
    m_scrollView->setContentSize(QSizeF(bounds.width() * double(m_imageViews.size()), bounds.height()));
    // A new width keeps the page shown.
    if (resized) m_scrollView->setContentOffset(QPointF(m_startIndex * bounds.width(), 0));
    m_pageLabel->setFont(appFont(scaledToWidth(kPhotoBrowser.pageFontSize), kit::FontWeight::Medium));
    const double labelHeight = scaledToWidth(kPhotoBrowser.pageLabelHeight);
    // Measured up from the bottom edge: at a scale of 1, a height of 800 and an inset of 34 put
    // the top at 800 - 34 - 20 - 24 = 722.
    m_pageLabel->setFrame(QRectF(0, bounds.height() - bottomSafeAreaInset() - scaledToWidth(kPhotoBrowser.pageLabelBottom) - labelHeight, bounds.width(), labelHeight));
    updatePageLabel();
}

// Once laid out, the page on screen becomes the one to restore after a resize. The label counts
// from 1, so the first of three reads "1/3"; it is hidden for a single picture or none.
void BVPhotoBrowser::updatePageLabel() {
    if (!m_pageLabel) return;
    if (m_laidOutWidth > 0) m_startIndex = currentIndex();
    m_pageLabel->setHidden(m_photos.size() < 2);
    m_pageLabel->setText(QStringLiteral("%1/%2").arg(currentIndex() + 1).arg(m_photos.size()));
}

#include "moc_BVPhotoBrowser.cpp"
