#include "positions/instrument/BVTradeNumbersViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/SubscribeFor.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVSheetButton.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/image/Image.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "positions/instrument/BVTradeNumberPendingViewController.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "positions/keys/BVPositionsNotificationNames.h"

#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the instrument's positions sheet, scaled to the screen width where used.
struct NumbersSheetStyle {
    double longFormHeight = 398;
    double titleFont = Design::subtitleFont;
    double tabsFont = 13;
    double sideInset = Design::sideInset; // the title, the close button and the tabs from the sides
    double titleTop = 12;
    double closeSide = 22;
    double closeCorner = 12;
    double tabsTop = 42;
    double tabsHeight = 30;
    double pagesTop = 10;       // the pages under the tabs
    double pageHeight = 316;    // above the safe area
};
constexpr NumbersSheetStyle kNumbersSheet{};

// Unscaled: the close button's touch area beyond it on every side.
constexpr double kNumbersCloseReach = 10;

} // namespace

// A swipe that comes to rest selects the tab of the page it rests on.
struct BVTradeNumbersViewController::Paging : kit::ScrollViewDelegate {
    BVTradeNumbersViewController* sheet = nullptr;
    void scrollViewDidEndDecelerating(kit::ScrollView* scroll) override {
        const double width = scroll->bounds().width();
        if (width <= 0) return;
        const int index = std::clamp(int(scroll->contentOffset().x() / width), 0, 1);
        sheet->m_segment->setSelectedSegmentIndex(index);
        BVTradeCountPill::recolour(sheet->m_leftPill, sheet->m_rightPill, index);
    }
};

BVTradeNumbersViewController::BVTradeNumbersViewController() = default;

BVTradeNumbersViewController::~BVTradeNumbersViewController() {
    if (m_scroll) m_scroll->setDelegate(nullptr);
}

BVPanModalFormHeight BVTradeNumbersViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kNumbersSheet.longFormHeight)); }

void BVTradeNumbersViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundPage());
    m_title = new kit::Label;
    m_title->setFont(appFont(scaledToWidth(kNumbersSheet.titleFont), kit::FontWeight::Medium));
    m_title->setAdjustsFontSizeToFitWidth(true);
    m_title->setMinimumScaleFactor(0.5);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_title->setText(name.value_or(QString()));
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    root->addSubview(m_title);
    m_close = makeSheetCloseButton();
    m_close->setClipsToBounds(true);
    m_close->setCornerRadius(scaledToWidth(kNumbersSheet.closeCorner));
    m_close->setHitAreaInsets({-kNumbersCloseReach, -kNumbersCloseReach, -kNumbersCloseReach, -kNumbersCloseReach});
    m_close->addAction(kit::ControlEvent::TouchUpInside, [this] { dismiss(true); });
    root->addSubview(m_close);

    m_segment = BVTradeCountPill::makeTabs(scaledToWidth(kNumbersSheet.tabsFont));
    m_segment->addAction(kit::ControlEvent::ValueChanged, [this] { segmentControlAction(); });
    root->addSubview(m_segment);
    // The counts of the opening; they do not follow the lists afterwards.
    m_leftPill = BVTradeCountPill::make(root, GlobalPicker::themeBlueColor(), &m_leftNumber);
    m_rightPill = BVTradeCountPill::make(root, GlobalPicker::inactiveGrey(), &m_rightNumber);
    m_leftNumber->setText(QString::number(positionCount));
    m_rightNumber->setText(QString::number(orderCount));

    m_scroll = new kit::ScrollView;
    m_scroll->setPagingEnabled(true);
    m_scroll->setShowsHorizontalScrollIndicator(false);
    m_scroll->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_paging = std::make_unique<Paging>();
    m_paging->sheet = this;
    m_scroll->setDelegate(m_paging.get());
    root->addSubview(m_scroll);

    // Both pages get the quote code before their views load. Without a navigation controller the
    // positions page tells of a tapped position by notification.
    m_positionVC = new BVPSPositionsViewController;
    m_positionVC->quoteCode = quoteCode;
    m_positionVC->instrumentPlace = BVPSPositionsViewController::InstrumentPlace::sheetPage;
    addChild(m_positionVC, m_scroll);
    m_pendingVC = new BVTradeNumberPendingViewController;
    m_pendingVC->quoteCode = quoteCode;
    QPointer<BVTradeNumbersViewController> self(this);
    m_pendingVC->orderClick = [self](const BVPSPositionItemModel& order) {
        if (!self) return;
        self->closeThen([click = self->orderClick, order] {
            if (click) click(order);
        });
    };
    addChild(m_pendingVC, m_scroll);

    subscribeFor(this, sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::productDetailPositionClick),
                 [](BVTradeNumbersViewController& sheet, const BVPositionPick& pick) {
                     sheet.closeThen([click = sheet.positionClick, pick] {
                         if (click) click(pick.ordersn, pick.futureId);
                     });
                 });
}

// One hand-back per showing: taps that arrive while the sheet closes are ignored. The opener's
// function is read when the tap arrives and called once the sheet has closed.
void BVTradeNumbersViewController::closeThen(std::function<void()> handBack) {
    if (isBeingDismissed()) return;
    dismiss(true, std::move(handBack));
}

void BVTradeNumbersViewController::segmentControlAction() {
    const int index = std::max(0, m_segment->selectedSegmentIndex());
    BVTradeCountPill::recolour(m_leftPill, m_rightPill, index);
    m_scroll->setContentOffset(QPointF(m_scroll->bounds().width() * index, 0), false);
}

void BVTradeNumbersViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    const double w = b.width();
    const NumbersSheetStyle& st = kNumbersSheet;
    const double inner = w - scaledToWidth(2 * st.sideInset);
    const double titleHeight = std::ceil(m_title->sizeThatFits(QSizeF(inner, 1e6)).height());
    m_title->setFrame(QRectF(scaledToWidth(st.sideInset), scaledToWidth(st.titleTop), inner, titleHeight));
    const double closeSide = scaledToWidth(st.closeSide);
    m_close->setFrame(QRectF(w - scaledToWidth(st.sideInset) - closeSide, m_title->frame().center().y() - closeSide / 2, closeSide, closeSide));
    const QRectF segment(scaledToWidth(st.sideInset), scaledToWidth(st.tabsTop), inner, scaledToWidth(st.tabsHeight));
    m_segment->setFrame(segment);
    // Each pill sits just after its tab's title, both titles centred in their halves.
    using BVTradeCountPill::afterTitle;
    const double half = inner / 4;
    BVTradeCountPill::place(view(), m_leftPill, m_leftNumber, afterTitle(QStringLiteral("持仓"), w / 2 - half), segment.center().y());
    BVTradeCountPill::place(view(), m_rightPill, m_rightNumber, afterTitle(QStringLiteral("挂单"), w / 2 + half), segment.center().y());
    const double top = segment.bottom() + scaledToWidth(st.pagesTop);
    m_scroll->setFrame(QRectF(0, top, w, std::max(0.0, b.height() - top)));
    m_scroll->setContentSize(QSizeF(2 * w, 0));
    const double pageHeight = scaledToWidth(st.pageHeight) + bottomSafeAreaInset();
    if (m_positionVC) m_positionVC->view()->setFrame(QRectF(0, 0, w, pageHeight));
    if (m_pendingVC) m_pendingVC->view()->setFrame(QRectF(w, 0, w, pageHeight));
    // The page shown follows the tab after a size change.
    m_scroll->setContentOffset(QPointF(w * std::max(0, m_segment->selectedSegmentIndex()), 0), false);
}

#include "moc_BVTradeNumbersViewController.cpp"
