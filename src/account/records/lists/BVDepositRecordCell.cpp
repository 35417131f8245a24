/*
 * Shows one day of deposits, withdrawals or other funds records as a card that opens onto a table
 * of rows. A configure sets the kind in type (0 deposits, 3 withdrawals, otherwise funds) and
 * fills the list that belongs to it; counting, cells, routes and actions then read the list that
 * type selects, so the two must change together. Deleting starts from a swipe or the row's menu,
 * finds the order again by its id and reports it to the delegate. A pan recogniser on the table
 * settles whether a sideways drag belongs to a row or to the outer scroll view.
 */
#include "account/records/lists/BVDepositRecordCell.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <QLocale>
#include <QPointer>
#include <QUrl>
#include <cmath>

namespace {

// Design lengths of a day of records and of its rows, scaled to the screen's width.
struct RecordDayCellStyle {
    // Also used as the arrow's distance from the top of the day's header, where it has to equal
    // dayTop.
    double inset = 16;           // the texts from the card's sides
    // A day's header: its date and arrow above a hairline, then its records' rows.
    double dayTop = 16;
    double dayHeaderHeight = 49; // down to the hairline
    // Taken off the width, not off the far edge: the date starts at 16 and so ends 60 - 16 = 44
    // from the far side. The arrow begins 16 + 12 = 28 from it, which leaves 16 between them.
    double dayTimeRoom = 60;     // the date leaves this of the card's width
    double dayFont = Design::bodyFont;
    double arrowSide = 12;
    // A record's row: its round icon, title and time beside it, amount and state at the end.
    double rowHeight = 60;
    double iconSide = 36;
    double textGap = 12;         // between the icon and the texts
    double couponSide = 16;      // the coupon mark after the title
    // Used on both sides of the mark: after the title, and kept free before the amount.
    double couponGap = 6;
    double titleFont = Design::captionFont;
    double valueFont = 13;
    double textFont = Design::captionFont;
};
constexpr RecordDayCellStyle kRecordDayCell;
constexpr double kRecordDayRadius = 14;  // not scaled

kit::Label* recordCellLabel() {
    auto* label = new kit::Label;
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

QString recordAmountText(const QString& amount) { return QStringLiteral("$") + formattedDecimal(amount, 2, true); }

QString recordRoute(const char* route, const QString& id) {
    // Encoding keeps an id with reserved characters in one piece: "a&b" becomes "?a=a%26b" rather
    // than a second query item.
    return QString::fromLatin1(route) + QStringLiteral("?a=") + QString::fromUtf8(QUrl::toPercentEncoding(id));
}

} // namespace

BVDepositRecordTableViewCell::BVDepositRecordTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    // A row shows no selection: a tap opens the record's detail.
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_showImageView = new kit::ImageView;
    m_showImageView->setClipsToBounds(true);
    m_couponImageView = new kit::ImageView;
    m_couponImageView->setImage(kit::Image::named(QStringLiteral("coupon_icon")));
    m_titleLabel = recordCellLabel();
    m_valueLabel = recordCellLabel();
    m_timeLabel = new kit::Label;
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeTextRecordTime());
    m_stateLabel = new kit::Label;
    for (kit::View* v : std::initializer_list<kit::View*>{m_showImageView, m_couponImageView, m_titleLabel, m_valueLabel, m_timeLabel, m_stateLabel})
        contentView()->addSubview(v);
}

// Answers source texts that still have to be looked up, and an empty text for an unknown status.
// The kind of order matters for "0" alone.
QString BVDepositRecordTableViewCell::stateText(const QString& status, bool withdrawal) {
    if (status == QLatin1String("1")) return QStringLiteral("成功");
    if (status == QLatin1String("2")) return QStringLiteral("失败");
    if (status == QLatin1String("0")) return withdrawal ? QStringLiteral("支付中") : QStringLiteral("待支付");
    if (status == QLatin1String("-1")) return QStringLiteral("已取消");
    return QString();
}

QColor BVDepositRecordTableViewCell::stateColor(const QString& status) {
    if (status == QLatin1String("1")) return GlobalPicker::profitGreen();
    if (status == QLatin1String("2")) return GlobalPicker::recordFailedRed();
    if (status == QLatin1String("0")) return GlobalPicker::cautionYellow();
    if (status == QLatin1String("-1")) return GlobalPicker::inactiveGrey();
    // An invalid colour marks an unknown status; detailStateColor tests the status beforehand so
    // as not to receive it.
    return QColor();
}

QString BVDepositRecordTableViewCell::withdrawalTitle(const BVWithdrawalRecordModel& record) {
    // The bank comes before the network when both are filled: type name "Card" with bank "ABC"
    // reads "Card-ABC". With neither, the type name stands alone, without a dash.
    if (!record.walletContent.bank.isEmpty()) return record.walletTypeName + QStringLiteral("-") + record.walletContent.bank;
    if (!record.walletContent.network.isEmpty()) return record.walletTypeName + QStringLiteral("-") + record.walletContent.network;
    return record.walletTypeName;
}

// Fills in what deposits and withdrawals share. The coupon mark is left to the two callers, and
// every text and colour is set again, because a reused cell still holds those of its last record.
void BVDepositRecordTableViewCell::configureOrder(const QString& logoText, const QString& title, const QString& price, const QString& status,
                                                  const QString& createtime, bool withdrawal) {
    const QUrl logo(logoText);
    // A text such as "logo.png" parses as a valid but relative URL, and an empty one is not valid;
    // both are left with the placeholder.
    const bool usable = logo.isValid() && !logo.scheme().isEmpty();
    // The placeholder follows the theme; a logo that arrived stays (the loader keeps it).
    kit::ImageView* view = m_showImageView;
    kit::Theme::bind(this, QStringLiteral("recordLogo"), [view, logo, usable](int index) {
        // Images made by name count as placeholders and a nameless one as the loaded logo. So a
        // change of theme swaps a placeholder but leaves a logo alone, and a logo of another
        // record, whose URL differs, does not count as arrived.
        const bool arrived = view->imageUrl() == logo && !view->image().isNull() && view->image().name().isEmpty();
        if (usable && arrived) return;
        const kit::Image placeholder = kit::Image::named(index == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle"));
        if (usable) view->setImageUrl(logo, placeholder);
        else view->setImage(placeholder);
    });
    const bool cancelled = status == QLatin1String("-1");
    m_titleLabel->setText(title);
    m_valueLabel->setText(recordAmountText(price));
    for (kit::Label* label : {m_titleLabel, m_valueLabel}) {
        // The picker holds one colour for each theme; grey in both makes a cancelled order look
        // the same in either. The other branch is needed to take the grey off a reused cell.
        if (cancelled) kit::themeTextColor(label, kit::ColorPicker{GlobalPicker::inactiveGrey(), GlobalPicker::inactiveGrey()});
        else kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    }
    m_timeLabel->setText(timestampDateTimeText(createtime, QStringLiteral("HH:mm:ss")));
    const QString state = stateText(status, withdrawal);
    m_stateLabel->setText(state.isEmpty() ? QString() : sys::localized(state));
    m_stateLabel->setTextColor(stateColor(status));
    // The frames depend on the widths of the new texts, so they have to be worked out again.
    setNeedsLayout();
}

void BVDepositRecordTableViewCell::configure(const BVDepositRecordModel& record) {
    // Any voucher id but "0" carries the icon, the empty one too.
    m_couponImageView->setHidden(record.couponId == QLatin1String("0"));
    configureOrder(record.logoImgText, record.paytypeText, record.price, record.status, record.createtime, false);
}

void BVDepositRecordTableViewCell::configure(const BVWithdrawalRecordModel& record) {
    m_couponImageView->setHidden(true);
    configureOrder(record.logoImgText, withdrawalTitle(record), record.price, record.status, record.createtime, true);
}

void BVDepositRecordTableViewCell::configure(const BVFundsDetailModel& fundsRecord) {
    // The logo's theme binding may remain from an order this cell showed before; left in place, it
    // could put that logo or a placeholder over the icon at a change of theme.
    kit::Theme::unbind(this, QStringLiteral("recordLogo"));
    // Stops a logo still on its way for the earlier record from replacing the icon set next.
    m_showImageView->cancelImageLoad();
    m_showImageView->setImage(kit::Image::named(fundsRecord.markType == QLatin1String("5") ? QStringLiteral("deposit_activity")
                                                                                           : QStringLiteral("deposit_commission")));
    // Mark "5" shows the record's own description as it came; any other mark shows one fixed,
    // looked-up title, in step with the choice of icon above.
    m_titleLabel->setText(fundsRecord.markType == QLatin1String("5") ? fundsRecord.description : sys::localized(QStringLiteral("佣金划转")));
    m_valueLabel->setText(recordAmountText(fundsRecord.amount));
    for (kit::Label* label : {m_titleLabel, m_valueLabel}) kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    m_couponImageView->setHidden(true);
    m_timeLabel->setText(timestampDateTimeText(fundsRecord.createtime, QStringLiteral("HH:mm:ss")));
    // No status is read for a funds record: it is shown as successful, in the same green as an
    // order with status "1".
    m_stateLabel->setText(sys::localized(QStringLiteral("成功")));
    m_stateLabel->setTextColor(GlobalPicker::profitGreen());
    setNeedsLayout();
}

void BVDepositRecordTableViewCell::setEndsCard(bool ends) {
    // The card clips only its own fill: each part painted at its corners rounds them too.
    for (kit::View* part : {static_cast<kit::View*>(this), contentView()}) {
        // The zero matters for reuse: a cell that once ended a card would otherwise keep its round
        // corners in the middle of another.
        part->setCornerRadius(ends ? kRecordDayRadius : 0);
        part->setMaskedCorners(kit::BottomLeftCorner | kit::BottomRightCorner);
    }
}

void BVDepositRecordTableViewCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    // The cell's own size: its content view may not have followed it yet when this runs.
    const double width = bounds().width();
    const double height = bounds().height();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{width, rtl};
    m_titleLabel->setFont(appFont(scaledToWidth(kRecordDayCell.titleFont), kit::FontWeight::Medium));
    m_valueLabel->setFont(appFont(scaledToWidth(kRecordDayCell.valueFont), kit::FontWeight::Medium));
    m_timeLabel->setFont(appFont(scaledToWidth(kRecordDayCell.textFont)));
    m_stateLabel->setFont(appFont(scaledToWidth(kRecordDayCell.textFont)));
    const double icon = scaledToWidth(kRecordDayCell.iconSide);
    // The icon sets both text lines: title and amount start at its top, time and state end at its
    // bottom. At scale 1 a row of 60 with an icon of 36 puts these at 12 and 48.
    const double top = (height - icon) / 2;
    m_showImageView->setCornerRadius(icon / 2);
    place(m_showImageView, scaledToWidth(kRecordDayCell.inset), top, icon, icon);
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    // The amount keeps its full width; the title and the time give way to it.
    const double valueX = width - scaledToWidth(kRecordDayCell.inset) - value.width();
    place(m_valueLabel, valueX, top, value.width(), value.height());
    const QSizeF state = m_stateLabel->intrinsicContentSize();
    place(m_stateLabel, width - scaledToWidth(kRecordDayCell.inset) - state.width(), top + icon - state.height(), state.width(), state.height());
    const double textX = scaledToWidth(kRecordDayCell.inset) + icon + scaledToWidth(kRecordDayCell.textGap);
    // A hidden mark takes no room from the title, a shown one 16 + 6 = 22 at scale 1.
    const double coupon = m_couponImageView->isHidden() ? 0 : scaledToWidth(kRecordDayCell.couponSide) + scaledToWidth(kRecordDayCell.couponGap);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    // The title takes its own width or what is left, whichever is less. At scale 1, in a card 343
    // wide with an amount of 80, valueX is 247 and textX 64: the title may have 247 - 6 - 64 =
    // 177, or 155 with the coupon mark. An amount too wide to leave anything gives 0.
    const double titleWidth = std::max(0.0, std::min(title.width(), valueX - scaledToWidth(kRecordDayCell.couponGap) - coupon - textX));
    place(m_titleLabel, textX, top, titleWidth, title.height());
    place(m_couponImageView, textX + titleWidth + scaledToWidth(kRecordDayCell.couponGap), top + (title.height() - scaledToWidth(kRecordDayCell.couponSide)) / 2, scaledToWidth(kRecordDayCell.couponSide), scaledToWidth(kRecordDayCell.couponSide));
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    place(m_timeLabel, textX, top + icon - time.height(), std::max(0.0, valueX - textX), time.height());
}

BVDepositRecordCell::BVDepositRecordCell(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    setCornerRadius(kRecordDayRadius);
    setClipsToBounds(true);
    // The card's fill is its content view's, and the table's under an open day: each rounds the
    // card's corners it paints.
    contentView()->setCornerRadius(kRecordDayRadius);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    m_timeLabel = recordCellLabel();
    m_arrowImageView = new kit::ImageView(kit::Image::named(QStringLiteral("fq_arrow_down")));
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    m_table = new kit::TableView;
    m_table->registerCell<BVDepositRecordTableViewCell>(QStringLiteral("cell"));
    m_table->setSeparatorsVisible(false);
    m_table->setBounces(false);
    m_table->setShowsVerticalScrollIndicator(false);
    kit::themeBackgroundColor(m_table, GlobalPicker::themeBackgroundElevated());
    m_table->setCornerRadius(kRecordDayRadius);
    m_table->setMaskedCorners(kit::BottomLeftCorner | kit::BottomRightCorner);
    m_table->setDataSource(this);
    m_table->setTableDelegate(this);
    for (kit::View* v : std::initializer_list<kit::View*>{m_timeLabel, m_arrowImageView, m_lineView, m_table}) contentView()->addSubview(v);
    // The swipe guard: a cancelled order's leftward swipe is the row's; the table opens the row's
    // actions only for it, and the pager's pan waits for it to fail.
    m_swipeGuard = new kit::PanGestureRecognizer;
    // The guard only watches: the rows under it still get their touches, so a tap can open a
    // record.
    m_swipeGuard->setCancelsTouchesInView(false);
    m_swipeGuard->hysteresis = kit::ScrollView::touchSlop;  // decided by the time the table's drag starts
    // The recogniser's callbacks hold the card by QPointer, which turns null once the card is
    // destroyed; each then answers false.
    QPointer<BVDepositRecordCell> self(this);
    m_swipeGuard->shouldBegin = [self](kit::GestureRecognizer* recognizer) {
        return self && self->guardBegins(static_cast<kit::PanGestureRecognizer*>(recognizer));
    };
    m_swipeGuard->shouldRecognizeSimultaneously = [self](kit::GestureRecognizer*, kit::GestureRecognizer* other) {
        // Recognisers of the table may run alongside the guard, as the table's own drag has to
        // open the row's actions. One on another view, such as the outer scroll view's, may not.
        return self && other->view() == self->m_table;
    };
    m_table->addGestureRecognizer(m_swipeGuard);
    m_table->setSwipeGuard(m_swipeGuard);
}

// The swipe rule on plain values, without a recogniser or console lines. For a deletable order
// (-30, 10) is taken; (30, 0) goes right and (0, 0) goes nowhere, so both end at the first test.
bool BVDepositRecordCell::takesSwipe(QPointF translation, bool deletable) {
    if (translation.x() >= 0) return false;
    if (mainlyVertical(translation)) return false;
    return deletable;
}

// A drag counts as vertical once y reaches half of x: (-30, 15) gives 30 >= 30 and is vertical,
// (-30, 14) gives 28 and is sideways. The signs do not matter.
bool BVDepositRecordCell::mainlyVertical(QPointF translation) { return std::abs(translation.y()) * 2 >= std::abs(translation.x()); }

QString BVDepositRecordCell::distanceText(double points) {
    // A floating-point number as its shortest text, a whole one with ".0" (30 reads "30.0").
    QString text = QString::number(points, 'g', QLocale::FloatingPointShortest);
    // A text with an exponent, such as "1e+20", is left as it is, and so are infinity and
    // not-a-number, where ".0" would make no sense.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && std::isfinite(points)) text += QStringLiteral(".0");
    return text;
}

// Whether the guard begins, with the console line that says why: the card takes a leftward,
// mainly sideways swipe over an order that can be deleted; any other leaves it to the pager.
bool BVDepositRecordCell::guardBegins(kit::PanGestureRecognizer* pan) const {
    const QPointF moved = pan->translation();
    // A drag to the right, or one with no sideways part, is turned down without a console line.
    if (moved.x() >= 0) return false;
    if (mainlyVertical(moved)) {
        qInfo().noquote() << QStringLiteral("⚠️ 主要是垂直滑动 (x:%1, y:%2)，不拦截手势").arg(distanceText(std::abs(moved.x())), distanceText(std::abs(moved.y())));
        return false;
    }
    // The touch is measured in the visible table and the rows in its whole content, so the scroll
    // offset is added. At scale 1, a touch at 30 in a table scrolled by 60 lies at 90, in the
    // second row of 60.
    const auto path = m_table->indexPathForRow(pan->location(m_table) + m_table->contentOffset());
    // Unlike rowCount, this counts no rows for the funds kinds, so a swipe over a funds record is
    // left to the outer view.
    const int rows = int(type == 0 ? m_list.size() : type == 3 ? m_list3.size() : 0);
    if (!path || path->row < 0 || path->row >= rows) {
        qInfo().noquote() << QStringLiteral("⚠️ 非 type 0 或无法获取 indexPath，不拦截手势");
        return false;
    }
    const QString status = order(path->row).second;
    // Must stay the same test as in trailingSwipeActions: if the guard accepted other statuses, it
    // would hold the outer view back for a row that has no action to open.
    if (status == QLatin1String("-1")) {
        qInfo().noquote() << QStringLiteral("✅ Cell[%1] 可编辑且水平滑动，拦截侧滑手势").arg(path->row);
        return true;
    }
    qInfo().noquote() << QStringLiteral("⚠️ Cell[%1] 不可编辑(status=%2)，不拦截手势").arg(path->row).arg(status);
    return false;
}

void BVDepositRecordCell::waitForSwipe(kit::ScrollView* outer) {
    if (!outer) return;
    // Each configure that brings an outer scroll view passes here, so a reused card asks again;
    // only the console line below is limited to one.
    outer->panGestureRecognizer()->requireToFail(m_swipeGuard);
    // Said once, when an outer list first waits for this card.
    if (m_toldWaiting) return;
    m_toldWaiting = true;
    qInfo().noquote() << QStringLiteral("✅ 已设置外层 scrollView 等待侧滑手势");
}

BVDepositRecordCell::~BVDepositRecordCell() {
    // The table can be destroyed after this body has run, when the overrides it would call are
    // already gone, so it has to forget the card first.
    m_table->setDataSource(nullptr);
    m_table->setTableDelegate(nullptr);
}

QString BVDepositRecordCell::depositDetailRoute(const QString& id) { return recordRoute("bv://account/deposit/record/detail", id); }
QString BVDepositRecordCell::otherDetailRoute(const QString& id) { return recordRoute("bv://account/deposit/record/other/detail", id); }
QString BVDepositRecordCell::withdrawalDetailRoute(const QString& id) { return recordRoute("bv://account/withdraw/record/detail", id); }

int BVDepositRecordCell::rowCount() const { return int(type == 0 ? m_list.size() : type == 3 ? m_list3.size() : m_list2.size()); }

// A funds kind or a row outside the list gives two empty texts. Callers read the empty id as "no
// such order", which saves them a range check of their own.
std::pair<QString, QString> BVDepositRecordCell::order(int row) const {
    if (type == 0 && row >= 0 && row < m_list.size()) return {m_list.at(row).id, m_list.at(row).status};
    if (type == 3 && row >= 0 && row < m_list3.size()) return {m_list3.at(row).id, m_list3.at(row).status};
    return {};
}

void BVDepositRecordCell::setDay(bool isSelect, const QString& date) {
    // The same day again (a list shown anew, an order of it settled) leaves the header as it is.
    if (m_day && m_day->first == isSelect && m_day->second == date) return;
    // Remembered as the pair that was shown, open state and date together: opening the same day
    // again still counts as a change and gets past the test above.
    m_day = std::pair(isSelect, date);
    m_timeLabel->setText(timestampDateText(date));
    m_arrowImageView->setImage(kit::Image::named(isSelect ? QStringLiteral("fq_arrow_up") : QStringLiteral("fq_arrow_down")));
    m_lineView->setHidden(!isSelect);
    m_table->setHidden(!isSelect);
    setNeedsLayout();
}

void BVDepositRecordCell::configure(bool isSelect, const QString& date, const QList<BVDepositRecordModel>& list, int kind,
                                    kit::ScrollView* otherScrollView) {
    m_otherScrollView = otherScrollView;
    waitForSwipe(otherScrollView);
    // Read before type is overwritten. Orders can be exchanged row by row only if the table
    // already shows this kind; after another kind, its rows have to be built anew.
    const bool sameKind = type == kind;
    type = kind;
    // The lists of the other kinds are emptied, so cellForRow cannot fall through to records of an
    // earlier use.
    m_list2.clear();
    m_list3.clear();
    setDay(isSelect, date);
    if (sameKind) return takeOrders(m_list, list);
    m_list = list;
    m_table->reloadData();
}

template <class Record>
void BVDepositRecordCell::takeOrders(QList<Record>& shown, const QList<Record>& list) {
    // With a different count the rows no longer pair up by index, so the whole table is reloaded.
    // With the same count only the rows that differ are configured: when one of five orders goes
    // from "0" to "1", one cell changes.
    if (shown.size() != list.size()) {
        shown = list;
        m_table->reloadData();
        return;
    }
    // The new list is in place before any cell is touched, so whatever the table asks meanwhile is
    // answered from it; the old one is kept just for the comparison.
    const QList<Record> before = std::exchange(shown, list);
    // A day the list did not touch still shares its orders with the ones shown.
    if (before.isSharedWith(shown)) return;
    for (qsizetype row = 0; row < shown.size(); ++row) {
        if (before.at(row) == shown.at(row)) continue;
        // A row without a cell at present needs no work here: cellForRow fills it from the new
        // list when it is next shown.
        if (auto* cell = static_cast<BVDepositRecordTableViewCell*>(m_table->cellForRow(kit::IndexPath{0, int(row)})))
            cell->configure(shown.at(row));
    }
}

void BVDepositRecordCell::configure(bool isSelect, const QString& date, const QList<BVFundsDetailModel>& list2, int kind,
                                    kit::ScrollView* otherScrollView) {
    // A null here keeps the scroll view that was stored before; the overloads for orders store
    // what they are given, null included.
    if (otherScrollView) m_otherScrollView = otherScrollView;
    waitForSwipe(otherScrollView);
    type = kind;
    m_list2 = list2;
    m_list.clear();
    m_list3.clear();
    setDay(isSelect, date);
    // Funds records are not compared row by row: each call reloads the table, even with the same
    // kind and an equal list.
    m_table->reloadData();
}

void BVDepositRecordCell::configure(bool isSelect, const QString& date, const QList<BVWithdrawalRecordModel>& list3,
                                    kit::ScrollView* otherScrollView) {
    m_otherScrollView = otherScrollView;
    waitForSwipe(otherScrollView);
    // Has to be read before type becomes 3; afterwards it would be true each time and the rows of
    // another kind would be kept.
    const bool sameKind = type == 3;
    type = 3;
    m_list.clear();
    m_list2.clear();
    setDay(isSelect, date);
    if (sameKind) return takeOrders(m_list3, list3);
    m_list3 = list3;
    m_table->reloadData();
}

void BVDepositRecordCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double height = contentView()->bounds().height();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{width, rtl};
    m_timeLabel->setFont(appFont(scaledToWidth(kRecordDayCell.dayFont), kit::FontWeight::Medium));
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    place(m_timeLabel, scaledToWidth(kRecordDayCell.inset), scaledToWidth(kRecordDayCell.dayTop), std::max(0.0, width - scaledToWidth(kRecordDayCell.dayTimeRoom)), time.height());
    const double arrow = scaledToWidth(kRecordDayCell.arrowSide);
    // Centred on the date's line: with a date 20 high and an arrow of 12 at scale 1, the top is 16
    // + 4 = 20. The 16 is taken from inset while the date uses dayTop, so changing one of them
    // alone moves the arrow off the date.
    place(m_arrowImageView, width - scaledToWidth(kRecordDayCell.inset) - arrow, scaledToWidth(kRecordDayCell.inset) + (time.height() - arrow) / 2, arrow, arrow);
    const double lineTop = scaledToWidth(kRecordDayCell.dayHeaderHeight);
    const double hairline = hairlineWidth();  // one physical pixel
    place(m_lineView, scaledToWidth(kRecordDayCell.inset), lineTop, std::max(0.0, width - scaledToWidth(2 * kRecordDayCell.inset)), hairline);
    // The table gets what the header leaves: at scale 1, a card 170 high with a hairline of 1
    // leaves 170 - 49 - 1 = 120, two rows of 60. A card no higher than its header gives the table
    // height 0.
    m_table->setFrame({0, lineTop + hairline, width, std::max(0.0, height - lineTop - hairline)});
}

int BVDepositRecordCell::numberOfRows(kit::TableView*, int) { return rowCount(); }

kit::TableViewCell* BVDepositRecordCell::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVDepositRecordTableViewCell*>(table->dequeueReusableCell(QStringLiteral("cell"), path));
    // Set for each cell, not just the last, since a dequeued one may have ended a card before.
    cell->setEndsCard(path.row == rowCount() - 1);
    // Kind and range are tested together. An order row past its list falls through to the funds
    // list, which is empty while orders are shown, so the cell is then left unconfigured instead
    // of reading out of range.
    if (type == 0 && path.row < m_list.size()) cell->configure(m_list.at(path.row));
    else if (type == 3 && path.row < m_list3.size()) cell->configure(m_list3.at(path.row));
    else if (path.row < m_list2.size()) cell->configure(m_list2.at(path.row));
    return cell;
}

std::optional<double> BVDepositRecordCell::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kRecordDayCell.rowHeight); }

// Chooses the detail screen by kind. A row outside its list gives an empty route, which openRoute
// ignores, so a tap on a row that has just gone does nothing.
QString BVDepositRecordCell::routeFor(int row) const {
    if (type == 0) return row >= 0 && row < m_list.size() ? depositDetailRoute(m_list.at(row).id) : QString();
    if (type == 3) return row >= 0 && row < m_list3.size() ? withdrawalDetailRoute(m_list3.at(row).id) : QString();
    return row >= 0 && row < m_list2.size() ? otherDetailRoute(m_list2.at(row).id) : QString();
}

void BVDepositRecordCell::openRoute(const QString& route) {
    if (route.isEmpty()) return;
    BVURLNavigator::shared().open(route, owningNavigationController(this));
}

void BVDepositRecordCell::didSelectRow(kit::TableView*, kit::IndexPath path) { openRoute(routeFor(path.row)); }

// The order leaves this card at once; the page's view model sends the delete, and a refusal
// brings the list back with the order in it.
void BVDepositRecordCell::deleteRow(int row) {
    // Turns away rows that are gone and funds records, for which order answers an empty id. Past
    // this line type is 0 or 3, which is why the plain else below can mean withdrawals.
    if (order(row).first.isEmpty()) return;
    if (type == 0) m_list.removeAt(row);
    else m_list3.removeAt(row);
    // Told after the list has shrunk, because numberOfRows reads that list and has to agree with
    // the removal.
    m_table->deleteRows({kit::IndexPath{0, row}}, kit::RowAnimation::Fade);
    // The row is the place the order had before it was removed; in this card's own list that index
    // now belongs to the next order or to none.
    if (delegate) delegate->depositRecordCellDidDelete(tag, row);
}

std::vector<kit::ContextualAction> BVDepositRecordCell::trailingSwipeActions(kit::TableView*, kit::IndexPath path) {
    const auto [id, status] = order(path.row);
    // Orders that are not cancelled and funds records get an empty set of actions.
    if (id.isEmpty() || status != QLatin1String("-1")) return {};
    kit::ContextualAction remove;
    remove.style = kit::ContextualAction::Style::Destructive;
    // A filled bin on the system red, no title.
    remove.image = kit::Image::named(QStringLiteral("trash_fill"));
    remove.backgroundColor = GlobalPicker::badgeRed();
    remove.performsWithFullSwipe = true;
    QPointer<BVDepositRecordCell> weak(this);
    remove.handler = [weak, id](std::function<void(bool)> done) {
        // The card may be destroyed while the action is open; the swipe is then ended as not
        // carried out.
        if (!weak) return done(false);
        // The row may have moved since the swipe began: the order is found by its id.
        for (int row = 0; row < weak->rowCount(); ++row)
            if (weak->order(row).first == id) {
                // The swipe is told of its success while the row is still in the table, then the
                // row goes. The return is needed as well: after the removal the loop's index no
                // longer fits the list.
                done(true);
                weak->deleteRow(row);
                return;
            }
        // No row carries the id any more, for instance because a new list came without the order,
        // so nothing is deleted and the delegate is not called.
        done(false);
    };
    return {remove};
}

std::optional<kit::ContextMenuConfiguration> BVDepositRecordCell::contextMenu(kit::TableView*, kit::IndexPath path) {
    if (path.row >= rowCount()) return std::nullopt;
    kit::ContextMenuConfiguration menu;
    // Carries the row's place through the menu: willPerformPreviewAction takes it out again to
    // find the record to open.
    menu.identifier = QVariant::fromValue(path);
    const auto [orderId, status] = order(path.row);
    // order knows no funds records, so for kinds 1 and 2 the id is taken from their list. The
    // check against rowCount above keeps at() from running past its end.
    const QString id = type == 1 || type == 2 ? m_list2.at(path.row).id : orderId;
    const QString screen = type == 0   ? QString(BVScreenName::depositRecordDetail)
                           : type == 3 ? QString(BVScreenName::withdrawalRecordDetail)
                                       : QString(BVScreenName::depositRecordOtherDetail);
    menu.previewController = [screen, id]() -> kit::ViewController* {
        // Made when the preview is asked for, not along with the menu. The screen is known only by
        // name here, so its id is set as a Qt property; this has to happen before the screen
        // loads, since a detail screen reads its id at that moment.
        auto* made = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(screen));
        if (made) made->setProperty("id", id);
        return made;
    };
    // For a funds record the status is empty, so its menu offers the preview without a delete.
    if (status == QLatin1String("-1")) {
        QPointer<BVDepositRecordCell> weak(this);
        // A withdrawal leaves the card at once, as from its swipe; a deposit order stays until the
        // page's list, once its view model has removed the order, shows the day again.
        menu.actions.push_back({sys::localized(QStringLiteral("删除")), true, [weak, id] {
                                    // The menu can stay open while the card is destroyed or its
                                    // list changes, hence the weak pointer and the search by id
                                    // instead of a remembered row.
                                    if (!weak) return;
                                    for (int row = 0; row < weak->rowCount(); ++row) {
                                        if (weak->order(row).first != id) continue;
                                        if (weak->type == 3) return weak->deleteRow(row);
                                        if (weak->delegate) weak->delegate->depositRecordCellDidDelete(weak->tag, row);
                                        return;
                                    }
                                }, QStringLiteral("trash")});
    }
    return menu;
}

void BVDepositRecordCell::willPerformPreviewAction(kit::TableView*, const kit::ContextMenuConfiguration& menu) {
    // A menu whose identifier holds no index path is not one made by contextMenu above, so there
    // is no row to open.
    if (!menu.identifier.canConvert<kit::IndexPath>()) return;
    openRoute(routeFor(menu.identifier.value<kit::IndexPath>().row));
}

#include "moc_BVDepositRecordCell.cpp"
