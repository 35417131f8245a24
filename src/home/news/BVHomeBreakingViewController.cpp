#include "home/news/BVHomeBreakingViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/DateText.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "home/news/BVHomeBreakingDetailViewController.h"
#include "kit/ShapeView.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <QPointer>

namespace {

// Design lengths of the flash list, scaled where used.
struct FlashStyle {
    double rowSide = 14, textLeading = 34, circleLeading = 14, circleSide = 6, textGap = 10, timeFont = 12, textFont = 14, rowExtra = 40;
    double headerHeight = 52, headerInset = 14, headerTitleFont = 16, switchFont = 10, switchIcon = 10, switchGap = 2;
    double switchReachY = 6, switchReachX = 12;
};
// The card's corners (the header's top ones, the last row's bottom ones); not scaled.
constexpr double kFlashCardCorner = 16;
constexpr double kSwitchOffAlpha = 0.5;
constexpr FlashStyle kFlash;

double fs(double v) { return scaledToWidth(v); }

} // namespace

DashedLineLayerView::DashedLineLayerView(QWidget* parent) : kit::View(parent), m_shape(new kit::ShapeView) {
    m_shape->setFillColor(QColor());
    m_shape->setLineWidth(1);
    m_shape->setLineDashPattern({4, 2});
    addSubview(m_shape);
}

void DashedLineLayerView::layoutSubviews() {
    m_shape->setFrame(bounds());
    m_shape->setStrokeColor(GlobalPicker::themeFillSoft().at(kit::Theme::index()));
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(0, bounds().height());
    m_shape->setPath(path);
}

BVHomeBreakingCell::BVHomeBreakingCell(const QString& identifier) : kit::TableViewCell(identifier) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    m_timeLabel = new kit::Label;
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeTextSecondary());
    m_circleView = new kit::View;
    kit::themeBackgroundColor(m_circleView, GlobalPicker::themeBackgroundPage());
    kit::themeBorderColor(m_circleView, GlobalPicker::themeTextSecondary());
    m_circleView->setBorderWidth(1);
    m_circleView->setClipsToBounds(true);
    m_lineView = new DashedLineLayerView;
    m_titleLabel = new kit::Label;
    m_titleLabel->setNumberOfLines(0);
    for (kit::View* v : std::initializer_list<kit::View*>{m_timeLabel, m_circleView, m_lineView, m_titleLabel}) contentView()->addSubview(v);
}

void BVHomeBreakingCell::configure(const BVHomeBreakingModel& model) {
    m_titleLabel->setText(model.summary);
    m_timeLabel->setText(timestampDateTimeText(model.createTime, QStringLiteral("HH:mm")));
    m_important = model.isImportant();
    if (m_important) m_titleLabel->setTextColor(GlobalPicker::themeBlueColor());
    else kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
}

void BVHomeBreakingCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const FlashStyle& s = kFlash;
    const QRectF b = contentView()->bounds();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const kit::LeadingPlacer place{b.width(), rtl};
    m_timeLabel->setFont(appFont(fs(s.timeFont), kit::FontWeight::Medium));
    m_titleLabel->setFont(appFont(fs(s.textFont)));
    // Fonts here are sized in pixels, so their point size reads -1: measure the line instead.
    const double timeHeight = std::ceil(QFontMetricsF(m_timeLabel->font()).height());
    place(m_timeLabel, fs(s.textLeading), 0, b.width() - fs(s.textLeading) - fs(s.rowSide), timeHeight);
    const double circle = fs(s.circleSide);
    place(m_circleView, fs(s.circleLeading), (timeHeight - circle) / 2, circle, circle);
    m_circleView->setCornerRadius(circle / 2);
    place(m_lineView, fs(s.circleLeading) + circle / 2, (timeHeight + circle) / 2, 1, std::max(0.0, b.height() - (timeHeight + circle) / 2));
    const double textWidth = b.width() - fs(s.textLeading) - fs(s.rowSide);
    place(m_titleLabel, fs(s.textLeading), timeHeight + fs(s.textGap), textWidth, wrappedTextHeight(m_titleLabel->text(), m_titleLabel->font(), textWidth));
}

BVHomeBreakingHeaderView::BVHomeBreakingHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(kFlashCardCorner);
    m_bgView->setMaskedCorners(kit::TopCorners);
    m_bgView->setClipsToBounds(true);
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("今天")));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_importantButton = new kit::Button;
    m_importantButton->setAlpha(kSwitchOffAlpha);
    setHitAreaInsets(m_importantButton, {fs(kFlash.switchReachY), fs(kFlash.switchReachX), fs(kFlash.switchReachY), fs(kFlash.switchReachX)});
    m_importantLabel = new kit::Label(sys::localized(QStringLiteral("只看重要")));
    m_importantLabel->setUserInteractionEnabled(false);
    m_importantImageView = new kit::ImageView(kit::Image::named(QStringLiteral("broadcast_important_n")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_importantImageView->setUserInteractionEnabled(false);
    m_importantButton->addSubview(m_importantLabel);
    m_importantButton->addSubview(m_importantImageView);
    m_bgView->addSubview(m_titleLabel);
    m_bgView->addSubview(m_importantButton);
    addSubview(m_bgView);
    m_importantButton->addAction(kit::ControlEvent::TouchUpInside, [this] { importantButtonAction(); });
    kit::Theme::bind(this, QStringLiteral("importantSwitch"), [this](int) { restyle(); });
}

void BVHomeBreakingHeaderView::importantButtonAction() {
    m_importantButton->setSelected(!m_importantButton->isSelected());
    restyle();
    importantRelay.accept(m_importantButton->isSelected());
}

void BVHomeBreakingHeaderView::restyle() {
    const bool on = m_importantButton->isSelected();
    m_importantButton->setAlpha(on ? 1.0 : kSwitchOffAlpha);
    const QColor colour = on ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().current();
    m_importantLabel->setTextColor(colour);
    m_importantImageView->setTintColor(colour);
}

void BVHomeBreakingHeaderView::layoutSubviews() {
    const FlashStyle& s = kFlash;
    const QRectF b = bounds();
    m_bgView->setFrame(b);
    const bool rtl = isRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    m_titleLabel->setFont(appFont(fs(s.headerTitleFont), kit::FontWeight::Medium));
    m_importantLabel->setFont(appFont(fs(s.switchFont)));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    place(m_titleLabel, fs(s.headerInset), (b.height() - title.height()) / 2, title.width(), title.height());
    const QSizeF label = m_importantLabel->intrinsicContentSize();
    const double icon = fs(s.switchIcon);
    const double buttonWidth = label.width() + fs(s.switchGap) + icon;
    place(m_importantButton, b.width() - fs(s.headerInset) - buttonWidth, 0, buttonWidth, b.height());
    const kit::LeadingPlacer inButton{buttonWidth, rtl};
    inButton(m_importantLabel, 0, (b.height() - label.height()) / 2, label.width(), label.height());
    inButton(m_importantImageView, buttonWidth - icon, (b.height() - icon) / 2, icon, icon);
}

BVHomeBreakingViewController::BVHomeBreakingViewController(QObject* parent) : BVBaseTableViewController<BVHomeBreakingViewModel>(parent) {}

BVHomeBreakingViewController::~BVHomeBreakingViewController() = default;

void BVHomeBreakingViewController::setupUI() {
    kit::TableView* table = tableView();
    table->registerCell<BVHomeBreakingCell>(QStringLiteral("cell"));
    table->setSeparatorsVisible(false);
    table->setDataSource(this);
    table->setTableDelegate(this);
    // The header with the switch stays at the top while the rows scroll under it.
    m_header = new BVHomeBreakingHeaderView;
    m_header->setHidden(true);
    table->addSubview(m_header);
    view()->addSubview(table);
}

void BVHomeBreakingViewController::viewDidLoad() {
    BVBaseTableViewController<BVHomeBreakingViewModel>::viewDidLoad();
    // The list lives inside the home page, under its titles: it has no bar (and no back button) of its own.
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    BVHomeBreakingViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVHomeBreakingViewController> weak(this);
    bag.insert(m_header->importantRelay.asObservable().subscribe([weak](bool on) {
        if (weak) weak->m_importantRelay.accept(on);
    }));
    bag.insert(vm.transform({m_getData.asObservable(), m_importantRelay.asObservable()}).list.subscribe([weak](const QList<BVHomeBreakingModel>& list) {
        if (!weak) return;
        weak->m_list = list;
        weak->tableView()->reloadData();
    }));
    QPointer<kit::View> host(view());
    bag.insert(vm.hudLoading.asDriver().drive([host](bool loading) {
        if (host) BVLoading::loadingBinder(host, loading);
    }));
    m_getData.accept(rx::Unit());
}

void BVHomeBreakingViewController::viewDidLayoutSubviews() {
    BVBaseTableViewController<BVHomeBreakingViewModel>::viewDidLayoutSubviews();
    const double top = xNavBar()->isHidden() ? 0 : navigationBarTotalHeight();
    const double side = fs(kFlash.rowSide);
    tableView()->setFrame(QRectF(side, top, view()->bounds().width() - 2 * side, view()->bounds().height() - top));
}

int BVHomeBreakingViewController::numberOfRows(kit::TableView*, int) { return int(m_list.size()); }

kit::TableViewCell* BVHomeBreakingViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVHomeBreakingCell*>(table->dequeueReusableCell(QStringLiteral("cell"), path));
    if (path.row >= 0 && path.row < m_list.size()) cell->configure(m_list.at(path.row));
    // The last row closes the card the header opens.
    const bool last = path.row == m_list.size() - 1;
    cell->contentView()->setCornerRadius(last ? kFlashCardCorner : 0);
    cell->contentView()->setMaskedCorners(last ? unsigned(kit::BottomCorners) : unsigned(kit::AllCorners));
    cell->contentView()->setClipsToBounds(last);
    return cell;
}

std::optional<double> BVHomeBreakingViewController::heightForHeader(kit::TableView*, int) { return fs(kFlash.headerHeight); }

kit::View* BVHomeBreakingViewController::viewForHeader(kit::TableView*, int) { return m_header; }

std::optional<double> BVHomeBreakingViewController::heightForRow(kit::TableView*, kit::IndexPath path) {
    const double text = path.row >= 0 && path.row < m_list.size() ? m_list.at(path.row).cellHeight : 0;
    return fs(kFlash.rowExtra) + text;
}

void BVHomeBreakingViewController::didSelectRow(kit::TableView*, kit::IndexPath path) { openDetail(path.row); }

void BVHomeBreakingViewController::openDetail(int row) {
    if (row < 0 || row >= m_list.size() || !navigationController()) return;
    auto* detail = new BVHomeBreakingDetailViewController;
    detail->model = m_list.at(row);
    navigationController()->pushViewController(detail, true);
}

std::optional<kit::ContextMenuConfiguration> BVHomeBreakingViewController::contextMenu(kit::TableView*, kit::IndexPath path) {
    if (path.row < 0 || path.row >= m_list.size()) return std::nullopt;
    kit::ContextMenuConfiguration menu;
    menu.identifier = QVariant::fromValue(path);
    const BVHomeBreakingModel item = m_list.at(path.row);
    menu.previewController = [item] {
        auto* detail = new BVHomeBreakingDetailViewController;
        detail->model = item;
        return detail;
    };
    // The row the identifier names when the preview is committed (a reload may have changed it).
    QPointer<BVHomeBreakingViewController> weak(this);
    menu.commit = [weak, path] {
        if (weak) weak->openDetail(path.row);
    };
    return menu;
}

#include "moc_BVHomeBreakingViewController.cpp"
