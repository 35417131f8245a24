#include "positions/list/BVPSPositionCells.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/records/BVPSPositionModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSPositionTexts.h"
#include "rx/Rx.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace {

double cs(double v) { return scaledToWidth(v); }

double onePixel() { return hairlineWidth(); }

kit::View* hairline() {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themePositionsDivider());
    return line;
}

kit::Label* cardLabel(double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label;
    label->setFont(appFont(cs(size), weight));
    kit::themeTextColor(label, colour);
    return label;
}

void styleCard(kit::CollectionViewCell* cell) {
    cell->setCornerRadius(14);
    cell->setClipsToBounds(true);
    kit::themeBackgroundColor(cell, GlobalPicker::themeBackgroundElevated());
}

} // namespace

// --- title row ---

BVPSGroupTitleRow::BVPSGroupTitleRow(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = cardLabel(14, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_numberView = new kit::View;
    m_numberView->setCornerRadius(cs(7));
    m_numberView->setClipsToBounds(true);
    kit::themeBackgroundColor(m_numberView, GlobalPicker::themeBackgroundCountPill());
    m_numberLabel = new kit::Label;
    m_numberLabel->setFont(appFont(cs(10), kit::FontWeight::Medium));
    m_numberLabel->setTextColor(GlobalPicker::textOnAccent());
    m_numberLabel->setTextAlignment(kit::TextAlignment::Center);
    m_lineView = hairline();
    addSubview(m_titleLabel);
    addSubview(m_stateView);
    addSubview(m_numberView);
    m_numberView->addSubview(m_numberLabel);
    addSubview(m_lineView);
}

void BVPSGroupTitleRow::configure(const QString& name, const QString& orderType, int count) {
    m_titleLabel->setText(name);
    m_stateView->setOrderType(orderType);
    m_numberLabel->setText(QString::number(count));
    setNeedsLayout();
}

void BVPSGroupTitleRow::layoutSubviews() {
    const kit::LeadingPlacer place{bounds().width(), isInterfaceRightToLeft()};
    const double rowHeight = cs(40);
    const QSizeF state = m_stateView->intrinsicContentSize();
    const double numberWidth = std::max(cs(14), m_numberLabel->intrinsicContentSize().width() + cs(8));
    const double titleMax = std::max(0.0, bounds().width() - cs(32) - state.width() - numberWidth - cs(8));
    const double titleWidth = std::min(titleMax, m_titleLabel->intrinsicContentSize().width());
    place(m_titleLabel, cs(16), 0, titleWidth, rowHeight);
    const double stateX = cs(16) + titleWidth + cs(4);
    place(m_stateView, stateX, (rowHeight - cs(15)) / 2, state.width(), cs(15));
    place(m_numberView, stateX + state.width() + cs(4), (rowHeight - cs(14)) / 2, numberWidth, cs(14));
    m_numberLabel->setFrame({0, 0, numberWidth, cs(14)});
    place(m_lineView, cs(16), rowHeight, std::max(0.0, bounds().width() - cs(32)), onePixel());
}

// --- order row of a group ---

BVPSPositionsItemCell::BVPSPositionsItemCell(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_order = new BVPSOrderRowView(18);
    m_lineView = hairline();
    addSubview(m_order);
    addSubview(m_lineView);
    QPointer<BVPSPositionsItemCell> weak(this);
    m_order->onClose = [weak] {
        if (weak && weak->positionsItemCellDidTapClose) weak->positionsItemCellDidTapClose(weak->tag);
    };
    auto* tap = new kit::TapGestureRecognizer(this);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak && weak->didSelect) weak->didSelect(weak->tag);
    });
    addGestureRecognizer(tap);
}

void BVPSPositionsItemCell::configure(const BVPSPositionItemModel& model) { m_order->configureOrder(model); }

void BVPSPositionsItemCell::layoutSubviews() {
    const QRectF b = bounds();
    m_order->setFrame({0, 0, b.width(), cs(80)});
    m_lineView->setFrame({cs(16), b.height() - onePixel(), std::max(0.0, b.width() - cs(32)), onePixel()});
}

// --- grouped card ---

struct BVPSPositionsCell::Rows {
    QList<BVPSPositionItemModel> tableList;
    std::vector<BVPSPositionsItemCell*> cells;
    kit::View* table = nullptr;
};

BVPSPositionsCell::BVPSPositionsCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent), m_rows(std::make_unique<Rows>()) {
    styleCard(this);
    kit::View* content = contentView();
    m_title = new BVPSGroupTitleRow;
    m_arrowImageView = new kit::ImageView(
        kit::Image::named(QStringLiteral("position_arrow_down")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_arrowImageView->setAlpha(0.9);
    m_effortLabel = cardLabel(13, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_newView = new kit::View;
    m_newView->setBackgroundColor(GlobalPicker::badgeRed());
    m_newView->setCornerRadius(cs(2));
    m_newView->setClipsToBounds(true);
    m_openLabel = cardLabel(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    // Open price -> current price: the arrow points along the reading direction.
    m_rightImageView = new kit::ImageView(kit::Image::named(QStringLiteral("position_arrow_right"))
                                              .withRenderingMode(kit::Image::RenderingMode::Template)
                                              .imageFlippedForRightToLeftLayoutDirection());
    m_rightImageView->setAlpha(0.6);
    m_nowLabel = cardLabel(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_closeButton = new kit::Button;
    m_closeButton->setBackgroundImage(kit::Image::named(QStringLiteral("close_all")));
    m_closeButton->setHitAreaInsets({-cs(16), -cs(16), -cs(16), -cs(16)});
    m_profitLossLabel = new kit::Label;
    m_profitLossLabel->setFont(appFont(cs(13), kit::FontWeight::Semibold));
    m_bottomLineView = hairline();
    m_rows->table = new kit::View;
    m_rows->table->setBackgroundColor(Qt::transparent);
    for (kit::View* view : std::initializer_list<kit::View*>{m_title, m_arrowImageView, m_effortLabel, m_newView,
                                                            m_openLabel, m_rightImageView, m_nowLabel, m_closeButton,
                                                            m_profitLossLabel, m_rows->table, m_bottomLineView})
        content->addSubview(view);

    QPointer<BVPSPositionsCell> weak(this);
    kit::Theme::bind(this, QStringLiteral("groupCard"), [weak](int index) {
        if (!weak) return;
        const QColor tint = GlobalPicker::themeTextPrimary().at(index);
        weak->m_arrowImageView->setTintColor(tint);
        weak->m_rightImageView->setTintColor(tint);
    });
    m_closeButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak && weak->onCloseGroup) weak->onCloseGroup();
    }).disposed(objectDisposeBag(this));
}

BVPSPositionsCell::~BVPSPositionsCell() = default;

const QList<BVPSPositionItemModel>& BVPSPositionsCell::tableList() const { return m_rows->tableList; }

BVPSPositionsItemCell* BVPSPositionsCell::itemCell(int row) const {
    return row >= 0 && row < int(m_rows->cells.size()) ? m_rows->cells[size_t(row)] : nullptr;
}

void BVPSPositionsCell::setUnfolded(bool unfolded) {
    m_arrowImageView->setImage(kit::Image::named(unfolded ? QStringLiteral("position_arrow_up") : QStringLiteral("position_arrow_down"))
                                   .withRenderingMode(kit::Image::RenderingMode::Template));
    const bool opening = unfolded && !m_unfolded;
    m_unfolded = unfolded;
    if (!opening) return;
    for (size_t i = 0; i < m_rows->cells.size() && qsizetype(i) < m_rows->tableList.size(); ++i)
        m_rows->cells[i]->configure(m_rows->tableList.at(qsizetype(i)));
}

void BVPSPositionsCell::configure(const BVPSPositionModel& model) {
    const BVPSGroupTexts texts = groupTexts(model);
    m_title->configure(texts.name, model.orderType, int(model.list.size()));
    m_newView->setHidden(!texts.showsNew);
    m_effortLabel->setText(texts.lots);
    m_nowLabel->setText(texts.nowPrice);
    m_profitLossLabel->setText(texts.profit);
    m_profitLossLabel->setTextColor(profitToneColor(texts.tone));
    if (!texts.openPrice.isEmpty()) m_openLabel->setText(texts.openPrice);
    m_rows->tableList = model.list;
    // The order rows: one view per order, kept and reused across configures.
    QPointer<BVPSPositionsCell> weak(this);
    while (int(m_rows->cells.size()) < model.list.size()) {
        auto* cell = new BVPSPositionsItemCell;
        m_rows->table->addSubview(cell);
        cell->positionsItemCellDidTapClose = [weak](int index) {
            if (!weak || index >= weak->m_rows->tableList.size() || !weak->onCloseItem) return;
            weak->onCloseItem(weak->m_rows->tableList.at(index).ordersn);
        };
        cell->didSelect = [weak](int index) {
            if (weak && weak->onSelectItem) weak->onSelectItem(index);
        };
        m_rows->cells.push_back(cell);
    }
    for (size_t i = 0; i < m_rows->cells.size(); ++i) {
        BVPSPositionsItemCell* cell = m_rows->cells[i];
        const bool used = qsizetype(i) < model.list.size();
        cell->setHidden(!used);
        if (!used) continue;
        cell->tag = int(i);
        if (m_unfolded) cell->configure(model.list.at(qsizetype(i)));
    }
    setNeedsLayout();
}

void BVPSPositionsCell::prepareForReuse() {
    kit::CollectionViewCell::prepareForReuse();
    onCloseGroup = nullptr;
    onCloseItem = nullptr;
    onSelectItem = nullptr;
}

void BVPSPositionsCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const double width = bounds().width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    m_title->setFrame({0, 0, width, cs(41)});
    const double top = cs(40) + onePixel();
    place(m_arrowImageView, cs(16), top + cs(15), cs(12), cs(7));
    const double effortWidth = m_effortLabel->intrinsicContentSize().width();
    const double effortCenter = top + cs(18.5);
    place(m_effortLabel, cs(32), effortCenter - cs(9), effortWidth, cs(18));
    place(m_newView, cs(32) + effortWidth + cs(2), effortCenter - cs(11), cs(4), cs(4));
    const double priceY = top + cs(64) - cs(13) - cs(17);
    const double openWidth = m_openLabel->intrinsicContentSize().width();
    place(m_openLabel, cs(32), priceY, openWidth, cs(17));
    place(m_rightImageView, cs(32) + openWidth + cs(2), priceY + cs(2.5), cs(12), cs(12));
    place(m_nowLabel, cs(32) + openWidth + cs(16), priceY, m_nowLabel->intrinsicContentSize().width(), cs(17));
    const double closeX = width - cs(20) - cs(14);
    place(m_closeButton, closeX, effortCenter - cs(7), cs(14), cs(14));
    const double profitWidth = m_profitLossLabel->intrinsicContentSize().width();
    place(m_profitLossLabel, closeX - cs(10) - profitWidth, effortCenter - cs(9), profitWidth, cs(18));
    const double tableTop = top + cs(64);
    m_rows->table->setFrame({0, tableTop, width, std::max(0.0, bounds().height() - tableTop)});
    place(m_bottomLineView, cs(16), tableTop, std::max(0.0, width - cs(32)), onePixel());
    for (size_t i = 0; i < m_rows->cells.size(); ++i)
        m_rows->cells[i]->setFrame({0, cs(80) * double(i), width, cs(80)});
}

// --- single-order card ---

BVPSPositionsOneCell::BVPSPositionsOneCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    styleCard(this);
    m_title = new BVPSGroupTitleRow;
    m_order = new BVPSOrderRowView(12);
    contentView()->addSubview(m_title);
    contentView()->addSubview(m_order);
    QPointer<BVPSPositionsOneCell> weak(this);
    m_order->onClose = [weak] {
        if (weak && weak->onClose) weak->onClose();
    };
}

void BVPSPositionsOneCell::configure(const BVPSPositionModel& model) {
    m_title->configure(model.name, model.orderType, int(model.list.size()));
    if (!model.list.isEmpty()) configureOrder(model.list.first());
}

void BVPSPositionsOneCell::configureOrder(const BVPSPositionItemModel& item) { m_order->configureOrder(item); }

void BVPSPositionsOneCell::prepareForReuse() {
    kit::CollectionViewCell::prepareForReuse();
    onClose = nullptr;
}

void BVPSPositionsOneCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const double width = bounds().width();
    m_title->setFrame({0, 0, width, cs(41)});
    m_order->setFrame({0, cs(41), width, cs(81)});
}

double positionCardHeight(const BVPSPositionModel& group, bool unfolded) {
    if (group.list.size() == 1) return cs(122);
    return cs(105) + (unfolded ? cs(80) * double(group.list.size()) : 0);
}

#include "moc_BVPSPositionCells.cpp"
