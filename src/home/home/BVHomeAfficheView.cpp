/*
 * Shows notices in a vertical pager that slides by itself beside a broadcast icon. setModelList
 * stores the list and reloads the pager, which pulls the count and the filled cells from Private,
 * its data source and delegate. A tap comes back through Private to tapItem, which opens the
 * notice's detail route. The pager holds plain pointers to Private, so the destructor unhooks them
 * before Private goes.
 */
#include "home/home/BVHomeAfficheView.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewCell.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/DateText.h"
#include "home/home/BVHomePictureCarousel.h"
#include "home/home/BVHomeRecords.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>

namespace {

// Design lengths of the notice strip, scaled to the screen width where used.
struct NoticeStripStyle {
    double font = 12;
    double titleInset = 6;       // the title from the row's leading edge
    double dateGap = 4;          // the least room between the title and the date
    double iconWidth = 11;       // the broadcast icon at the leading edge
    double iconHeight = 12;
};
constexpr NoticeStripStyle kNoticeStrip{};

// Unscaled: the pager's corners.
constexpr double kNoticePagerRadius = 16;

// One row of the pager. The labels are public members because the data source fills them directly.
class BVHomeAfficheCell : public FSPagerViewCell {
public:
    explicit BVHomeAfficheCell(const QString& identifier) : FSPagerViewCell(identifier) {
        setBackgroundColor(Qt::transparent);
        titleLabel = new kit::Label;
        titleLabel->setFont(appFont(scaledToWidth(kNoticeStrip.font)));
        titleLabel->setNumberOfLines(1);
        kit::themeTextColor(titleLabel, GlobalPicker::themeTextPrimary());
        timeLabel = new kit::Label;
        timeLabel->setFont(appFont(scaledToWidth(kNoticeStrip.font)));
        kit::themeTextColor(timeLabel, GlobalPicker::themeHomeNoticeTime());
        contentView()->addSubview(titleLabel);
        contentView()->addSubview(timeLabel);
    }
    // The title from the leading edge, the date at the trailing one (mirrored right to left).
    void layoutSubviews() override {
        FSPagerViewCell::layoutSubviews();
        const QRectF b = contentView()->bounds();
        const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
        // The date is measured first and keeps its full width; the title gets what is left. At
        // scale 1, with a row 300 wide and a date 30 wide, the date starts at 270 and the title
        // runs from 6 for 300 - 30 - 4 - 6 = 260, ending 4 short of the date.
        const double timeWidth = timeLabel->sizeThatFits({b.width(), b.height()}).width();
        place(timeLabel, b.width() - timeWidth, 0, timeWidth, b.height());
        place(titleLabel, scaledToWidth(kNoticeStrip.titleInset), 0,
              std::max(0.0, b.width() - timeWidth - scaledToWidth(kNoticeStrip.dateGap) - scaledToWidth(kNoticeStrip.titleInset)), b.height());
    }
    kit::Label* titleLabel;
    kit::Label* timeLabel;
};

} // namespace

struct BVHomeAfficheView::Private : FSPagerViewDataSource, FSPagerViewDelegate {
    BVHomeAfficheView* view = nullptr;
    kit::ImageView* tag = nullptr;
    FSPagerView* pager = nullptr;
    QList<BVNoticeModel> notices;

    int numberOfItemsInPagerView(FSPagerView*) override { return int(notices.size()); }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        // The cast relies on the constructor registering BVHomeAfficheCell under this same
        // identifier; registering another class there would break it.
        auto* cell = static_cast<BVHomeAfficheCell*>(p->dequeueReusableCell(BVHomeBlocks::cellIdentifier(), index));
        // An index outside the list still returns a cell, with whatever texts it had before.
        if (index >= 0 && index < notices.size()) {
            cell->titleLabel->setText(notices.at(index).title);
            cell->timeLabel->setText(timestampDateTimeText(notices.at(index).createtime, QStringLiteral("dd/MM")));
            // The label frames depend on the measured date, so a reused cell needs a new layout
            // after its texts change.
            cell->setNeedsLayout();
        }
        return cell;
    }
    void pagerViewDidSelectItemAtIndex(FSPagerView*, int index) override { view->tapItem(index); }
};

BVHomeAfficheView::BVHomeAfficheView(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    d->view = this;
    setBackgroundColor(Qt::transparent);
    d->tag = new kit::ImageView(kit::Image::named(QStringLiteral("home_broadcast")));
    d->pager = new FSPagerView;
    d->pager->setScrollDirection(ScrollDirection::vertical);
    d->pager->registerCell(BVHomeBlocks::cellIdentifier(), [] { return new BVHomeAfficheCell(BVHomeBlocks::cellIdentifier()); });
    d->pager->setAutomaticSlidingInterval(2.0);
    d->pager->setInfinite(true);
    // A single notice stays in the loop as well, so the strip keeps moving with one entry.
    d->pager->setRemovesInfiniteLoopForSingleItem(false);
    d->pager->setBackgroundColor(Qt::transparent);
    d->pager->setCornerRadius(kNoticePagerRadius);
    d->pager->setClipsToBounds(true);
    d->pager->dataSource = d.get();
    d->pager->delegate = d.get();
    addSubview(d->tag);
    addSubview(d->pager);
}

BVHomeAfficheView::~BVHomeAfficheView() {
    // d is destroyed before the base class part of this view, so a pager that is still alive then
    // must not keep pointers into it.
    d->pager->dataSource = nullptr;
    d->pager->delegate = nullptr;
}

void BVHomeAfficheView::setModelList(const QList<BVNoticeModel>& notices) {
    // Stored before the reload, since the reload reads the count and the texts from this list.
    d->notices = notices;
    d->pager->reloadData();
}

const QList<BVNoticeModel>& BVHomeAfficheView::modelList() const { return d->notices; }
FSPagerView* BVHomeAfficheView::pagerView() const { return d->pager; }

void BVHomeAfficheView::tapItem(int index) {
    // An index may be out of range, for instance when the list is empty; such a tap does nothing.
    if (index < 0 || index >= d->notices.size()) return;
    BVHomeBlocks::openRoute(this, noticeDetailRoute(d->notices.at(index).id));
}

// The icon takes the leading edge and the pager the rest. At scale 1 in a strip 42 high, the
// icon's top is (42 - 12) / 2 = 15 and the pager starts at x = 11, or at 0 with the icon on the
// right when mirrored.
void BVHomeAfficheView::layoutSubviews() {
    const QRectF b = bounds();
    const double w = scaledToWidth(kNoticeStrip.iconWidth), h = scaledToWidth(kNoticeStrip.iconHeight);
    const bool rtl = isInterfaceRightToLeft();
    d->tag->setFrame({rtl ? b.width() - w : 0, (b.height() - h) / 2, w, h});
    d->pager->setFrame({rtl ? 0 : w, 0, b.width() - w, b.height()});
}

#include "moc_BVHomeAfficheView.cpp"
