#pragma once

#include "account/funds/BVRecordPageCovers.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/recordfilter/BVRecordFilterState.h"
#include "base/recordfilter/BVRecordFilterSwitch.h"
#include "base/screen/BVBaseCollectionController.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/collection/CollectionView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QList>
#include <QPointer>

// What the funds changes and transaction records pages share: drop-down filter panels, one open
// at most, over a count-paged list of `Row` cards on the page background, with no navigation bar.
// The page builds its list with setUpList() in setupUI(), binds its view model on load
// (bindViewModel()) and hands its rows to showRows(); its destructor calls detachList() before its
// own data, the list's source, goes.
template <class VM, class Row>
class BVRecordListPage : public BVBaseCollectionController<VM> {
public:
    BVRecordFilterState* currentState() const { return m_filters.currentState(); }
    const QList<Row>& rows() const { return m_rows; }

protected:
    using BVBaseCollectionController<VM>::BVBaseCollectionController;
    virtual void bindViewModel() = 0;

    void viewDidLoad() override {
        BVBaseCollectionController<VM>::viewDidLoad();
        bindViewModel();
    }
    // The page's list in its view, its cells and sizes from `source`.
    template <class Source>
    kit::CollectionView* setUpList(Source* source) {
        this->xNavBar()->setHidden(true);
        kit::themeBackgroundColor(this->view(), GlobalPicker::themeBackgroundPage());
        kit::CollectionView* list = this->collectionView();
        m_list = list;
        list->setDataSource(source);
        list->setCollectionDelegate(source);
        this->view()->addSubview(list);
        return list;
    }
    void detachList() {
        if (!m_list) return;
        m_list->setDataSource(nullptr);
        m_list->setCollectionDelegate(nullptr);
    }
    // Each list of `rows` shown, the page's covers bound, then the first page asked for.
    void showRows(const rx::Observable<QList<Row>>& rows, rx::PublishSubject<rx::Unit>& getData) {
        rx::DisposeBag& bag = objectDisposeBag(this);
        QPointer<BVRecordListPage> weak(this);
        rows.subscribe([weak](const QList<Row>& list) {
            if (!weak) return;
            weak->m_rows = list;
            weak->collectionView()->reloadData();
        }).disposed(bag);
        bindRecordPageCovers(this, this->viewModel(), bag);
        getData.onNext(rx::Unit());
    }

    BVRecordFilterSwitch m_filters;

private:
    QPointer<kit::CollectionView> m_list;
    QList<Row> m_rows;
};
