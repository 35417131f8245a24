/*
 * Runs a one-choice list from the setup that a subclass passes in. The constructor localizes the
 * titles and reads the stored index, and viewDidLoad() builds the list with this object as its
 * screen, data source and delegate. A tap ends in choose(), which stores the index, reloads the
 * rows and then calls the subclass's hook.
 */
#include "account/settings/BVSettingsChoiceScreen.h"

#include "account/settings/BVSettingsList.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/Geometry.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "sys/Localization.h"

namespace {
constexpr double kChoiceSideInset = 16;
} // namespace

BVSettingsChoiceScreen::BVSettingsChoiceScreen(Setup setup, QObject* parent) : BaseViewController(parent), m_setup(std::move(setup)) {
    for (const QString& title : m_setup.titles) m_titles.append(sys::localized(title));
    // A stored value that matches no row leaves all rows unchecked until a choice is made.
    m_selectedIndex = int(BVUserDefaults::integer(m_setup.storedKey));
}

BVSettingsChoiceScreen::~BVSettingsChoiceScreen() {
    // The list points back to this object, so both links are cut first. The pointer is null if the
    // view was not loaded, which detach() accepts.
    BVSettingsList::detach(m_collectionView);
}

void BVSettingsChoiceScreen::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(m_setup.title));
    m_collectionView = BVSettingsList::make(this, this, this);
    m_collectionView->registerCell(BVSettingsChoiceCell::reuseIdentifier, [] { return new BVSettingsChoiceCell; });
}

BVSettingsChoiceCell* BVSettingsChoiceScreen::row(int index) const {
    // Gives null before the view is loaded or when the list has no such cell for the index.
    return m_collectionView ? dynamic_cast<BVSettingsChoiceCell*>(m_collectionView->cellForItem({0, index})) : nullptr;
}

void BVSettingsChoiceScreen::choose(int index) {
    if (index < 0 || index >= int(m_titles.size())) return;
    BVUserDefaults::set(qint64(index), m_setup.storedKey);
    // Updated before the reload, since cellForItem() compares each row with it.
    m_selectedIndex = index;
    if (m_collectionView) m_collectionView->reloadData();
    didChoose(index);
}

kit::CollectionViewCell* BVSettingsChoiceScreen::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    auto* cell = static_cast<BVSettingsChoiceCell*>(view->dequeueReusableCell(BVSettingsChoiceCell::reuseIdentifier, path));
    const int i = path.item();
    // value() yields an empty string past the end, so a setup without icons needs no special case.
    cell->configure(m_setup.look, m_titles.value(i), m_setup.icons.value(i));
    cell->setCheck(i == m_selectedIndex);
    // With three rows, row 0 gets the top corners, row 1 none, and row 2 the bottom ones and no
    // line. A single row gets all four.
    const int last = int(m_titles.size()) - 1;
    if (last == 0) cell->setCardCorners(kit::AllCorners);
    else if (i == 0) cell->setCardCorners(kit::TopCorners);
    else if (i == last) cell->setCardCorners(kit::BottomCorners);
    else cell->setCardCorners(0);
    cell->setLineHidden(i == last);
    return cell;
}

std::optional<QSizeF> BVSettingsChoiceScreen::sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) {
    // On a screen 375 wide, at a scale of 1, a row is 375 - 32 = 343 wide, which matches the
    // section's side insets.
    return QSizeF(screenWidth() - scaledToWidth(2 * kChoiceSideInset), scaledToWidth(m_setup.rowHeight));
}

std::optional<kit::Insets> BVSettingsChoiceScreen::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(kChoiceSideInset);
    const double vertical = scaledToWidth(m_setup.verticalInset);
    return kit::Insets{vertical, side, vertical, side};
}

#include "moc_BVSettingsChoiceScreen.cpp"
