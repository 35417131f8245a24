/*
 * Draws the announcement list and turns taps, long presses and the read-all button into events for
 * the view model. `viewDidLoad` hands these streams over, binds the list that comes back to
 * `m_list`, and only then asks for the first load. The table is filled from `m_list`, so a row
 * index is checked against its present length before it is used. A tap or a preview does not
 * change the row here: it reports the announcement, and the view model answers with a new list in
 * which it is read.
 */
#include "home/messages/BVNoticeViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "home/home/BVNoticeView.h"
#include "home/messages/BVNoticeDetailViewController.h"
#include "foundation/formatting/DateText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/messages/BVMessageListBinding.h"
#include "home/messages/BVMessageViewController.h"
#include "home/messages/BVNoticeViewModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the announcement list, scaled where used.
struct NoticeListStyle {
    double buttonSide = 16, buttonTrailing = 14;
    double listTop = 12, listSide = 14, rowHeight = 64, rowRadius = 14;
    double textLeading = 16, titleTop = 10, titleFont = 14, timeFont = 11, timeBottom = 10;
    double arrowTrailing = 18, arrowWidth = 7, arrowHeight = 11, arrowGap = 12;
    // `noteSide` is taken off the screen width once, so it stands for both sides together.
    double dotSide = 6, dotGap = 4, noteSide = 36, noteTop = 12;
};
constexpr NoticeListStyle kNoticeList;

} // namespace

// The colour is on the content view and the cell itself is clear, because the card's corners are
// rounded on the content view: a coloured cell would fill them in again. Frames are left to
// `layoutSubviews`.
BVNoticeCell::BVNoticeCell(const QString& identifier) : kit::TableViewCell(identifier) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    // Points to the trailing side: mirrored right to left.
    m_arrowImg = new kit::ImageView(kit::Image::named(QStringLiteral("msg_arrow_trailing")).imageFlippedForRightToLeftLayoutDirection());
    m_titleLabel = new kit::Label;
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_timeLabel = new kit::Label;
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeTextTertiary());
    m_lineView = new kit::View;
    m_lineView->setTag(100);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeFillFaint());
    m_redDotView = new kit::View;
    m_redDotView->setBackgroundColor(GlobalPicker::badgeRed());
    for (kit::View* v : std::initializer_list<kit::View*>{m_arrowImg, m_titleLabel, m_timeLabel, m_lineView, m_redDotView}) contentView()->addSubview(v);
}

// Sets both texts and the dot on each call, so a reused cell keeps nothing of its former
// announcement. An `isRead` of "0" or an empty one leaves the dot visible. Corners and line depend
// on the row's place and are set in `cellForRow`.
void BVNoticeCell::configure(const BVNoticeModel& model) {
    m_titleLabel->setText(model.title);
    m_timeLabel->setText(timestampDateTimeText(model.createtime));
    m_redDotView->setHidden(model.isRead == QLatin1String("1"));
}

// Goes back to the look of a row in the middle of the card, square with its line shown, so that a
// former first or last row does not carry its shape along.
void BVNoticeCell::prepareForReuse() {
    contentView()->setCornerRadius(0);
    contentView()->setMaskedCorners(0);
    m_lineView->setHidden(false);
}

void BVNoticeCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const NoticeListStyle& s = kNoticeList;
    const QRectF b = contentView()->bounds();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The x values below are distances from the leading edge; the placer gets the width and the
    // direction, so no line here has to work out a mirrored position.
    const kit::LeadingPlacer place{b.width(), rtl};
    const double arrowX = b.width() - scaledToWidth(s.arrowTrailing) - scaledToWidth(s.arrowWidth);
    place(m_arrowImg, arrowX, (b.height() - scaledToWidth(s.arrowHeight)) / 2, scaledToWidth(s.arrowWidth), scaledToWidth(s.arrowHeight));
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_timeLabel->setFont(appFont(scaledToWidth(s.timeFont)));
    const double titleHeight = std::ceil(QFontMetricsF(m_titleLabel->font()).height());
    // With lengths unscaled and a row 347 wide, `arrowX` is 347 - 18 - 7 = 322 and the text gets
    // 322 - 12 - 16 = 294. In a very narrow row the result would be negative, hence the floor of
    // 0.
    const double textWidth = std::max(0.0, arrowX - scaledToWidth(s.arrowGap) - scaledToWidth(s.textLeading));
    place(m_titleLabel, scaledToWidth(s.textLeading), scaledToWidth(s.titleTop), textWidth, titleHeight);
    const double timeHeight = std::ceil(QFontMetricsF(m_timeLabel->font()).height());
    place(m_timeLabel, scaledToWidth(s.textLeading), b.height() - scaledToWidth(s.timeBottom) - timeHeight, textWidth, timeHeight);
    const double dot = scaledToWidth(s.dotSide);
    // The dot sits in the margin before the title, centred on the title's height. Unscaled it
    // starts at 16 - 4 - 6 = 6, and with a title 20 high its top is 10 + (20 - 6) / 2 = 17.
    place(m_redDotView, scaledToWidth(s.textLeading) - scaledToWidth(s.dotGap) - dot, scaledToWidth(s.titleTop) + (titleHeight - dot) / 2, dot, dot);
    m_redDotView->setCornerRadius(dot / 2);
    // One device pixel: 0.5 at a ratio of 2. The floor of 1 keeps the line from growing thicker
    // than one unit at smaller ratios.
    const double hairline = 1.0 / std::max(1.0, devicePixelRatioF());
    place(m_lineView, scaledToWidth(s.textLeading), b.height() - 0.1 - hairline, b.width() - 2 * scaledToWidth(s.textLeading), hairline);
}

BVNoticeViewController::BVNoticeViewController(QObject* parent) : BVBaseTableViewController<BVNoticeViewModel>(parent) {}

BVNoticeViewController::~BVNoticeViewController() = default;

void BVNoticeViewController::viewDidLoad() {
    setTitle(sys::localized(QStringLiteral("公告")));
    setEmptyDataSetTitle(sys::localized(QStringLiteral("没有公告")));
    BVBaseTableViewController<BVNoticeViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());

    BVNoticeViewModel& vm = viewModel();
    // The button is null until `setupUI` has made it, so its tap stream can be taken only after
    // the base call above.
    const auto output = vm.transform({reloadTrigger.asObservable(), m_getData.asObservable(), m_modelSelected.asObservable(), m_rightButton->tap()});
    QPointer<BVNoticeViewController> weak(this);
    // Gives true at once and false after read all has succeeded. The weak pointer makes a value
    // that comes after the page is gone do nothing.
    objectDisposeBag(this).insert(output.readSuccess.subscribe([weak](bool active) {
        if (weak) weak->m_rightButton->setUserInteractionEnabled(active);
    }));
    bindMessageList(this, &BVNoticeViewController::m_list, output.list, vm.hudLoading, vm.readLoading);
    // Must stay last: a publish relay does not repeat past events, so a request sent before
    // `transform` had subscribed would be lost.
    m_getData.accept(rx::Unit());
}

void BVNoticeViewController::setupUI() {
    m_rightButton = new kit::Button;
    m_rightButton->setBackgroundImage(kit::Image::named(QStringLiteral("msg_clear")));
    // The last inset equals the gap between button and bar edge, and both come from
    // `buttonTrailing`, so they change together.
    m_rightButton->setHitAreaInsets({-10, -20, -10, -scaledToWidth(kNoticeList.buttonTrailing)});
    xNavBar()->addSubview(m_rightButton);
    kit::TableView* table = tableView();
    table->registerCell<BVNoticeCell>(QStringLiteral("cell"));
    table->setSeparatorsVisible(false);
    table->setDataSource(this);
    table->setTableDelegate(this);
    table->setShowsVerticalScrollIndicator(false);
    // Has no frame yet; `viewDidLayoutSubviews` gives it one when the width is known.
    m_footerNote = new BVNoticeView;
    table->setTableFooterView(m_footerNote);
    view()->addSubview(table);
}

void BVNoticeViewController::viewDidLayoutSubviews() {
    BVBaseTableViewController<BVNoticeViewModel>::viewDidLayoutSubviews();
    const NoticeListStyle& s = kNoticeList;
    if (BaseNavigationBar* bar = xNavBar()) {
        const double side = scaledToWidth(s.buttonSide);
        // The title sits in the bar's content view, under the status bar; the button sits in the bar.
        const QRectF title = bar->titleLabel()->convertRect(bar->titleLabel()->bounds(), bar);
        // An empty title has no centre to align with, so the button takes the middle of the bar's
        // lower part: a bar 88 high with a navigation part of 44 gives 88 - 22 = 66.
        const double centreY = title.isEmpty() ? bar->bounds().height() - navigationBarHeight() / 2 : title.center().y();
        const double width = bar->bounds().width();
        // Left-to-right position, mirrored by the placer: unscaled in a bar 375 wide, 375 - 14 -
        // 16 = 345.
        const double x = width - scaledToWidth(s.buttonTrailing) - side;
        const bool rtl = view()->layoutDirection() == Qt::RightToLeft;
        kit::LeadingPlacer{width, rtl}(m_rightButton, x, centreY - side / 2, side, side);
    }
    const double top = navigationBarTotalHeight() + scaledToWidth(s.listTop);
    const double inset = scaledToWidth(s.listSide);
    const double width = view()->bounds().width() - 2 * inset;
    // The table runs down to the view's bottom edge; the room for the home indicator is part of
    // the note's height instead.
    tableView()->setFrame(QRectF(inset, top, width, view()->bounds().height() - top));
    // The note's height wrapped at the screen's width less its sides, the room above it, and the
    // home indicator's.
    const kit::Label* note = m_footerNote->titleLabel();
    const double noteHeight = wrappedTextHeight(note->text(), note->font(), screenWidth() - scaledToWidth(s.noteSide)) + scaledToWidth(s.noteTop) + bottomSafeAreaInset();
    // The footer is handed to the table again only when its size has really changed, here by more
    // than half a unit. Doing it on each pass would be needless work and could ask for yet another
    // layout.
    if (std::abs(m_footerNote->frame().height() - noteHeight) > 0.5 || std::abs(m_footerNote->frame().width() - width) > 0.5) {
        m_footerNote->setFrame(QRectF(0, 0, width, noteHeight));
        tableView()->setTableFooterView(m_footerNote);
    }
}

int BVNoticeViewController::numberOfRows(kit::TableView*, int) { return int(m_list.size()); }

kit::TableViewCell* BVNoticeViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVNoticeCell*>(table->dequeueReusableCell(QStringLiteral("cell"), path));
    const int count = int(m_list.size());
    // An index past the list gives a cell without content rather than a read out of range.
    if (path.row < 0 || path.row >= count) return cell;
    cell->configure(m_list.at(path.row));
    // Both helpers need the count besides the row, so a cell's shape holds only for the list
    // length it was configured with.
    const unsigned corners = BVMessageViewController::rowCorners(path.row, count);
    cell->contentView()->setCornerRadius(corners ? kNoticeList.rowRadius : 0);
    cell->contentView()->setMaskedCorners(corners);
    cell->lineView()->setHidden(!BVMessageViewController::rowShowsLine(path.row, count));
    return cell;
}

std::optional<double> BVNoticeViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kNoticeList.rowHeight); }

void BVNoticeViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.row < 0 || path.row >= m_list.size()) return;
    // A copy, not a reference: reporting the selection below can make the view model send a new
    // list, which replaces `m_list` while `notice` is still in use.
    const BVNoticeModel notice = m_list.at(path.row);
    // Encoding keeps the id one query value: "a&b" goes out as "a%26b" and does not start a second
    // parameter.
    appNavigator().open(QStringLiteral("bv://account/notice/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(notice.id)), navigationController());
    m_modelSelected.accept(notice);
}

std::optional<kit::ContextMenuConfiguration> BVNoticeViewController::contextMenu(kit::TableView*, kit::IndexPath path) {
    if (path.row < 0 || path.row >= m_list.size()) return std::nullopt;
    const BVNoticeModel notice = m_list.at(path.row);
    // The preview's own page marks the announcement read, opened or not.
    m_modelSelected.accept(notice);
    kit::ContextMenuConfiguration menu;
    menu.identifier = QVariant::fromValue(path);
    // Preview and commit keep the id, not the row, so they still mean the same announcement if the
    // list changes while the menu is open.
    menu.previewController = [id = notice.id] {
        auto* preview = new BVNoticeMenuDetailViewController;
        preview->id = id;
        return preview;
    };
    QPointer<BVNoticeViewController> weak(this);
    menu.commit = [weak, id = notice.id] {
        if (weak) appNavigator().open(QStringLiteral("bv://account/notice/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(id)), weak->navigationController());
    };
    return menu;
}

#include "moc_BVNoticeViewController.cpp"
#include <QFontMetricsF>
#include <cmath>
