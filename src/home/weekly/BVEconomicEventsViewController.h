/*
 * Declares the shared screen, which is its own data source and layout delegate, and the phone
 * class that picks the form through the constructor flag. The view model's weeks land in m_list,
 * and the overrides answer the collection view from it, so the two must change together: a new
 * m_list needs a reload or an update of the visible cards.
 */
#pragma once

#include "base/screen/BVBaseViewController.h"
#include "home/weekly/BVEconomicEventsViewModel.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/list/TableViewDataSource.h"
#include "home/weekly/BVEconomicBannerView.h"
#include "home/weekly/BVEconomicClosingView.h"
#include "home/weekly/BVEconomicDayCard.h"

class BVShareCodeView;
class BVShareLogoView;
namespace kit {
class Button;
class CollectionView;
class ImageView;
class Label;
class TableView;
} // namespace kit

// The weekly financial calendar ("bv://home/economic/events"): this week's important releases and
// events, one card per day, between the banner and the closing banner, under a bar that fades in as
// the list scrolls. The share button (signed in) captures the whole list with the QR strip under it
// and opens the poster; signed out it opens sign-in.
class BVEconomicEventsScreen : public BVBaseViewController<BVEconomicEventsViewModel>,
                               public kit::CollectionViewDataSource,
                               public kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    ~BVEconomicEventsScreen() override;

    bool isTablet() const { return m_tablet; }
    // The view accessors return null until viewDidLoad has run, because setupUI creates the views.
    kit::CollectionView* collectionView() const { return m_collectionView; }
    kit::Button* shareButton() const { return m_shareButton; }
    BVShareLogoView* headerView() const { return m_headerView; }
    BVShareCodeView* codeView() const { return m_codeView; }
    const BVEconomicEventsWeek& list() const { return m_list; }
    void shareButtonAction();
    bool isCapturing() const { return m_capturing; }

    // One item per day of the week held, so an empty week shows no cards.
    int numberOfItems(kit::CollectionView*, int) override { return int(m_list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override;
    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView* view, const QString& kind, kit::IndexPath path) override;
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<QSizeF> referenceSizeForHeader(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<QSizeF> referenceSizeForFooter(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    void scrollViewDidScroll(kit::ScrollView* view) override;

protected:
    // Protected, so the screen is created through a subclass that fixes the form.
    BVEconomicEventsScreen(bool tablet, QObject* parent);
    void viewDidLoad() override;

private:
    void setupUI();
    void bindViewModel();
    void showWeek(const BVEconomicEventsWeek& week);
    // Read by setupUI and by the size methods alike, so it has to keep its value once the cells
    // are registered.
    bool m_tablet;
    // True from the start of a capture until its callback runs.
    bool m_capturing = false;
    BVShareLogoView* m_headerView = nullptr;
    BVShareCodeView* m_codeView = nullptr;
    kit::CollectionView* m_collectionView = nullptr;
    kit::Button* m_shareButton = nullptr;
    // The week on display. showWeek replaces it whole, and an item's index in the list is its
    // day's index here.
    BVEconomicEventsWeek m_list;
};

// The phone form: passing false selects the phone lengths, cards and banners.
class BVEconomicEventsViewController : public BVEconomicEventsScreen {
    Q_OBJECT
public:
    explicit BVEconomicEventsViewController(QObject* parent = nullptr) : BVEconomicEventsScreen(false, parent) {}
};
