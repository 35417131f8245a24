#include "trade/indicators/BVIndicatorLandscapeScreenVC.h"

#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/InterfaceStyle.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/indicators/BVIndicatorSettingsViewController.h"
#include "trade/indicators/BVLSIndicationConfirmView.h"

#include <QFontMetricsF>

namespace {

double landscapeScaled(double v) { return scaledToWidth(v); }

kit::View* landscapeHairline() {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeHairline());
    return line;
}

kit::Button* landscapeTextButton(const char* key, double fontSize, kit::FontWeight weight) {
    auto* b = new kit::Button(sys::localized(QString::fromUtf8(key)));
    b->setTitleColor(GlobalPicker::themeBlueColor());
    b->titleLabel()->setFont(appFont(landscapeScaled(fontSize), weight));
    return b;
}

// A row of the indicator list: the name, and the highlight of the picked one.
class LandscapeSwitchCell : public kit::TableViewCell {
public:
    explicit LandscapeSwitchCell(const QString& id) : kit::TableViewCell(id), m_selectView(new kit::View), m_label(new kit::Label) {
        setSelectionStyle(kit::CellSelectionStyle::None);
        setBackgroundColor(Qt::transparent);
        m_lineView = landscapeHairline();
        m_selectView->setBackgroundColor(GlobalPicker::indicatorRowSelected());
        for (kit::View* v : {m_lineView, m_selectView, static_cast<kit::View*>(m_label)}) contentView()->addSubview(v);
    }
    void configure(const QString& title, bool picked) {
        m_label->setText(title);
        m_lineView->setHidden(picked);
        m_selectView->setHidden(!picked);
        if (picked) {
            kit::Theme::unbind(m_label, QStringLiteral("textColor"));
            m_label->setTextColor(GlobalPicker::themeBlueColor());
        } else {
            kit::themeTextColor(m_label, GlobalPicker::themeTextIndicatorIdle());
        }
        setNeedsLayout();
    }

protected:
    void layoutSubviews() override {
        kit::TableViewCell::layoutSubviews();
        const QRectF b = bounds();
        m_selectView->setFrame(b);
        const double hairline = 1.0 / ChartScreen::scale();
        m_lineView->setFrame(QRectF(landscapeScaled(6), b.height() - hairline, b.width(), hairline));
        m_label->setFont(appFont(landscapeScaled(10)));
        const QSizeF size = m_label->intrinsicContentSize();
        m_label->setFrame(QRectF(landscapeScaled(6), (b.height() - size.height()) / 2, size.width(), size.height()));
        if (isInterfaceRightToLeft()) mirrorSubviews(contentView(), b.width());
    }

private:
    kit::View* m_lineView = nullptr;
    kit::View* m_selectView;
    kit::Label* m_label;
};

kit::TableView* landscapePlainTable(kit::TableViewDataSource* source, kit::TableViewDelegate* delegate) {
    auto* table = new kit::TableView(kit::TableStyle::Plain);
    table->setSeparatorsVisible(false);
    table->setBackgroundColor(Qt::transparent);
    table->setDataSource(source);
    table->setTableDelegate(delegate);
    return table;
}

} // namespace

// ---- bar ----------------------------------------------------------------------------------------

BVLandscapeScreenNavBar::BVLandscapeScreenNavBar(QWidget* parent)
    : kit::View(parent), m_lineView(landscapeHairline()), m_segmentView(new kit::SegmentedControl), m_leftButton(new kit::Button),
      m_recoverButton(landscapeTextButton("恢复默认", 10, kit::FontWeight::Regular)),
      m_saveButton(landscapeTextButton("保存", 10, kit::FontWeight::Medium)),
      m_showRecoverButton(landscapeTextButton("恢复默认", 10, kit::FontWeight::Regular)) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_segmentView->setTitles({sys::localized(QStringLiteral("参数设置")), sys::localized(QStringLiteral("指标说明")),
                              sys::localized(QStringLiteral("指标展示"))});
    m_segmentView->setSelectedSegmentIndex(0);
    kit::themeBackgroundColor(m_segmentView, GlobalPicker::themeFillSubtleInverse());
    bindSegmentedControlStyle(m_segmentView);
    const QString arrow = isInterfaceRightToLeft() ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr");
    m_leftButton->setImage(kit::Image::named(arrow).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_leftButton, QStringLiteral("tint"), [b = m_leftButton](int theme) {
        b->setTintColor(GlobalPicker::themeTextPrimary().at(theme));
    });
    setHitAreaInsets(m_leftButton, {10, 20, 10, 30});
    m_saveButton->setTitleColor(GlobalPicker::textOnAccent());
    m_saveButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_saveButton->setCornerRadius(4);
    m_saveButton->setClipsToBounds(true);
    m_showRecoverButton->setHidden(true);
    for (kit::View* v : {m_lineView, static_cast<kit::View*>(m_segmentView), static_cast<kit::View*>(m_leftButton),
                         static_cast<kit::View*>(m_recoverButton), static_cast<kit::View*>(m_saveButton),
                         static_cast<kit::View*>(m_showRecoverButton)})
        addSubview(v);
    m_segmentView->selectedIndex().subscribe([this](int index) { segmentControlAction(index); }).disposed(objectDisposeBag(this));
    const auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    m_leftButton->addAction(kit::ControlEvent::TouchUpInside, [this, call] { call(leftButtonTapped); });
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [this, call] { call(saveButtonTapped); });
    m_recoverButton->addAction(kit::ControlEvent::TouchUpInside, [this, call] { call(recoverButtonTapped); });
    m_showRecoverButton->addAction(kit::ControlEvent::TouchUpInside, [this, call] { call(showRecoverButtonTapped); });
}

void BVLandscapeScreenNavBar::segmentControlAction(int index) {
    if (m_segmentView->selectedSegmentIndex() != index) m_segmentView->setSelectedSegmentIndex(index);
    m_showRecoverButton->setHidden(index != 2);
    m_recoverButton->setHidden(index != 0);
    m_saveButton->setHidden(index != 0);
    if (selectPage) selectPage(index);
}

void BVLandscapeScreenNavBar::layoutSubviews() {
    kit::View::layoutSubviews();
    const auto s = [](double v) { return landscapeScaled(v); };
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    const double hairline = 1.0 / ChartScreen::scale();
    m_lineView->setFrame(QRectF(0, b.height() - hairline, b.width(), hairline));
    const double segmentWidth = std::min(s(343), b.width() - s(200));
    m_segmentView->setFrame(QRectF((b.width() - segmentWidth) / 2, midY - s(16), segmentWidth, s(32)));
    // Titles shrink to fit their segment, down to half their size.
    const QFont medium = appFont(s(14), kit::FontWeight::Medium);
    double widest = 0;
    for (const char* key : {"参数设置", "指标说明", "指标展示"})
        widest = std::max(widest, QFontMetricsF(medium).horizontalAdvance(sys::localized(QString::fromUtf8(key))));
    const double fit = std::clamp((segmentWidth / 3 - s(10)) / std::max(widest, 1.0), 0.5, 1.0);
    m_segmentView->setFont(appFont(s(14) * fit));
    m_segmentView->setFont(appFont(s(14) * fit, kit::FontWeight::Medium), true);
    m_leftButton->setFrame(QRectF(safeAreaInsets().left, midY - s(8), s(9), s(16)));
    const QSizeF recover = m_recoverButton->intrinsicContentSize();
    const QRectF recoverFrame(b.width() - safeAreaInsets().right - 30 - recover.width(), midY - recover.height() / 2, recover.width(),
                              recover.height());
    m_recoverButton->setFrame(recoverFrame);
    m_showRecoverButton->setFrame(recoverFrame);
    m_saveButton->setFrame(QRectF(recoverFrame.left() - s(16) - s(61), midY - s(13), s(61), s(26)));
    if (isInterfaceRightToLeft()) mirrorSubviews(this, bounds().width());
}

// ---- indicator list -----------------------------------------------------------------------------

BVLandscapeScreenSwitchView::BVLandscapeScreenSwitchView(const QString& selectKey, QWidget* parent)
    : kit::View(parent), m_list(BVUserDefaults::indicatorOrder()), m_selectKey(selectKey), m_showTableView(landscapePlainTable(this, this)) {
    setBackgroundColor(Qt::transparent);
    m_showTableView->registerCell(QStringLiteral("Cell"), [] { return new LandscapeSwitchCell(QStringLiteral("Cell")); });
    // The list sits on the same plate as the display page's lists.
    kit::themeBackgroundColor(m_showTableView, GlobalPicker::themeFillIndicatorPlate());
    addSubview(m_showTableView);
    QPointer<BVLandscapeScreenSwitchView> self(this);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::kLineIndicatorSettUpdate,
        [self](const sys::Notification&) {
            if (!self) return;
            self->m_list = BVUserDefaults::indicatorOrder();
            self->m_showTableView->reloadData();
        },
        objectDisposeBag(this));
}

BVLandscapeScreenSwitchView::~BVLandscapeScreenSwitchView() { detachTable(m_showTableView); }

void BVLandscapeScreenSwitchView::pick(const QString& key) {
    m_selectKey = key;
    m_showTableView->reloadData();
    if (indicatorDidSelect) indicatorDidSelect(key);
}

int BVLandscapeScreenSwitchView::numberOfSections(kit::TableView*) { return int(m_list.size()); }
int BVLandscapeScreenSwitchView::numberOfRows(kit::TableView*, int section) { return int(m_list.value(section).size()); }

kit::TableViewCell* BVLandscapeScreenSwitchView::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<LandscapeSwitchCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
    const QString& name = m_list[path.section][path.row];
    cell->configure(name, name == m_selectKey);
    return cell;
}

std::optional<double> BVLandscapeScreenSwitchView::heightForRow(kit::TableView*, kit::IndexPath) {
    return (screenHeight() - landscapeScaled(92)) / 9;
}
std::optional<double> BVLandscapeScreenSwitchView::heightForHeader(kit::TableView*, int) { return landscapeScaled(24); }
std::optional<double> BVLandscapeScreenSwitchView::heightForFooter(kit::TableView*, int) { return 0.01; }

kit::View* BVLandscapeScreenSwitchView::viewForHeader(kit::TableView*, int section) {
    auto* header = new kit::View;
    auto* label = new kit::Label(sys::localized(section == 0 ? QStringLiteral("主图指标") : QStringLiteral("幅图指标")));
    label->setFont(appFont(landscapeScaled(10)));
    kit::themeTextColor(label, GlobalPicker::themeTextCaption());
    header->addSubview(label);
    const QSizeF size = label->intrinsicContentSize();
    label->setFrame(QRectF(landscapeScaled(6), (landscapeScaled(24) - size.height()) / 2, size.width(), size.height()));
    return header;
}

void BVLandscapeScreenSwitchView::didSelectRow(kit::TableView* table, kit::IndexPath path) {
    table->scrollToRow(path, kit::ScrollPosition::Middle, true);
    pick(m_list[path.section][path.row]);
}

// ---- settings views ----------------------------------------------------------------------------

BVLScreenSetView::BVLScreenSetView(BVIndicatorParameterEditor& editor, QWidget* parent) : kit::View(parent), m_editor(editor) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    const BVIndicatorSetKind kind = editor.info().setKind;
    if (kind == BVIndicatorSetKind::twoPanel)
        for (const BVIndicatorRow& r : editor.rows())
            if (r.kind == BVIndicatorRow::Kind::number) ++m_numberCount;
    // Line rows keep the portrait row's 16 from the sides; number and switch rows 14.
    const double edge = kind == BVIndicatorSetKind::lines ? 16 : 14;
    const auto plate = [](kit::View* v) {
        v->setCornerRadius(14);
        v->setClipsToBounds(true);
        kit::themeBackgroundColor(v, GlobalPicker::themeFillIndicatorPlate());
    };
    m_numbers = landscapePlainTable(this, this);
    plate(m_numbers);
    addSubview(m_numbers);
    QList<kit::TableView*> tables{m_numbers};
    if (kind == BVIndicatorSetKind::twoPanel) {
        m_linePanel = new kit::View;
        plate(m_linePanel);
        m_linePanelTitle = new kit::Label(sys::localized(QStringLiteral("指标线")));
        kit::themeTextColor(m_linePanelTitle, GlobalPicker::themeTextPrimary());
        m_linePanelTitle->setAlpha(0.6);
        m_lines = landscapePlainTable(this, this);
        m_linePanel->addSubview(m_linePanelTitle);
        m_linePanel->addSubview(m_lines);
        addSubview(m_linePanel);
        tables << m_lines;
    }
    for (kit::TableView* t : tables) {
        t->registerCell(QStringLiteral("Number"), [edge] { return new BVBOLLTableViewCell(QStringLiteral("Number"), edge); });
        t->registerCell(QStringLiteral("Line"), [edge] { return new BVMATableViewCell(QStringLiteral("Line"), edge); });
        t->registerCell(QStringLiteral("Switch"), [edge] { return new BVBOLLColorTableViewCell(QStringLiteral("Switch"), edge); });
    }
}

BVLScreenSetView::~BVLScreenSetView() {
    detachTable(m_numbers);
    detachTable(m_lines);
}

kit::TableView* BVLScreenSetView::tableForRow(int index) const { return m_lines && index >= m_numberCount ? m_lines : m_numbers; }

void BVLScreenSetView::reload() {
    m_numbers->reloadData();
    if (m_lines) m_lines->reloadData();
}

int BVLScreenSetView::firstRow(kit::TableView* table) const { return table == m_lines ? m_numberCount : 0; }

int BVLScreenSetView::numberOfRows(kit::TableView* table, int) {
    const int rows = int(m_editor.rows().size());
    if (!m_lines) return rows;
    return table == m_lines ? rows - m_numberCount : m_numberCount;
}

kit::TableViewCell* BVLScreenSetView::cellForRow(kit::TableView* table, kit::IndexPath path) {
    const int index = firstRow(table) + path.row;
    const BVIndicatorRow& row = m_editor.rows()[index];
    const QString id = row.kind == BVIndicatorRow::Kind::number ? QStringLiteral("Number")
                       : row.kind == BVIndicatorRow::Kind::line ? QStringLiteral("Line")
                                                                : QStringLiteral("Switch");
    auto* cell = static_cast<BVIndicatorRowCell*>(table->dequeueReusableCell(id, path));
    BVIndicatorParameterEditor* editor = &m_editor;
    cell->valueDidChange = [editor](int i, const QString& v) { editor->setValue(i, v); };
    cell->lineSwitchDidChange = [editor](int i, bool on) { editor->setOpen(i, on); };
    cell->configure(row, index);
    cell->lineView()->setHidden(path.row == numberOfRows(table, 0) - 1);
    return cell;
}

std::optional<double> BVLScreenSetView::heightForRow(kit::TableView* table, kit::IndexPath) {
    const BVLandscapeSetSizes& sizes = m_editor.info().landscape;
    return landscapeScaled(table == m_lines ? sizes.lineRowHeight : sizes.rowHeight);
}

void BVLScreenSetView::layoutSubviews() {
    kit::View::layoutSubviews();
    const auto s = [](double v) { return landscapeScaled(v); };
    const QRectF b = bounds();
    const BVLandscapeSetSizes& sizes = m_editor.info().landscape;
    if (!m_linePanel) {
        // One table 120 in from both sides: the long line lists fill the height, the short
        // tables sit 64 down at their own height.
        const QRectF table = sizes.height > 0 ? QRectF(s(120), s(64), b.width() - s(240), s(sizes.height))
                                              : QRectF(s(120), s(27), b.width() - s(240), b.height() - s(27) - s(14));
        m_numbers->setFrame(table);
        return;
    }
    // The numbers left of the centre, the line switches right of it, each 8 from it and 36 in.
    const double centre = b.width() / 2;
    m_numbers->setFrame(QRectF(s(36), s(64), centre - s(8) - s(36), s(sizes.height)));
    m_linePanel->setFrame(QRectF(centre + s(8), s(64), b.width() - s(36) - centre - s(8), s(sizes.lineHeight)));
    m_linePanelTitle->setFont(appFont(s(13)));
    const QSizeF title = m_linePanelTitle->intrinsicContentSize();
    m_linePanelTitle->setFrame(QRectF(s(14), s(12), title.width(), title.height()));
    const double tableTop = s(12) + title.height() + s(12);
    m_lines->setFrame(QRectF(0, tableTop, m_linePanel->bounds().width(), m_linePanel->bounds().height() - tableTop));
    if (isInterfaceRightToLeft()) {
        mirrorSubviews(this, b.width());
        mirrorSubviews(m_linePanel, m_linePanel->bounds().width());
    }
}

BVLScreenIntroduceView::BVLScreenIntroduceView(const BVIndicatorInfo& info, QWidget* parent)
    : kit::View(parent), m_scrollView(new kit::ScrollView), m_titleLabel(new kit::Label(sys::localized(QString::fromUtf8(info.glossaryTitle)))),
      m_contentLabel(new kit::Label(sys::localized(BVIndicatorTable::glossaryText(info)))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_scrollView->setBackgroundColor(Qt::transparent);
    for (kit::Label* l : {m_titleLabel, m_contentLabel}) {
        l->setNumberOfLines(0);
        kit::themeTextColor(l, GlobalPicker::themeTextPrimary());
        m_scrollView->addSubview(l);
    }
    m_titleLabel->setAlpha(0.9);
    m_contentLabel->setAlpha(0.5);
    addSubview(m_scrollView);
}

void BVLScreenIntroduceView::layoutSubviews() {
    kit::View::layoutSubviews();
    const auto s = [](double v) { return landscapeScaled(v); };
    const bool rtl = isInterfaceRightToLeft();
    const double leading = s(94), trailing = s(97);
    const double width = std::max(0.0, bounds().width() - leading - trailing);
    kit::LeadingPlacer{bounds().width(), rtl}(m_scrollView, leading, s(20), width, bounds().height() - s(20));
    m_titleLabel->setFont(appFont(s(16), kit::FontWeight::Medium));
    m_contentLabel->setFont(appFont(s(13)));
    const double titleHeight = m_titleLabel->sizeThatFits(QSizeF(width, 1e6)).height();
    m_titleLabel->setFrame(QRectF(0, s(12), width, titleHeight));
    const double contentTop = s(12) + titleHeight + s(15);
    const double contentHeight = m_contentLabel->sizeThatFits(QSizeF(width, 1e6)).height();
    m_contentLabel->setFrame(QRectF(0, contentTop, width, contentHeight));
    m_scrollView->setContentSize(QSizeF(width, contentTop + contentHeight + 20));
    for (kit::Label* l : {m_titleLabel, m_contentLabel}) l->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
}

// ---- display page ------------------------------------------------------------------------------

BVLScreenIndicatorListView::BVLScreenIndicatorListView(BVIndicatorOrderModel& model, int group, QWidget* parent)
    : kit::View(parent), m_model(model), m_group(group), m_showTableView(landscapePlainTable(this, this)) {
    setCornerRadius(14);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillIndicatorPlate());
    m_showTableView->registerCell(QStringLiteral("Display"), [] { return new BVIndicatorSettingsTableViewCell(QStringLiteral("Display")); });
    m_showTableView->setReorderingEnabled(true);
    m_showTableView->setReorderGripWidth(BVIndicatorSettingsTableViewCell::kReorderGripWidth);  // drags by its handle at once
    addSubview(m_showTableView);
}

BVLScreenIndicatorListView::~BVLScreenIndicatorListView() { detachTable(m_showTableView); }

void BVLScreenIndicatorListView::reloadList() {
    m_model.reload();
    m_showTableView->reloadData();
}

int BVLScreenIndicatorListView::numberOfRows(kit::TableView*, int) { return int(m_model.list().value(m_group).size()); }

kit::TableViewCell* BVLScreenIndicatorListView::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVIndicatorSettingsTableViewCell*>(table->dequeueReusableCell(QStringLiteral("Display"), path));
    const QString name = m_model.list()[m_group][path.row];
    cell->setKey(name, m_model.isOn(name));
    kit::Theme::unbind(cell, QStringLiteral("backgroundColor"));
    cell->setBackgroundColor(Qt::transparent);
    cell->setButton()->setHidden(true);
    BVIndicatorOrderModel* model = &m_model;
    cell->stateSwitchAction = [model](const QString& key, bool on) { model->setOn(key, on); };
    return cell;
}

void BVLScreenIndicatorListView::moveRow(kit::TableView* table, kit::IndexPath from, kit::IndexPath to) {
    if (!m_model.move(m_group, from.row, m_group, to.row)) table->reloadData();
}

std::optional<double> BVLScreenIndicatorListView::heightForRow(kit::TableView*, kit::IndexPath) {
    return (screenHeight() - landscapeScaled(144)) / 5;
}

BVLScreenIndicatorDisplayView::BVLScreenIndicatorDisplayView(BVIndicatorOrderModel& model, QWidget* parent)
    : kit::View(parent), m_lineView(landscapeHairline()), m_mainView(new BVLScreenIndicatorListView(model, 0)),
      m_mainLabel(new kit::Label(sys::localized(QStringLiteral("主图指标")))), m_secondaryView(new BVLScreenIndicatorListView(model, 1)),
      m_secondaryLabel(new kit::Label(sys::localized(QStringLiteral("幅图指标")))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    for (kit::Label* l : {m_mainLabel, m_secondaryLabel}) kit::themeTextColor(l, GlobalPicker::themeTextCaption());
    for (kit::View* v : {m_lineView, static_cast<kit::View*>(m_mainView), static_cast<kit::View*>(m_mainLabel),
                         static_cast<kit::View*>(m_secondaryView), static_cast<kit::View*>(m_secondaryLabel)})
        addSubview(v);
}

void BVLScreenIndicatorDisplayView::layoutSubviews() {
    kit::View::layoutSubviews();
    const auto s = [](double v) { return landscapeScaled(v); };
    const QRectF b = bounds();
    const double hairline = 1.0 / ChartScreen::scale();
    m_lineView->setFrame(QRectF(0, s(44), b.width(), hairline));
    const double top = s(44) + hairline + s(20), bottom = b.height() - s(36);
    const double centre = b.width() / 2;
    m_mainView->setFrame(QRectF(s(80), top, centre - s(9) - s(80), bottom - top));
    m_secondaryView->setFrame(QRectF(centre + s(9), top, b.width() - s(80) - centre - s(9), bottom - top));
    for (auto [label, list] : {std::pair{m_mainLabel, m_mainView}, std::pair{m_secondaryLabel, m_secondaryView}}) {
        label->setFont(appFont(s(14)));
        const QSizeF size = label->intrinsicContentSize();
        label->setFrame(QRectF(list->frame().center().x() - size.width() / 2, s(12), size.width(), size.height()));
    }
    for (BVLScreenIndicatorListView* list : {m_mainView, m_secondaryView}) list->showTableView()->setFrame(list->bounds());
    if (isInterfaceRightToLeft()) mirrorSubviews(this, bounds().width());
}

// ---- the panel -------------------------------------------------------------------------------------

BVIndicatorLandscapeScreenVC::BVIndicatorLandscapeScreenVC(BVChartIndicatorManage* store, QObject* parent)
    : kit::ViewController(parent), m_viewModel(store) {}

BVIndicatorLandscapeScreenVC::~BVIndicatorLandscapeScreenVC() = default;

void BVIndicatorLandscapeScreenVC::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    m_navBar = new BVLandscapeScreenNavBar;
    QPointer<BVIndicatorLandscapeScreenVC> self(this);
    m_navBar->selectPage = [self](int page) {
        if (self) self->selectPage(page);
    };
    m_navBar->saveButtonTapped = [self] {
        if (self) self->saveButtonTapped();
    };
    m_navBar->leftButtonTapped = [self] {
        if (self) self->leftButtonTapped();
    };
    m_navBar->recoverButtonTapped = [self] {
        if (self) self->recoverButtonTapped();
    };
    m_navBar->showRecoverButtonTapped = [self] {
        if (self) self->showRecoverButtonTapped();
    };
    view()->addSubview(m_navBar);
    m_switchView = new BVLandscapeScreenSwitchView(m_viewModel.classKey());
    m_switchView->indicatorDidSelect = [self](const QString& key) {
        if (self) self->indicatorDidSelect(key);
    };
    view()->addSubview(m_switchView);
    for (const BVIndicatorInfo& info : BVIndicatorTable::all()) {
        auto* set = new BVLScreenSetView(m_viewModel.editor(info.indicator));
        auto* intro = new BVLScreenIntroduceView(info);
        for (kit::View* v : {static_cast<kit::View*>(set), static_cast<kit::View*>(intro)}) {
            v->setHidden(true);
            view()->addSubview(v);
        }
        m_viewMap[QString::fromLatin1(info.name)] = {set, intro};
    }
    m_disPlayView = new BVLScreenIndicatorDisplayView(m_viewModel.display());
    view()->addSubview(m_disPlayView);
    placeCurrentViews();
}

double BVIndicatorLandscapeScreenVC::switchViewWidth() const {
    const QFontMetricsF metrics(appFont(landscapeScaled(10)));
    const double title = std::max(metrics.horizontalAdvance(sys::localized(QStringLiteral("主图指标"))),
                                  metrics.horizontalAdvance(sys::localized(QStringLiteral("幅图指标"))));
    const kit::Insets insets = const_cast<BVIndicatorLandscapeScreenVC*>(this)->view()->safeAreaInsets();
    return BVIndicatorLandscapeViewModel::listWidth(isInterfaceRightToLeft() ? insets.right : insets.left, title, landscapeScaled(74),
                                                    landscapeScaled(12));
}

void BVIndicatorLandscapeScreenVC::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    if (!m_navBar) return;
    const QRectF b = view()->bounds();
    const double bar = landscapeScaled(44);
    m_navBar->setFrame(QRectF(0, 0, b.width(), bar));
    const double list = switchViewWidth();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    place(m_switchView, 0, bar, list, b.height() - bar);
    const double insetFrom = rtl ? view()->safeAreaInsets().right : view()->safeAreaInsets().left;
    kit::LeadingPlacer{list, rtl}(m_switchView->showTableView(), insetFrom, 0, list - insetFrom, b.height() - bar);
    for (const auto& [key, pair] : m_viewMap)
        for (kit::View* v : {pair.first, pair.second}) place(v, list, bar, b.width() - list, b.height() - bar);
    m_disPlayView->setFrame(QRectF(0, bar, b.width(), b.height() - bar));
}

void BVIndicatorLandscapeScreenVC::placeCurrentViews() {
    const auto it = m_viewMap.find(m_viewModel.classKey());
    m_setView = it == m_viewMap.end() ? nullptr : it->second.first;
    m_introduceView = it == m_viewMap.end() ? nullptr : it->second.second;
    updatePageVisibility();
}

void BVIndicatorLandscapeScreenVC::updatePageVisibility() {
    const int page = m_viewModel.page();
    for (const auto& [key, pair] : m_viewMap) {
        pair.first->setHidden(!(pair.first == m_setView && page == 0));
        pair.second->setHidden(!(pair.second == m_introduceView && page == 1));
    }
    m_disPlayView->setHidden(page != 2);
}

void BVIndicatorLandscapeScreenVC::selectPage(int index) {
    m_viewModel.selectPage(index);
    updatePageVisibility();
}

void BVIndicatorLandscapeScreenVC::indicatorDidSelect(const QString& key) {
    m_viewModel.select(key);
    placeCurrentViews();
}

void BVIndicatorLandscapeScreenVC::endEditing() {
    if (QWidget* focused = view()->focusWidget()) focused->clearFocus();
}

void BVIndicatorLandscapeScreenVC::close() { dismiss(true); }

void BVIndicatorLandscapeScreenVC::saveButtonTapped() {
    endEditing();
    if (m_viewModel.save()) close();
}

void BVIndicatorLandscapeScreenVC::leftButtonTapped() {
    endEditing();
    if (!m_viewModel.currentEditor()) return;
    const QStringList edited = m_viewModel.editedIndicators();
    if (edited.isEmpty()) {
        close();
        return;
    }
    QString tip = sys::localized(QStringLiteral("指标参数已修改"));
    if (tip.contains(QLatin1String("%1"))) tip = tip.arg(edited.first());
    QPointer<BVIndicatorLandscapeScreenVC> self(this);
    auto* overlay = new BVLSIndicationConfirmView(
        tip,
        [self] {
            if (self) self->saveButtonTapped();
        },
        [self] {
            if (self) self->close();
        });
    BVAlertView::showAlert(overlay);
}

void BVIndicatorLandscapeScreenVC::recoverButtonTapped() {
    endEditing();
    m_viewModel.restoreCurrent();
    if (auto* set = qobject_cast<BVLScreenSetView*>(m_setView)) set->reload();
}

void BVIndicatorLandscapeScreenVC::showRecoverButtonTapped() {
    m_viewModel.display().restoreDefaults();
    m_disPlayView->mainView()->reloadList();
    m_disPlayView->secondaryView()->reloadList();
}

#include "moc_BVIndicatorLandscapeScreenVC.cpp"
