/*
 * Adapts a list of sections to a collection view as both its data source and its delegate.
 * setSections stores the sections and reloads; the view then asks back for counts, sizes, headers
 * and cells, which are answered from m_sections, the type held in each item choosing between a hot
 * card and an economy row. Taps, previews and scrolling leave through callbacks set by the owner,
 * and an unset one is skipped. separateCards is read while cells and gaps are made, so set it
 * before setSections.
 */
#include "home/calendar/featured/BVCalendarFeaturedPresenter.h"

#include "base/display/ScreenMetrics.h"
#include "home/calendar/featured/BVCalendarEconomyCell.h"
#include "home/calendar/featured/BVCalendarFeaturedCell.h"
#include "home/calendar/featured/BVCalendarFeaturedHeaderView.h"
#include "home/calendar/featured/BVCalendarFeaturedParts.h"
#include "foundation/device/BVClock.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/ViewController.h"

#include <QVariant>

using namespace BVCalendarFeaturedParts;

namespace {

// Design lengths of the featured lists, scaled where used.
struct FeaturedListStyle {
    double header = 40;          // a section's title
    double hotCard = 116;
    double economyRow = 250;
    double sectionBottom = 16;
    double cardGap = 12;         // between the separate cards of an economy's list
};
constexpr FeaturedListStyle kFeaturedList{};

// Unscaled: a card's corners.
constexpr double kFeaturedCardRadius = 16;

} // namespace

// The view classes are registered before the data source is set, so that a dequeue by reuse
// identifier finds its class. The list is handed a plain pointer to this presenter, which must
// therefore outlive the list's calls to it.
BVCalendarFeaturedPresenter::BVCalendarFeaturedPresenter(kit::CollectionView* list) : m_list(list) {
    list->registerSupplementaryView<BVCalendarFeaturedHeaderView>(kit::CollectionView::elementKindSectionHeader, BVCalendarFeaturedHeaderView::reuseIdentifier);
    list->registerCell<BVCalendarFeaturedCell>(BVCalendarFeaturedCell::reuseIdentifier);
    list->registerCell<BVCalendarEconomyCell>(BVCalendarEconomyCell::reuseIdentifier);
    list->setDataSource(this);
    list->setCollectionDelegate(this);
}

// The new sections are stored before the reload, because the list reads counts and items back from
// m_sections. Pointers obtained from hotAt end their validity here.
void BVCalendarFeaturedPresenter::setSections(const QList<BVCalendarFeaturedSectionModel>& sections) {
    m_sections = sections;
    m_list->reloadData();
}

int BVCalendarFeaturedPresenter::numberOfItems(kit::CollectionView*, int section) { return int(m_sections.at(section).items.size()); }

// A section's title is its header view: the page's sections have one, an economy list not.
kit::CollectionReusableView* BVCalendarFeaturedPresenter::viewForSupplementaryElement(kit::CollectionView* view, const QString& kind,
                                                                                      kit::IndexPath path) {
    // Other kinds of supplementary view and sections past the end get no view.
    if (kind != kit::CollectionView::elementKindSectionHeader || path.section >= m_sections.size()) return nullptr;
    auto* header = qobject_cast<BVCalendarFeaturedHeaderView*>(view->dequeueReusableSupplementaryView(kind, BVCalendarFeaturedHeaderView::reuseIdentifier, path));
    if (header) header->titleLabel()->setText(m_sections.at(path.section).header);
    return header;
}

std::optional<QSizeF> BVCalendarFeaturedPresenter::referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int section) {
    // An untitled section asks for a zero size, which leaves no gap above its cards; a titled one
    // gets 40 scaled points across the list's full width.
    if (section >= m_sections.size() || m_sections.at(section).header.isEmpty()) return QSizeF(0, 0);
    return QSizeF(view->width(), scaledToWidth(kFeaturedList.header));
}

kit::CollectionViewCell* BVCalendarFeaturedPresenter::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    const BVCalendarFeaturedSectionModel& section = m_sections.at(path.section);
    const BVCalendarCalendarSectionItem& item = section.items.at(path.item());
    kit::CollectionViewCell* shown = nullptr;
    kit::View* line = nullptr;
    // get_if gives null when the item holds an economy, so the else branch can use std::get
    // without a further check.
    if (const auto* hot = std::get_if<BVCalendarFeaturedHotModel>(&item)) {
        auto* cell = static_cast<BVCalendarFeaturedCell*>(view->dequeueReusableCell(BVCalendarFeaturedCell::reuseIdentifier, path));
        cell->configure(*hot, BVCalendarManager::shared().clock().secondsSinceEpoch());
        shown = cell;
        line = cell->lineView();
    } else {
        auto* cell = static_cast<BVCalendarEconomyCell*>(view->dequeueReusableCell(BVCalendarEconomyCell::reuseIdentifier, path));
        cell->configure(std::get<BVCalendarEconomyModel>(item));
        // The handlers look up onMore and onOpen when they run, so the owner may set or replace
        // those after the cell was made. They are assigned on each configure because a reused cell
        // may have served another row.
        cell->onMore = [this](const BVCalendarEconomyModel& economy) {
            if (onMore) onMore(economy);
        };
        cell->onTile = [this](const BVCalendarFeaturedMainItemModel& tile) {
            if (onOpen) onOpen(tile.id);
        };
        shown = cell;
        line = cell->lineView();
    }
    // With the header's round top, a section draws as one card: its last item rounds the bottom.
    const bool last = path.item() == section.items.size() - 1;
    // These four settings are written for both outcomes, since a reused cell still carries those
    // of its previous place. In a joined section of three items, items 0 and 1 show the line with
    // square corners, while item 2 hides it and rounds its bottom by 16. With separateCards each
    // card hides the line and rounds all four corners.
    line->setHidden(last || separateCards);
    shown->contentView()->setCornerRadius(last || separateCards ? kFeaturedCardRadius : 0);
    shown->contentView()->setMaskedCorners(separateCards ? unsigned(kit::AllCorners) : last ? unsigned(kit::BottomCorners) : 0u);
    shown->contentView()->setClipsToBounds(true);
    return shown;
}

// Returns null for a path out of range or for an economy row, which lets the tap and menu handlers
// pass on any path unchecked. The result points into m_sections, so use it at once or copy what
// you need.
const BVCalendarFeaturedHotModel* BVCalendarFeaturedPresenter::hotAt(kit::IndexPath path) const {
    if (path.section < 0 || path.section >= m_sections.size()) return nullptr;
    const BVCalendarFeaturedSectionModel& section = m_sections.at(path.section);
    const int index = path.item();
    if (index < 0 || index >= section.items.size()) return nullptr;
    return std::get_if<BVCalendarFeaturedHotModel>(&section.items.at(index));
}

void BVCalendarFeaturedPresenter::didSelectItem(kit::CollectionView* view, kit::IndexPath path) {
    // Deselecting first keeps the row from staying highlighted after the detail screen has been
    // opened. A tap on an economy row does nothing more here; its cell reports through onMore and
    // onTile.
    view->deselectItem(path, false);
    if (const BVCalendarFeaturedHotModel* hot = hotAt(path); hot && onOpen) onOpen(hot->id);
}

std::optional<kit::ContextMenuConfiguration> BVCalendarFeaturedPresenter::contextMenu(kit::CollectionView*, kit::IndexPath path) {
    const BVCalendarFeaturedHotModel* hot = hotAt(path);
    // Without makePreview a long press has no menu at all, and economy rows never have one.
    if (!hot || !makePreview) return std::nullopt;
    kit::ContextMenuConfiguration menu;
    menu.identifier = QVariant::fromValue(path);
    // The callback and the id are captured by value. The menu can stay open across a setSections,
    // after which the pointer from hotAt would dangle.
    menu.previewController = [make = makePreview, id = hot->id] { return make(id); };
    // The card's id as it was pressed: the commit opens the route, not the preview's screen.
    menu.commit = [open = onOpen, id = hot->id] {
        if (open) open(id);
    };
    return menu;
}

void BVCalendarFeaturedPresenter::scrollViewDidScroll(kit::ScrollView* view) {
    if (onScroll) onScroll(view);
}

std::optional<QSizeF> BVCalendarFeaturedPresenter::sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) {
    // The card fills the list between the side insets that insetForSection sets, so both must use
    // kFeaturedSide. At scale 1 a list 390 wide gives 390 - 2 * 14 = 362.
    const double width = view->width() - 2 * scaledToWidth(kFeaturedSide);
    const BVCalendarFeaturedSectionModel& section = m_sections.at(path.section);
    const bool hot = std::holds_alternative<BVCalendarFeaturedHotModel>(section.items.at(path.item()));
    return QSizeF(width, scaledToWidth(hot ? kFeaturedList.hotCard : kFeaturedList.economyRow));
}

// Zero spacing makes a section's cards touch, which the shared round outline from cellForItem
// relies on.
std::optional<double> BVCalendarFeaturedPresenter::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return separateCards ? scaledToWidth(kFeaturedList.cardGap) : 0;
}

std::optional<double> BVCalendarFeaturedPresenter::minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return separateCards ? scaledToWidth(kFeaturedList.cardGap) : 0;
}

std::optional<kit::Insets> BVCalendarFeaturedPresenter::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(kFeaturedSide);
    // The top inset is 0 so that the first card meets the header, whose round top completes the
    // section's outline.
    return kit::Insets{0, side, scaledToWidth(kFeaturedList.sectionBottom), side};
}
