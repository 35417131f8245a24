/*
 * Starts a detail screen: builds the card, binds it to the rows of the id as it stands now, then
 * asks for the first load.
 */
#pragma once

#include "account/records/detail/BVRecordDetailScreen.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

template <class VM, class Row>
void BVRecordDetailScreen<VM, Row>::viewDidLoad() {
    BVBaseViewController<VM>::viewDidLoad();
    m_card.build(this, sys::localized(QString::fromUtf8(m_title)), [this](kit::CollectionView* list, int item) { return makeCell(list, item); });
    rx::PublishSubject<rx::Unit> getData;
    VM& vm = this->viewModel();
    // The cells read the rows kept here; the card shows as many.
    m_card.bind(this, vm, rows(vm, rx::just(id), getData.asObservable()).map([this](const QList<Row>& rows) {
        // Stored before the count is passed on, because makeCell looks the rows up in list().
        m_list = rows;
        return int(rows.size());
    }));
    // Comes after the bind, since a PublishSubject does not repeat a value to those who subscribe
    // later.
    getData.onNext(rx::Unit());
}
