#include "home/news/BVHomeBreakingViewController.h"

#include "base/text/AppFont.h"
#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVShareButton.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/formatting/DateText.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "home/news/BVHomeBreakingShareViewController.h"
#include "kit/ShapeView.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "network/BVAPISession.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <QPointer>

namespace {

// Design lengths of the flash list and detail, scaled where used.
struct FlashStyle {
    double rowSide = 14, textLeading = 34, circleLeading = 14, circleSide = 6, textGap = 10, timeFont = 12, textFont = 14, rowExtra = 40;
    double detailSide = 16, detailTop = 18, summaryFont = 16, detailTimeFont = 12, narrateFont = 14, disclaimerFont = 10, gap = 12;
    // The detail's header below the time (avatar, greeting, the card's arrow) and its row.
    double avatarTop = 20, avatarSide = 32, arrowWidth = 16, arrowHeight = 6;
    double narrateSide = 32, narrateTop = 8 /* scaled to the screen height */, noteSide = 30, noteGap = 26, rowExtra2 = 36;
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

BVHomeBreakingDetailViewController::BVHomeBreakingDetailViewController(QObject* parent)
    : BVBaseViewController<BVHomeBreakingDetailViewModel>(parent), m_typewriter(std::make_unique<BVTypewriter>(rx::SharingScheduler::current())) {}

BVHomeBreakingDetailViewController::~BVHomeBreakingDetailViewController() = default;

void BVHomeBreakingDetailViewController::viewDidLoad() {
    BVBaseViewController<BVHomeBreakingDetailViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("详情")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_scroll = new kit::ScrollView;
    m_scroll->setShowsHorizontalScrollIndicator(false);
    m_scroll->setAlwaysBounceVertical(true);
    kit::themeBackgroundColor(m_scroll, GlobalPicker::themeBackgroundPage());
    view()->addSubview(m_scroll);
    // The header: the item, its time, the assistant's greeting.
    m_summaryLabel = new kit::Label(model ? model->summary : QString());
    m_summaryLabel->setNumberOfLines(0);
    if (model && model->isImportant()) m_summaryLabel->setTextColor(GlobalPicker::themeBlueColor());
    else kit::themeTextColor(m_summaryLabel, GlobalPicker::themeTextPrimary());
    m_timeLabel = new kit::Label(model ? timestampDateTimeText(model->createTime) : QString());
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeTextPrimary());
    m_timeLabel->setAlpha(0.6);
    m_avatar = new kit::ImageView(kit::Image::named(QStringLiteral("flash_ai_avatar")));
    m_assistantLabel = new kit::Label(sys::localized(QStringLiteral("AI快讯助手")));
    m_assistantLabel->setNumberOfLines(0);
    kit::themeTextColor(m_assistantLabel, GlobalPicker::themeTextPrimary());
    // The card's own colour: it points from the card at the avatar.
    m_arrow = new kit::ImageView;
    kit::Theme::bind(m_arrow, QStringLiteral("image"), [arrow = m_arrow](int theme) {
        arrow->setImage(kit::Image::named(QStringLiteral("popover_arrow")).withTintColor(GlobalPicker::themeBackgroundElevated().at(theme)));
    });
    // The row: a card with the commentary and the note.
    m_card = new kit::View;
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setCornerRadius(16);
    m_card->setClipsToBounds(true);
    m_narrateLabel = new kit::Label;
    m_narrateLabel->setNumberOfLines(0);
    kit::themeTextColor(m_narrateLabel, GlobalPicker::themeTextPrimary());
    m_narrateLabel->setAlpha(0.9);
    m_disclaimerLabel = new kit::Label(sys::localized(QStringLiteral("AI快讯免责声明")));
    m_disclaimerLabel->setNumberOfLines(0);
    m_disclaimerLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_disclaimerLabel, GlobalPicker::themeTextPrimary());
    m_disclaimerLabel->setAlpha(0.5);
    for (kit::View* v : std::initializer_list<kit::View*>{m_summaryLabel, m_timeLabel, m_avatar, m_assistantLabel, m_card, m_arrow})
        m_scroll->addSubview(v);
    m_card->addSubview(m_narrateLabel);
    m_card->addSubview(m_disclaimerLabel);
    m_shareButton = addShareButton(xNavBar()->contentView());
    m_shareButton->addAction(kit::ControlEvent::TouchUpInside, [this] { shareButtonAction(); });
    // The bar stays on top, so that the error view, shown just below it, covers the page.
    view()->bringSubviewToFront(xNavBar());

    BVHomeBreakingDetailViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    rx::PublishSubject<rx::Unit> getData;
    QPointer<BVHomeBreakingDetailViewController> weak(this);
    bag.insert(vm.transform({getData.asObservable(), rx::just(model ? model->id : QString())}).aiNarrate.subscribe([weak](const QString& text) {
        if (!weak) return;
        weak->m_aiNarrate = text;
        weak->view()->setNeedsLayout();
        weak->m_typewriter->start(text, [weak](const QString& shown) {
            if (!weak) return;
            weak->m_narrateLabel->setText(shown);
            weak->view()->setNeedsLayout();
        });
    }));
    QPointer<kit::View> host(view());
    bag.insert(vm.loading.asDriver().drive([host](bool loading) {
        if (host) BVLoading::loadingBinder(host, loading);
    }));
    bag.insert(vm.error.asDriver().drive([weak](const rx::Error&) {
        if (weak) weak->errorView()->showBelowNavigationBar();
    }));
    getData.onNext(rx::Unit());
}

void BVHomeBreakingDetailViewController::shareButtonAction() {
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), this);
        return;
    }
    auto* poster = new BVHomeBreakingShareViewController;
    poster->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
    poster->model = model;
    poster->aiNarrate = m_aiNarrate;
    present(poster, true);
}

double BVHomeBreakingDetailViewController::rowHeight(const QString& narrate, double width) {
    const FlashStyle& s = kFlash;
    const double note = wrappedTextHeight(sys::localized(QStringLiteral("AI快讯免责声明")), appFont(fs(s.disclaimerFont)), width - fs(s.noteSide) * 2);
    const double text = wrappedTextHeight(narrate, appFont(fs(s.narrateFont)), width - fs(s.narrateSide) * 2);
    return note + text + fs(s.rowExtra2) + bottomSafeAreaInset();
}

void BVHomeBreakingDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVHomeBreakingDetailViewModel>::viewDidLayoutSubviews();
    if (!m_scroll) return;
    const FlashStyle& s = kFlash;
    const QRectF bounds = view()->bounds();
    const double top = navigationController() ? navigationBarTotalHeight() : 0;
    m_scroll->setFrame(QRectF(0, top, bounds.width(), bounds.height() - top));
    const double width = bounds.width();
    const double side = fs(s.detailSide);
    const kit::LeadingPlacer place{width, view()->layoutDirection() == Qt::RightToLeft};
    // Header.
    m_summaryLabel->setFont(appFont(fs(s.summaryFont), kit::FontWeight::Medium));
    const double summaryHeight = wrappedTextHeight(m_summaryLabel->text(), m_summaryLabel->font(), width - 2 * side);
    place(m_summaryLabel, side, fs(s.detailTop), width - 2 * side, summaryHeight);
    double y = fs(s.detailTop) + summaryHeight + fs(s.gap);
    m_timeLabel->setFont(appFont(fs(s.detailTimeFont)));
    const QSizeF time = m_timeLabel->sizeThatFits(QSizeF(width - 2 * side, 1000));
    place(m_timeLabel, width - side - time.width(), y, time.width(), time.height());
    y += time.height() + fs(s.avatarTop);
    const double avatar = fs(s.avatarSide);
    place(m_avatar, side, y, avatar, avatar);
    m_assistantLabel->setFont(appFont(fs(s.narrateFont)));
    const double tipX = side + avatar + side;
    const double tipWidth = std::max(0.0, width - tipX - side);
    const double tipHeight = wrappedTextHeight(m_assistantLabel->text(), m_assistantLabel->font(), tipWidth);
    place(m_assistantLabel, tipX, y + (avatar - tipHeight) / 2, tipWidth, tipHeight);
    const double headerBottom = y + avatar / 2 + tipHeight / 2 + fs(s.avatarTop);
    place(m_arrow, side + avatar / 2 - fs(s.arrowWidth) / 2, headerBottom - fs(s.arrowHeight), fs(s.arrowWidth), fs(s.arrowHeight));
    // Row: sized for the whole commentary, so typing neither grows nor moves it.
    const double row = rowHeight(m_aiNarrate, width);
    m_card->setFrame(QRectF(side, headerBottom, width - 2 * side, row));
    const kit::LeadingPlacer inCard{width - 2 * side, place.rightToLeft};
    const double textSide = fs(s.narrateSide) - side;
    m_narrateLabel->setFont(appFont(fs(s.narrateFont)));
    const double narrateHeight = wrappedTextHeight(m_aiNarrate, m_narrateLabel->font(), width - 2 * fs(s.narrateSide));
    const double narrateTop = scaledToHeight(s.narrateTop);
    // The typed part grows down from the top of the commentary's place.
    const double typedHeight = wrappedTextHeight(m_narrateLabel->text(), m_narrateLabel->font(), width - 2 * fs(s.narrateSide));
    inCard(m_narrateLabel, textSide, narrateTop, width - 2 * fs(s.narrateSide), typedHeight);
    m_disclaimerLabel->setFont(appFont(fs(s.disclaimerFont)));
    const double noteWidth = width - 2 * fs(s.noteSide);
    const double noteHeight = wrappedTextHeight(m_disclaimerLabel->text(), m_disclaimerLabel->font(), noteWidth);
    inCard(m_disclaimerLabel, fs(s.noteSide) - side, narrateTop + narrateHeight + fs(s.noteGap), noteWidth, noteHeight);
    m_scroll->setContentSize(QSizeF(width, headerBottom + row));
}

#include "moc_BVHomeBreakingViewController.cpp"
