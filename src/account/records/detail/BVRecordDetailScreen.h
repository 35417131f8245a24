#pragma once

#include "account/records/detail/BVRecordDetailCard.h"
#include "base/screen/BVBaseViewController.h"

#include <QList>
#include <QString>

// A record detail screen on the card: the title over the rows of one record, loaded by id when the
// screen loads and again on a pull. `Row` is the view model's row; the screen makes the cell of
// each place. viewDidLoad is defined in BVRecordDetailScreenLoad.h, which the .cpp of each screen
// includes and instantiates the template in.
template <class VM, class Row>
class BVRecordDetailScreen : public BVBaseViewController<VM> {
public:
    QString id;  // set before the screen loads

    const QList<Row>& list() const { return m_list; }
    kit::CollectionView* collectionView() const { return m_card.collectionView(); }
    // The row on screen at `item` when it is a `Cell`.
    template <class Cell>
    Cell* cell(int item) const {
        return m_card.template cell<Cell>(item);
    }

protected:
    // `title` is the source text of the title.
    BVRecordDetailScreen(QObject* parent, const char* title) : BVBaseViewController<VM>(parent), m_title(title) {}

    // The rows of the record `id` names, loaded at each `getData` and on a pull.
    virtual rx::Observable<QList<Row>> rows(VM& viewModel, const rx::Observable<QString>& id, const rx::Observable<rx::Unit>& getData) = 0;
    // The configured cell of the row at `item` (an empty one outside the rows).
    virtual BVRecordDetailRowCell* makeCell(kit::CollectionView* list, int item) const = 0;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override {
        BVBaseViewController<VM>::viewDidLayoutSubviews();
        m_card.layout(this);
    }

private:
    const char* m_title;
    BVRecordDetailCard m_card;
    QList<Row> m_list;
};
