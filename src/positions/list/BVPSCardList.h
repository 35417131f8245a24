#pragma once

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/BaseViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/empty/EmptyState.h"
#include "kit/theme/Theme.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace kit {
class ScrollView;
} // namespace kit

// A card-list page of the positions tab: its bar hidden, its list over the whole view; the paging
// container hears of every scroll of the list.
class BVPSCardListScreen : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    virtual kit::CollectionView* collectionView() = 0;
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;
    // What a tap on the card at `index` does.
    virtual void selectCard(int index) = 0;

protected:
    // Hides the bar, adds the list, then binds the view model.
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    virtual void bindViewModel() = 0;
};

// What the card lists of the positions tab share: a flow collection of cards on the page
// background, inset at the top, the sides and the bottom, its own empty state; a tap on a card
// goes to the screen's selectCard, every scroll to its listViewDidScrollCallback. The subclass
// gives the cards, their sizes and spacing and the empty look.
struct BVPSCardList : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout, kit::EmptyStateSource {
    BVPSCardListScreen* screen = nullptr;
    QPointer<kit::CollectionView> collection;

    ~BVPSCardList() override {
        if (!collection) return;
        kit::EmptyState::of(collection)->setSource(nullptr);
        collection->setDataSource(nullptr);
        collection->setCollectionDelegate(nullptr);
    }

    // The collection, made on first use with `bottomInset` below the last card; the empty state
    // counts `count()` cards.
    kit::CollectionView* collectionView(double bottomInset, std::function<int()> count);

    // A card's width: the screen's between the list's side insets.
    static double cardWidth();

    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { screen->selectCard(path.item()); }
    void scrollViewDidScroll(kit::ScrollView* view) override {
        if (screen->listViewDidScrollCallback) screen->listViewDidScrollCallback(view);
    }
};
