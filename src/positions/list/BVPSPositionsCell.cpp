#include "positions/list/BVPSPositionsCell.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/display/RightToLeft.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/VisibleWindow.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "positions/list/BVPSGroupTitleRow.h"
#include "positions/list/BVPSPositionCardParts.h"
#include "positions/list/BVPSPositionTexts.h"
#include "positions/list/BVPSPositionsItemCell.h"
#include "positions/palette/PositionsPalette.h"
#include "rx/Rx.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using BVPSPositionCard::kCard;

namespace {

// Design lengths of a group's summary under its title row, scaled to the screen width where used
// ; its tops are from the title row's hairline.
struct GroupCardStyle {
    double lotsFont = 13;
    double priceFont = Design::captionFont;
    double profitFont = 13;
    double summaryHeight = 64;      // down to the hairline over the order rows
    double arrowTop = 15;
    double arrowWidth = 12;
    double arrowHeight = 7;
    double textLeading = 32;
    double lotsCentre = 18.5;       // the lots, the profit and the close button centre on it
    double lotsHeight = 18;         // also the profit's
    double newGap = 2;              // the new dot after the lots
    double newRaise = 11;           // the new dot's top above the lots' centre
    double newSide = 4;
    double priceBottom = 13;        // the prices above the summary's bottom
    double priceHeight = 17;
    double priceArrowGap = 2;       // either side of the price arrow
    double priceArrowSide = 12;
    double priceArrowTop = 2.5;     // below the prices' top
    double closeTrailing = 20;
    double closeSide = 14;
    double closeReach = 16;         // the close button's touch area beyond it on every side
    double profitGap = 10;          // before the close button
};
constexpr GroupCardStyle kGroupCard{};

} // namespace

// The order rows on screen, by row; the rows that left wait as spares for the next that come.
struct BVPSPositionsCell::Rows {
    QList<BVPSPositionItemModel> tableList;
    std::map<int, BVPSPositionsItemCell*> shown;
    std::vector<BVPSPositionsItemCell*> spare;
    kit::View* table = nullptr;
    std::unique_ptr<kit::VisibleWindow> window;
};

BVPSPositionsCell::BVPSPositionsCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent), m_rows(std::make_unique<Rows>()) {
    BVPSPositionCard::styleCard(this);
    kit::View* content = contentView();
    m_title = new BVPSGroupTitleRow;
    m_arrowImageView = new kit::ImageView(
        kit::Image::named(QStringLiteral("position_arrow_down")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_arrowImageView->setAlpha(Opacity::prominentIcon);
    m_effortLabel = BVPSPositionCard::cardLabel(kGroupCard.lotsFont, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_newView = new kit::View;
    m_newView->setBackgroundColor(GlobalPicker::badgeRed());
    m_newView->setCornerRadius(scaledToWidth(kGroupCard.newSide / 2));
    m_newView->setClipsToBounds(true);
    m_openLabel = BVPSPositionCard::cardLabel(kGroupCard.priceFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    // Open price -> current price: the arrow points along the reading direction.
    m_rightImageView = new kit::ImageView(kit::Image::named(QStringLiteral("position_arrow_right"))
                                              .withRenderingMode(kit::Image::RenderingMode::Template)
                                              .imageFlippedForRightToLeftLayoutDirection());
    m_rightImageView->setAlpha(Opacity::tertiaryIcon);
    m_nowLabel = BVPSPositionCard::cardLabel(kGroupCard.priceFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_closeButton = new kit::Button;
    m_closeButton->setBackgroundImage(kit::Image::named(QStringLiteral("close_all")));
    const double reach = scaledToWidth(kGroupCard.closeReach);
    m_closeButton->setHitAreaInsets({-reach, -reach, -reach, -reach});
    m_profitLossLabel = new kit::Label;
    m_profitLossLabel->setFont(appFont(scaledToWidth(kGroupCard.profitFont), kit::FontWeight::Semibold));
    m_bottomLineView = BVPSPositionCard::hairline();
    m_rows->table = new kit::View;
    m_rows->table->setBackgroundColor(Qt::transparent);
    QPointer<BVPSPositionsCell> owner(this);
    m_rows->window = std::make_unique<kit::VisibleWindow>(this, [owner] {
        if (owner) owner->showVisibleRows(false);
    });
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
    const auto it = m_rows->shown.find(row);
    return it == m_rows->shown.end() ? nullptr : it->second;
}

int BVPSPositionsCell::rowViewCount() const { return int(m_rows->shown.size() + m_rows->spare.size()); }

void BVPSPositionsCell::showVisibleRows(bool refresh) {
    Rows& rows = *m_rows;
    const double rowHeight = scaledToWidth(kCard.orderRowHeight);
    int first = 0, end = 0;
    if (m_unfolded && rowHeight > 0) {
        const QRectF visible = rows.window->rect().translated(-rows.table->convertPoint(QPointF(), this)).intersected(rows.table->bounds());
        if (!visible.isEmpty()) {
            first = std::max(0, int(std::floor(visible.top() / rowHeight)));
            end = std::min(int(rows.tableList.size()), int(std::ceil(visible.bottom() / rowHeight)));
        }
    }
    for (auto it = rows.shown.begin(); it != rows.shown.end();) {
        if (it->first >= first && it->first < end) {
            ++it;
            continue;
        }
        it->second->setHidden(true);
        rows.spare.push_back(it->second);
        it = rows.shown.erase(it);
    }
    const double width = rows.table->bounds().width();
    for (int row = first; row < end; ++row) {
        auto [it, added] = rows.shown.try_emplace(row, nullptr);
        if (added) it->second = takeRowView();
        BVPSPositionsItemCell* cell = it->second;
        cell->tag = row;
        cell->setFrame({0, rowHeight * double(row), width, rowHeight});
        if (added || refresh) cell->configure(rows.tableList.at(row));
        if (added) cell->setHidden(false);
    }
}

BVPSPositionsItemCell* BVPSPositionsCell::takeRowView() {
    if (!m_rows->spare.empty()) {
        BVPSPositionsItemCell* cell = m_rows->spare.back();
        m_rows->spare.pop_back();
        return cell;
    }
    auto* cell = new BVPSPositionsItemCell;
    m_rows->table->addSubview(cell);
    QPointer<BVPSPositionsCell> weak(this);
    cell->positionsItemCellDidTapClose = [weak](int index) {
        if (!weak || index >= weak->m_rows->tableList.size() || !weak->onCloseItem) return;
        weak->onCloseItem(weak->m_rows->tableList.at(index).ordersn);
    };
    cell->didSelect = [weak](int index) {
        if (weak && weak->onSelectItem) weak->onSelectItem(index);
    };
    return cell;
}

void BVPSPositionsCell::setUnfolded(bool unfolded) {
    m_arrowImageView->setImage(kit::Image::named(unfolded ? QStringLiteral("position_arrow_up") : QStringLiteral("position_arrow_down"))
                                   .withRenderingMode(kit::Image::RenderingMode::Template));
    if (unfolded == m_unfolded) return;
    m_unfolded = unfolded;
    showVisibleRows(false);
    setNeedsLayout();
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
    // The order rows on screen take the new orders; the others are made when they come.
    showVisibleRows(true);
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
    const GroupCardStyle& st = kGroupCard;
    const double pixel = BVPSPositionCard::onePixel();
    m_title->setFrame({0, 0, width, scaledToWidth(kCard.titleRowHeight)});
    const double top = scaledToWidth(kCard.titleLineTop) + pixel;
    place(m_arrowImageView, scaledToWidth(kCard.lineInset), top + scaledToWidth(st.arrowTop), scaledToWidth(st.arrowWidth), scaledToWidth(st.arrowHeight));
    const double effortWidth = m_effortLabel->intrinsicContentSize().width();
    const double effortCenter = top + scaledToWidth(st.lotsCentre);
    place(m_effortLabel, scaledToWidth(st.textLeading), effortCenter - scaledToWidth(st.lotsHeight / 2), effortWidth, scaledToWidth(st.lotsHeight));
    place(m_newView, scaledToWidth(st.textLeading) + effortWidth + scaledToWidth(st.newGap), effortCenter - scaledToWidth(st.newRaise), scaledToWidth(st.newSide),
          scaledToWidth(st.newSide));
    const double priceY = top + scaledToWidth(st.summaryHeight) - scaledToWidth(st.priceBottom) - scaledToWidth(st.priceHeight);
    const double openWidth = m_openLabel->intrinsicContentSize().width();
    place(m_openLabel, scaledToWidth(st.textLeading), priceY, openWidth, scaledToWidth(st.priceHeight));
    place(m_rightImageView, scaledToWidth(st.textLeading) + openWidth + scaledToWidth(st.priceArrowGap), priceY + scaledToWidth(st.priceArrowTop),
          scaledToWidth(st.priceArrowSide), scaledToWidth(st.priceArrowSide));
    place(m_nowLabel, scaledToWidth(st.textLeading) + openWidth + scaledToWidth(2 * st.priceArrowGap + st.priceArrowSide), priceY,
          m_nowLabel->intrinsicContentSize().width(), scaledToWidth(st.priceHeight));
    const double closeX = width - scaledToWidth(st.closeTrailing) - scaledToWidth(st.closeSide);
    place(m_closeButton, closeX, effortCenter - scaledToWidth(st.closeSide / 2), scaledToWidth(st.closeSide), scaledToWidth(st.closeSide));
    const double profitWidth = m_profitLossLabel->intrinsicContentSize().width();
    place(m_profitLossLabel, closeX - scaledToWidth(st.profitGap) - profitWidth, effortCenter - scaledToWidth(st.lotsHeight / 2), profitWidth,
          scaledToWidth(st.lotsHeight));
    const double tableTop = top + scaledToWidth(st.summaryHeight);
    m_rows->table->setFrame({0, tableTop, width, std::max(0.0, bounds().height() - tableTop)});
    place(m_bottomLineView, scaledToWidth(kCard.lineInset), tableTop, std::max(0.0, width - scaledToWidth(2 * kCard.lineInset)), pixel);
    showVisibleRows(false);
}

double positionCardHeight(const BVPSPositionModel& group, bool unfolded) {
    if (group.list.size() == 1) return scaledToWidth(kCard.singleCardHeight);
    return scaledToWidth(kCard.foldedCardHeight) + (unfolded ? scaledToWidth(kCard.orderRowHeight) * double(group.list.size()) : 0);
}

#include "moc_BVPSPositionsCell.cpp"
