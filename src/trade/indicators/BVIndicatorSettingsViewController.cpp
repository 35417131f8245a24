/*
 * Builds the indicator list screen and its rows. The table asks the controller for sections and
 * rows, and the answers are read afresh from the view model's order, so there is no second copy of
 * the list to keep in step. Switches, drags and the restore button write into that same order, and
 * a gear pushes a parameter screen. The charts are told separately, through leave(), from the back
 * arrow and the edge swipe.
 */
#include "trade/indicators/BVIndicatorSettingsViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorParameterViewController.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/indicators/BVIndicatorSettingsViews.h"
#include "trade/indicators/BVIndicatorTable.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>

namespace {

// Design lengths of the indicator list and its rows, scaled to the screen width where used.
struct IndicatorSettingsStyle {
    double titleFontSize = 13;
    double titleLeading = 16;
    double handleSide = 22;
    double controlGap = 50;        // between the content's end, the gear and the switch
    double barButtonFontSize = Design::bodyFont;
    double barButtonGap = 6;       // between the bar's title and the restore button
    double barButtonTrailing = 16; // the restore button from the bar's end; also its trailing touch margin
    double sectionTitleFontSize = 13;
    double sectionTitleLeading = 16;
    double rowHeight = 55;
    double headerHeight = 40;
};
constexpr IndicatorSettingsStyle kIndicatorSettings;

// Unscaled: the gear's side, the restore button's other touch margins and the
// first section's near-zero footer.
constexpr double kGearSide = 22;
constexpr double kRestoreHitVertical = 10;
constexpr double kRestoreHitLeading = 20;
constexpr double kFirstFooterHeight = 0.01;

} // namespace

BVIndicatorSettingsTableViewCell::BVIndicatorSettingsTableViewCell(const QString& reuseIdentifier)
    : BVIndicatorSwitchRowCell(reuseIdentifier, new kit::View), m_setButton(new kit::Button) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_setButton->setBackgroundImage(kit::Image::named(QStringLiteral("kline_type_set")));
    kit::themeBackgroundColor(lineView(), GlobalPicker::themeHairline());
    contentView()->addSubview(m_setButton);
    m_setButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        // The key is read at the tap, so a reused cell reports the indicator it shows at that
        // moment. With no gearAction set the tap does nothing.
        if (gearAction) gearAction(key());
    });
}

// Places everything from the trailing end inwards, each part measured from the one before. At a
// scale of 1 the handle spans 5 to 27 past contentEnd, the gear spans 72 to 50 before it, and the
// switch ends 122 before it. The gear's side and kHandleOverGrip stay unscaled, while the gaps
// grow with the screen.
void BVIndicatorSettingsTableViewCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const IndicatorSettingsStyle& st = kIndicatorSettings;
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    // The font goes first, because the title's intrinsic size, measured next, depends on it.
    titleLabel()->setFont(appFont(scaledToWidth(st.titleFontSize), kit::FontWeight::Medium));
    const QSizeF title = titleLabel()->intrinsicContentSize();
    titleLabel()->setFrame(QRectF(scaledToWidth(st.titleLeading), midY - title.height() / 2, title.width(), title.height()));
    // The row's content ends before the grip column of a movable row; the drag handle is drawn
    // over the grip, the gear and the switch stand off from the content's end.
    const double contentEnd = b.width() - kReorderGripWidth;
    const double handle = scaledToWidth(st.handleSide);
    compositorImageView()->setFrame(QRectF(contentEnd + kHandleOverGrip - handle, midY - handle / 2, handle, handle));
    const double gearEnd = contentEnd - scaledToWidth(st.controlGap);
    m_setButton->setFrame(QRectF(gearEnd - kGearSide, midY - kGearSide / 2, kGearSide, kGearSide));
    const double switchEnd = gearEnd - kGearSide - scaledToWidth(st.controlGap);
    const QSizeF sw = stateSwitch()->intrinsicContentSize();
    stateSwitch()->setFrame(QRectF(switchEnd - sw.width(), midY - sw.height() / 2, sw.width(), sw.height()));
    // One device pixel: at a scale of 3 the line is a third of a unit high and sits flush with the
    // row's bottom.
    const double hairline = 1.0 / ChartScreen::scale();
    lineView()->setFrame(QRectF(0, b.height() - hairline, contentEnd, hairline));
    // The frames above are worked out from left to right, so the mirroring has to come last; a
    // frame set after it would stay on the wrong side.
    if (isInterfaceRightToLeft()) mirrorSubviews(contentView(), b.width());
}

BVIndicatorSettingsViewController::BVIndicatorSettingsViewController(QObject* parent) : BaseViewController(parent) {}

// The table holds this controller as its data source and delegate, so the two are parted before
// the members it reads are destroyed.
BVIndicatorSettingsViewController::~BVIndicatorSettingsViewController() { detachTable(m_showTableView); }

void BVIndicatorSettingsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("指标设置")));
    m_rightButton = new kit::Button(sys::localized(QStringLiteral("恢复默认")));
    m_rightButton->setTitleColor(GlobalPicker::themeBlueColor());
    // The button takes the room between the title and the bar's end; a long translation wraps
    // there, set against the bar's end.
    m_rightButton->titleLabel()->setNumberOfLines(0);
    // Left and Right are physical sides and do not follow the reading direction, hence the choice
    // made here.
    m_rightButton->titleLabel()->setTextAlignment(isInterfaceRightToLeft() ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    setHitAreaInsets(m_rightButton, {kRestoreHitVertical, kRestoreHitLeading, kRestoreHitVertical, scaledToWidth(kIndicatorSettings.barButtonTrailing)});
    m_rightButton->addAction(kit::ControlEvent::TouchUpInside, [this] { rightButtonAction(); });
    xNavBar()->contentView()->addSubview(m_rightButton);
    kit::Label* barTitle = xNavBar()->titleLabel();
    m_rightButton->makeConstraints([barTitle](kit::ConstraintMaker& make) {
        make.leading().equalTo(barTitle->anchors().trailing()).offset(scaledToWidth(kIndicatorSettings.barButtonGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kIndicatorSettings.barButtonTrailing));
        make.centerY().equalTo(barTitle->anchors().centerY());
    });

    m_showTableView = new kit::TableView(kit::TableStyle::Grouped);
    m_showTableView->setSeparatorsVisible(false);
    m_showTableView->setBackgroundColor(Qt::transparent);
    m_showTableView->registerCell(QStringLiteral("cell"), [] { return new BVIndicatorSettingsTableViewCell(QStringLiteral("cell")); });
    m_showTableView->setDataSource(this);
    m_showTableView->setTableDelegate(this);
    m_showTableView->setReorderingEnabled(true);
    m_showTableView->setReorderGripWidth(BVIndicatorSettingsTableViewCell::kReorderGripWidth);  // drags by its handle at once
    // The table starts below the bar; its footer makes room for the home indicator itself.
    m_showTableView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    view()->addSubview(m_showTableView);
    m_showTableView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });

    // The edge swipe tells the charts as it begins; the back arrow once the screen has gone.
    QPointer<BVIndicatorSettingsViewController> weak(this);
    // Returning true lets the swipe go ahead; the call serves to tell the charts. The weak pointer
    // covers a closure that outlives the screen.
    setSwipeBackAllowed([weak] {
        if (weak) weak->m_viewModel.leave();
        return true;
    });
}

void BVIndicatorSettingsViewController::backAction() {
    BaseViewController::backAction();
    m_viewModel.leave();
}

void BVIndicatorSettingsViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The size depends on the screen width, so it is set again at each layout. The button is null
    // until viewDidLoad has made it.
    if (m_rightButton) m_rightButton->titleLabel()->setFont(appFont(scaledToWidth(kIndicatorSettings.barButtonFontSize)));
}

// Cells take both their order and their switch states from the model, so one reload after the
// reset brings the whole list up to date.
void BVIndicatorSettingsViewController::rightButtonAction() {
    m_viewModel.order().restoreDefaults();
    m_showTableView->reloadData();
}

// Finds the table row by its exact name, then hands the parameter screen the row's indicator
// value. The names in the stored order therefore have to match the table's spelling, such as "S&R"
// for CYX. Without a navigation controller nothing opens.
void BVIndicatorSettingsViewController::openParameterScreen(const QString& name) {
    const BVIndicatorInfo* info = BVIndicatorTable::byName(name);
    if (!info) {
        qDebug() << "转化失败";
        return;
    }
    kit::NavigationController* nav = navigationController();
    if (!nav) return;
    nav->pushViewController(new BVIndicatorParameterViewController(info->indicator), true);
}

int BVIndicatorSettingsViewController::numberOfSections(kit::TableView*) { return int(m_viewModel.order().list().size()); }

// value() gives an empty group for a section out of range, so the count is then 0. cellForRow
// indexes directly and needs a path within these counts.
int BVIndicatorSettingsViewController::numberOfRows(kit::TableView*, int section) {
    return int(m_viewModel.order().list().value(section).size());
}

// Cells are reused, so the key, the switch state and both callbacks are set on every call. The
// callbacks receive the indicator's name instead of capturing the path, so they still reach the
// right indicator after a drag has changed the row numbers. The cast relies on "cell" being
// registered with this one class.
kit::TableViewCell* BVIndicatorSettingsViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVIndicatorSettingsTableViewCell*>(table->dequeueReusableCell(QStringLiteral("cell"), path));
    const QString name = m_viewModel.order().list()[path.section][path.row];
    cell->setKey(name, m_viewModel.order().isOn(name));
    QPointer<BVIndicatorSettingsViewController> weak(this);
    cell->stateSwitchAction = [weak](const QString& key, bool on) {
        if (weak) weak->m_viewModel.order().setOn(key, on);
    };
    cell->gearAction = [weak](const QString& key) {
        if (weak) weak->openParameterScreen(key);
    };
    return cell;
}

std::optional<kit::IndexPath> BVIndicatorSettingsViewController::targetForMove(kit::TableView*, kit::IndexPath from, kit::IndexPath proposed) {
    // For a row held from section 0, row 3, a proposal of section 0, row 1 stands, while section
    // 1, row 0 becomes section 0, row 3 again.
    return proposed.section == from.section ? proposed : from;
}

// A drop in the other group puts the row back where it was.
void BVIndicatorSettingsViewController::moveRow(kit::TableView* table, kit::IndexPath from, kit::IndexPath to) {
    // After a successful move the table already shows the new order and needs no reload; after a
    // refused one the reload brings back the model's order.
    if (!m_viewModel.order().move(from.section, from.row, to.section, to.row)) table->reloadData();
}

std::optional<double> BVIndicatorSettingsViewController::heightForRow(kit::TableView*, kit::IndexPath) {
    return scaledToWidth(kIndicatorSettings.rowHeight);
}
std::optional<double> BVIndicatorSettingsViewController::heightForHeader(kit::TableView*, int) {
    return scaledToWidth(kIndicatorSettings.headerHeight);
}

// The note belongs under the second group only. viewForFooter splits the sections in the same way,
// and the two have to change together or the note gets a height that does not fit it.
std::optional<double> BVIndicatorSettingsViewController::heightForFooter(kit::TableView*, int section) {
    return section == 0 ? kFirstFooterHeight : BVIndicatorFooterView::preferredHeight();
}

kit::View* BVIndicatorSettingsViewController::viewForHeader(kit::TableView*, int section) {
    return new BVIndicatorHeaderView(section == 0 ? QStringLiteral("主图指标") : QStringLiteral("幅图指标"), kIndicatorSettings.sectionTitleFontSize,
                                     kIndicatorSettings.sectionTitleLeading);
}

kit::View* BVIndicatorSettingsViewController::viewForFooter(kit::TableView*, int section) {
    if (section == 0) return new kit::View;
    return new BVIndicatorFooterView;
}

#include "moc_BVIndicatorSettingsViewController.cpp"
