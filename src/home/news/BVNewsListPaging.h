#pragma once

#include "base/model/BVFooterState.h"
#include "rx/Rx.h"

#include <QList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ActivityIndicator;

// The pages of a news list (articles, flash news): the rows shown, the last page they reach, and
// the start of every load of page one, which a further page still running gives way to (it belongs
// to the list that load replaces).
template <class Row>
struct BVNewsListPages {
    rx::BehaviorRelay<QList<Row>> list{QList<Row>{}};
    int page = 1;
    rx::PublishSubject<rx::Unit> firstPageStarted;
};

// The loads of a news list's pages. `request` asks for a page under the loading trackers given and
// delivers nothing on a failure; each kind of load keeps only its own newest request.
template <class Row>
struct BVNewsListPaging {
    using Rows = QList<Row>;
    using Request = std::function<rx::Observable<Rows>(int page, std::vector<const ActivityIndicator*> trackers)>;

    std::shared_ptr<BVNewsListPages<Row>> pages;
    Request request;
    rx::Observer<BVFooterState> footer;
    rx::Observer<rx::Unit> endHeader;

    // Page one on each trigger, under `trackers`; the footer shows once it has rows.
    void firstPage(rx::DisposeBag& bag, const rx::Observable<rx::Unit>& triggers, std::vector<const ActivityIndicator*> trackers) const {
        const auto self = *this;
        bag.insert(triggers.doOnNext([self](const rx::Unit&) { self.startFirstPage(); })
                       .flatMapLatest([self, trackers](const rx::Unit&) { return self.request(1, trackers); })
                       .subscribe([self](const Rows& rows) {
                           self.showFirstPage(rows);
                           self.footerAfterFirstPage(rows);
                       }));
    }
    // Page one on a pull, which it ends.
    void pulledFirstPage(rx::DisposeBag& bag, const rx::Observable<rx::Unit>& pulls, const ActivityIndicator* tracker) const {
        const auto self = *this;
        bag.insert(pulls.doOnNext([self](const rx::Unit&) { self.startFirstPage(); })
                       .flatMapLatest([self, tracker](const rx::Unit&) { return self.request(1, {tracker}); })
                       .subscribe([self](const Rows& rows) {
                           self.showFirstPage(rows);
                           self.endHeader.onNext(rx::Unit{});
                           self.footerAfterFirstPage(rows);
                       }));
    }
    // Page one in place of the rows, the footer as it stands (a refresh the app announces).
    void refreshedFirstPage(rx::DisposeBag& bag, const rx::Observable<rx::Unit>& refreshes, const ActivityIndicator* tracker) const {
        const auto self = *this;
        bag.insert(refreshes.doOnNext([self](const rx::Unit&) { self.startFirstPage(); })
                       .flatMapLatest([self, tracker](const rx::Unit&) { return self.request(1, {tracker}); })
                       .subscribe([self](const Rows& rows) { self.showFirstPage(rows); }));
    }
    // The next page on each load-more, joined to the rows; one of fewer than `fullPage` rows is the
    // last ("no more"). An empty page publishes the rows again only where `emptyPagesPublish`.
    void furtherPages(rx::DisposeBag& bag, const rx::Observable<rx::Unit>& loadMore, const ActivityIndicator* tracker, int fullPage,
                      bool emptyPagesPublish) const {
        const auto self = *this;
        bag.insert(loadMore
                       .flatMapLatest([self, tracker](const rx::Unit&) {
                           const int next = self.pages->page + 1;
                           return self.request(next, {tracker})
                               .takeUntil(self.pages->firstPageStarted.asObservable())
                               .map([next](const Rows& rows) { return std::pair(next, rows); });
                       })
                       .subscribe([self, fullPage, emptyPagesPublish](const std::pair<int, Rows>& arrived) {
                           self.pages->page = arrived.first;
                           if (emptyPagesPublish || !arrived.second.isEmpty()) self.pages->list.accept(self.pages->list.value() + arrived.second);
                           self.footer.onNext(arrived.second.size() < fullPage ? BVFooterState::NoMoredData : BVFooterState::Default);
                       }));
    }

private:
    void startFirstPage() const { pages->firstPageStarted.onNext(rx::Unit{}); }
    void showFirstPage(const Rows& rows) const {
        pages->page = 1;
        pages->list.accept(rows);
    }
    void footerAfterFirstPage(const Rows& rows) const { footer.onNext(rows.isEmpty() ? BVFooterState::Hidden : BVFooterState::Default); }
};
