#pragma once

#include "base/recordfilter/BVRecordFilterState.h"
#include "foundation/models/trade/BVProductModel.h"

#include <QList>
#include <functional>
#include <memory>

class BVDetailBreedFilterViewModel;
class BVDetailBreedSearchView;
class BVRefreshFooter;
class BVRefreshHeader;
namespace kit { class TableView; }

// A record list's instrument panel ("Breed"): a search field and, while it holds text, the
// instruments found, pulled to search again and paged by their footer. A chosen one restricts the
// list (`productConfig` with its id) and titles the bar's button with its code; emptying the field
// and closing removes the restriction. The list hands in the search's view model, made with its
// own request.
class BVDetailBreedFilterView : public BVRecordFilterState {
    Q_OBJECT
public:
    explicit BVDetailBreedFilterView(std::shared_ptr<BVDetailBreedFilterViewModel> viewModel, QWidget* parent = nullptr);
    ~BVDetailBreedFilterView() override;

    std::function<void(const QString& title)> hideSelf;
    std::function<void(const QString& futureId)> productConfig;

    BVDetailBreedFilterViewModel& viewModel();
    BVDetailBreedSearchView* searchView() const;
    kit::TableView* tableView() const;
    const QList<BVProductModel>& rows() const;
    // The table's pull-to-refresh header and load-more footer.
    BVRefreshHeader* refreshHeader() const;
    BVRefreshFooter* refreshFooter() const;
    // A tap on the row at `index`.
    void selectRow(int index);
    void layoutSubviews() override;

protected:
    void willShow() override;
    void backdropTapped() override;
    void hideBegan() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
