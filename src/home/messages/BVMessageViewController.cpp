/*
 * Shows the message list and turns taps, swipes, long presses and bar buttons into events for the
 * view model. Events go out through relays handed to transform; the rows come back as whole lists
 * that replace m_list and reload the table, and the table methods read m_list alone. A single
 * delete takes its row out of m_list first and sends the request after, so the view model's next
 * list either confirms the removal or brings the row back. Closures that may run later hold the
 * screen weakly and find a message by its recId, since its row number may have changed by then.
 */
#include "home/messages/BVMessageViewController.h"

#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "home/messages/BVMessageViewModel.h"
#include "home/palette/HomePalette.h"
#include "home/messages/BVMessageDetailViewController.h"
#include "home/messages/BVMessageListBinding.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/messages/BVMessageTableViewCell.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the message centre, scaled where used.
struct MessageCentreStyle {
    double buttonSide = 16, deleteTrailing = 14, clearGap = 16;
    // Between the two buttons the touch areas meet without overlapping: 8 from the clear button
    // and 8 from the delete button fill the gap of 16. On the trailing side the delete button's 14
    // reaches the edge of the bar. Change these lengths together.
    double deleteHitLeft = 8, deleteHitRight = 14, clearHitRight = 8; // the buttons' touch areas beyond their images
    // The two radii are used as they stand; the other lengths go through scaledToWidth.
    double tableTop = 10, tableSide = 14, tableRadius = 14, rowHeight = 70, rowRadius = 12;
};
constexpr MessageCentreStyle kMessageCentre;

// Unscaled: the buttons' touch areas above and below their images, and the clear button's to its left;
// the corners of a row swiped open.
constexpr double kMessageButtonHitVertical = 10;
constexpr double kMessageClearHitLeft = 20;
constexpr double kMessageSwipedRowRadius = 20;

} // namespace

BVMessageViewController::BVMessageViewController(QObject* parent) : BVBaseTableViewController<BVMessageViewModel>(parent) {}

BVMessageViewController::~BVMessageViewController() = default;

unsigned BVMessageViewController::rowCorners(int row, int count) {
    // A single row is both first and last, so it has to be tested before the two cases below.
    // Among 3 rows, row 0 gets the top corners, row 1 none and row 2 the bottom ones.
    if (count == 1) return kit::AllCorners;
    if (row == 0) return kit::TopCorners;
    if (row == count - 1) return kit::BottomCorners;
    return 0;
}

// The line divides a row from the next one, so the last row has none: among 3 rows, rows 0 and 1
// show it.
bool BVMessageViewController::rowShowsLine(int row, int count) { return count > 1 && row < count - 1; }

void BVMessageViewController::viewDidLoad() {
    setTitle(sys::localized(QStringLiteral("消息")));
    setEmptyDataSetTitle(sys::localized(QStringLiteral("没有任何消息")));
    BVBaseTableViewController<BVMessageViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    // Comes last because it takes the clear button's tap, and that button has to have been made by
    // setupUI.
    bindViewModel();
}

void BVMessageViewController::setupUI() {
    const MessageCentreStyle& s = kMessageCentre;
    m_navDeleteButton = new kit::Button;
    m_navDeleteButton->setBackgroundImage(kit::Image::named(QStringLiteral("msg_delete")));
    // Negative insets widen the touch area beyond the image, in the order top, left, bottom,
    // right.
    m_navDeleteButton->setHitAreaInsets(
        {-kMessageButtonHitVertical, -scaledToWidth(s.deleteHitLeft), -kMessageButtonHitVertical, -scaledToWidth(s.deleteHitRight)});
    m_navClearButton = new kit::Button;
    m_navClearButton->setBackgroundImage(kit::Image::named(QStringLiteral("msg_clear")));
    m_navClearButton->setHitAreaInsets({-kMessageButtonHitVertical, -kMessageClearHitLeft, -kMessageButtonHitVertical, -scaledToWidth(s.clearHitRight)});
    xNavBar()->addSubview(m_navDeleteButton);
    xNavBar()->addSubview(m_navClearButton);
    QPointer<BVMessageViewController> weak(this);
    // Only the delete button is handled here, because it asks for confirmation first. The clear
    // button's tap goes straight to the view model in bindViewModel.
    objectDisposeBag(this).insert(m_navDeleteButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->navDeleteAction();
    }));

    kit::TableView* table = tableView();
    // cellForRow casts the dequeued cell to this class without a check, so the identifier and the
    // class registered here must stay in step with it.
    table->registerCell<BVMessageTableViewCell>(QStringLiteral("cell"));
    table->setSeparatorsVisible(false);
    table->setDataSource(this);
    table->setTableDelegate(this);
    table->setRowHeight(scaledToWidth(s.rowHeight));
    table->setCornerRadius(s.tableRadius);
    table->setClipsToBounds(true);
    table->setShowsVerticalScrollIndicator(false);
    view()->addSubview(table);
}

void BVMessageViewController::viewDidLayoutSubviews() {
    BVBaseTableViewController<BVMessageViewModel>::viewDidLayoutSubviews();
    const MessageCentreStyle& s = kMessageCentre;
    const double side = scaledToWidth(s.buttonSide);
    if (BaseNavigationBar* bar = xNavBar()) {
        // The title sits in the bar's content view, under the status bar; the buttons sit in the bar.
        const QRectF title = bar->titleLabel()->convertRect(bar->titleLabel()->bounds(), bar);
        // An empty title has no rectangle to line up with, so the centre is then taken as half a
        // navigation bar's height above the bar's bottom edge.
        const double centreY = title.isEmpty() ? bar->bounds().height() - navigationBarHeight() / 2 : title.center().y();
        const bool rtl = view()->layoutDirection() == Qt::RightToLeft;
        const double width = bar->bounds().width();
        // Counted from the trailing edge inwards. Unscaled, in a bar 375 wide, the delete button
        // starts at 375 - 14 - 16 = 345 and the clear button at 345 - 16 - 16 = 313.
        const double deleteX = width - scaledToWidth(s.deleteTrailing) - side;
        const double clearX = deleteX - scaledToWidth(s.clearGap) - side;
        const kit::LeadingPlacer place{width, rtl};
        place(m_navDeleteButton, deleteX, centreY - side / 2, side, side);
        place(m_navClearButton, clearX, centreY - side / 2, side, side);
    }
    const double top = navigationBarTotalHeight() + scaledToWidth(s.tableTop);
    const double inset = scaledToWidth(s.tableSide);
    tableView()->setFrame(QRectF(inset, top, view()->bounds().width() - 2 * inset, view()->bounds().height() - top));
    // One height for every row, as the table's own: a height asked of each row would make every
    // page that comes cost as much as the rows above it.
    if (const double row = scaledToWidth(s.rowHeight); tableView()->rowHeight() != row) {
        // Reached only when the scaled height has changed; reloading on every layout pass would
        // set up the visible rows again for nothing.
        tableView()->setRowHeight(row);
        tableView()->reloadData();
    }
}

void BVMessageViewController::bindViewModel() {
    BVMessageViewModel& vm = viewModel();
    const auto output = vm.transform({reloadTrigger.asObservable(), m_getData.asObservable(), m_deleteAll.asObservable(),
                                      m_navClearButton->tap(), m_deleteItem.asObservable(), m_selectItem.asObservable()});
    // The list stream replays its current value, so the table starts with the empty list before
    // any page has come.
    bindMessageList(this, &BVMessageViewController::m_list, output.list, vm.hudLoading, vm.readLoading);
    // The first load is asked for only after everything is bound: a publish relay keeps no value,
    // so an event sent before transform has subscribed would be lost.
    m_getData.accept(rx::Unit());
}

int BVMessageViewController::numberOfRows(kit::TableView*, int) { return int(m_list.size()); }

kit::TableViewCell* BVMessageViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVMessageTableViewCell*>(table->dequeueReusableCell(QStringLiteral("cell"), path));
    const int count = int(m_list.size());
    // A path outside the list gets the cell as it is, without content, and at() is never called
    // with a bad index.
    if (path.row < 0 || path.row >= count) return cell;
    cell->configure(m_list.at(path.row));
    const unsigned corners = rowCorners(path.row, count);
    // Set for every row and not just the outer ones, because a cell scrolled from the end of the
    // list to its middle would otherwise keep its round corners.
    cell->contentView()->setCornerRadius(corners ? kMessageCentre.rowRadius : 0);
    cell->contentView()->setMaskedCorners(corners);
    cell->lineView()->setHidden(!rowShowsLine(path.row, count));
    return cell;
}

void BVMessageViewController::openMessage(const QString& recId) {
    // The id is percent-encoded so that its characters cannot be taken for parts of the address:
    // "a&b" travels as "a%26b" and stays one value of the query.
    appNavigator().open(QStringLiteral("bv://account/system/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(recId)), navigationController());
}

void BVMessageViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.row < 0 || path.row >= m_list.size()) return;
    // Copied, not referenced: the accept below marks the message read and can bring a new list
    // that replaces m_list before openMessage runs.
    const QString recId = m_list.at(path.row).recId;
    m_selectItem.accept(recId);
    openMessage(recId);
}

void BVMessageViewController::deleteRow(int row) {
    if (row < 0 || row >= m_list.size()) return;
    // Taken before the removal, after which this index belongs to the next message or to none.
    const QString recId = m_list.at(row).recId;
    m_list.removeAt(row);
    // m_list has to be one shorter by now, because the table counts its rows through numberOfRows
    // while it takes the row out.
    tableView()->deleteRows({kit::IndexPath{0, row}}, kit::RowAnimation::Fade);
    // The view model still holds the row until the answer comes. Success removes it there too; a
    // failure sends the unchanged list again, and the row reappears.
    m_deleteItem.accept(recId);
}

std::vector<kit::ContextualAction> BVMessageViewController::trailingSwipeActions(kit::TableView*, kit::IndexPath path) {
    QPointer<BVMessageViewController> weak(this);
    // The action keeps the id and not the row number, since a new page or another delete may move
    // the message while the swipe is open.
    const QString recId = path.row >= 0 && path.row < m_list.size() ? m_list.at(path.row).recId : QString();
    kit::ContextualAction remove;
    remove.style = kit::ContextualAction::Style::Destructive;
    // A filled bin on the system red, no title.
    remove.image = kit::Image::named(QStringLiteral("msg_delete")).withTintColor(GlobalPicker::textOnAccent());
    remove.backgroundColor = GlobalPicker::badgeRed();
    remove.handler = [weak, recId](std::function<void(bool)> completion) {
        if (!weak) {
            if (completion) completion(false);
            return;
        }
        // The row of that message now, wherever it moved.
        for (int row = 0; row < weak->m_list.size(); ++row)
            if (weak->m_list.at(row).recId == recId) weak->deleteRow(row);
        // The action counts as done even if the message has left the list meanwhile; only a screen
        // that is gone reports false.
        if (completion) completion(true);
    };
    return {remove};
}

// Swiped open, the row stands out as a round card of its own; closed, it is square until the table
// sets it up again.
void BVMessageViewController::willBeginEditingRow(kit::TableView* table, kit::IndexPath path) {
    kit::TableViewCell* cell = table->cellForRow(path);
    // The table may have no cell for this path, for instance when the row is out of view; there is
    // then nothing to restyle.
    if (!cell) return;
    kit::themeBackgroundColor(cell->contentView(), GlobalPicker::themeMessageRowSwiped());
    cell->contentView()->setCornerRadius(kMessageSwipedRowRadius);
    cell->contentView()->setMaskedCorners(kit::AllCorners);
}

void BVMessageViewController::didEndEditingRow(kit::TableView* table, kit::IndexPath path) {
    kit::TableViewCell* cell = table->cellForRow(path);
    if (!cell) return;
    kit::themeBackgroundColor(cell->contentView(), GlobalPicker::themeBackgroundElevated());
    // With radius 0 the mask of all corners set above has no effect. An outer row gets its round
    // corners back when cellForRow sets it up again.
    cell->contentView()->setCornerRadius(0);
}

std::optional<kit::ContextMenuConfiguration> BVMessageViewController::contextMenu(kit::TableView*, kit::IndexPath path) {
    if (path.row < 0 || path.row >= m_list.size()) return std::nullopt;
    const QString recId = m_list.at(path.row).recId;
    // The press alone marks the row read, before the preview is shown and whether or not it is
    // committed.
    m_selectItem.accept(recId);
    QPointer<BVMessageViewController> weak(this);
    kit::ContextMenuConfiguration menu;
    menu.identifier = QVariant::fromValue(path);
    // The message itself as the preview, outside any navigation controller; committing it opens
    // the same message (already counted as read by the press).
    menu.previewController = [recId] {
        // Needs only the id, so the closure does not hold the screen. The id is set before the
        // controller is handed over, so it is there when its view loads.
        auto* detail = new BVMessageDetailViewController;
        detail->id = recId;
        return detail;
    };
    menu.commit = [weak, recId] {
        // Calls openMessage and not didSelectRow, which would send the select event a second time.
        if (weak) weak->openMessage(recId);
    };
    menu.actions.push_back({sys::localized(QStringLiteral("删除")), true, [weak, recId] {
                                if (!weak) return;
                                for (int row = 0; row < weak->m_list.size(); ++row)
                                    if (weak->m_list.at(row).recId == recId) weak->deleteRow(row);
                            }, QStringLiteral("trash")});
    return menu;
}

void BVMessageViewController::navDeleteAction() {
    // With nothing to delete, no question is asked and no request is sent.
    if (m_list.isEmpty()) return;
    auto* tip = new BVMessageTipView;
    QPointer<BVMessageViewController> weak(this);
    // The card can outlive the screen, hence the weak pointer. The rows stay until the server has
    // answered, unlike those of a single delete.
    tip->sureBlock = [weak] {
        if (weak) weak->m_deleteAll.accept(rx::Unit());
    };
    BVAlertView::showAlert(tip);
}

#include "moc_BVMessageViewController.cpp"
