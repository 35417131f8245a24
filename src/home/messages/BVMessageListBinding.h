#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/list/TableView.h"
#include "rx/Rx.h"

#include <QList>
#include <QPointer>

// What the message centre and the announcement list bind alike, for as long as `screen` lives:
// every list that comes becomes the screen's rows (`rows`) and reloads its table, the first page's
// load (`pageLoading`) covers the page, and the read and delete requests (`requestLoading`) hold up
// the blocking overlay.
template <class Screen, class Row>
void bindMessageList(Screen* screen, QList<Row> Screen::*rows, const rx::Observable<QList<Row>>& list,
                     const ActivityIndicator& pageLoading, const ActivityIndicator& requestLoading) {
    rx::DisposeBag& bag = objectDisposeBag(screen);
    QPointer<Screen> weak(screen);
    bag.insert(list.subscribe([weak, rows](const QList<Row>& next) {
        if (!weak) return;
        (*weak).*rows = next;
        weak->tableView()->reloadData();
    }));
    QPointer<kit::View> host(screen->view());
    bag.insert(pageLoading.asDriver().drive([host](bool loading) {
        if (host) BVLoading::loadingBinder(host, loading);
    }));
    bag.insert(BVProgressHUD::loadingBinder(requestLoading.asDriver().asObservable()));
}
