#pragma once

#include "network/BVJSONAble.h"
#include "rx/Single.h"

#include <QList>
#include <QString>

class BVAPI;
class BVRequestService;
namespace sys {
class JSON;
}

// The answers of BVRequestService as records: a caller names the record type and gets the
// decoded answer, so that it needs no JSON reader of its own.
//
//   requestRecord<BVDepositModel>(*requests, BVEndpoint::rechargeConfig())   // rx::Single<BVDepositModel>
//   requestRecords<BVBankModel>(*requests, api)                               // rx::Single<QList<BVBankModel>>
//   requestRecordPage<BVMessageModel>(*requests, api)                         // rx::Single<BVRecordPage<...>>
//
// The request, its retries and its failures are those of requestJSON, requestList and requestPage;
// only the element changes. Each Single sends its request when subscribed.

// The counters of a page, as the server writes them (text).
struct BVPageCounters {
    QString total;
    QString perPage;
    QString currentPage;
    QString lastPage;
};

// One page of a paged list as records; each endpoint fills one of the two lists.
template <class R>
struct BVRecordPage : BVPageCounters {
    QList<R> list;
    QList<R> data;
};

// The non-template side: it sends the request and hands each answer to a decoder, which builds
// the record and passes it down. A record type adds only its small decoder.
namespace BVRecordDecoding {
using RecordDecoder = void (*)(const sys::JSON& response, rx::Sink& down);
using ListDecoder = void (*)(const QList<sys::JSON>& elements, rx::Sink& down);
using PageDecoder = void (*)(const BVPageCounters& counters, const QList<sys::JSON>& list, const QList<sys::JSON>& data,
                             rx::Sink& down);

rx::SourceRef recordSource(BVRequestService& requests, const BVAPI& api, RecordDecoder decode);
rx::SourceRef listSource(BVRequestService& requests, const BVAPI& api, ListDecoder decode);
rx::SourceRef pageSource(BVRequestService& requests, const BVAPI& api, PageDecoder decode);

template <class R>
void decodeRecord(const sys::JSON& response, rx::Sink& down) {
    const R record(response);
    down.onNext(&record);
}

template <class R>
void decodeList(const QList<sys::JSON>& elements, rx::Sink& down) {
    const QList<R> records = recordList<R>(elements);
    down.onNext(&records);
}

template <class R>
void decodePage(const BVPageCounters& counters, const QList<sys::JSON>& list, const QList<sys::JSON>& data, rx::Sink& down) {
    BVRecordPage<R> page;
    static_cast<BVPageCounters&>(page) = counters;
    page.list = recordList<R>(list);
    page.data = recordList<R>(data);
    down.onNext(&page);
}
} // namespace BVRecordDecoding

// The envelope's `response` as one record.
template <BVJSONAble R>
rx::Single<R> requestRecord(BVRequestService& requests, const BVAPI& api) {
    return rx::Observable<R>(BVRecordDecoding::recordSource(requests, api, &BVRecordDecoding::decodeRecord<R>)).asSingle();
}

// The `response` as a list of records, one per element, in order.
template <BVJSONAble R>
rx::Single<QList<R>> requestRecords(BVRequestService& requests, const BVAPI& api) {
    return rx::Observable<QList<R>>(BVRecordDecoding::listSource(requests, api, &BVRecordDecoding::decodeList<R>)).asSingle();
}

// One page of a paged list, its rows as records.
template <BVJSONAble R>
rx::Single<BVRecordPage<R>> requestRecordPage(BVRequestService& requests, const BVAPI& api) {
    return rx::Observable<BVRecordPage<R>>(BVRecordDecoding::pageSource(requests, api, &BVRecordDecoding::decodePage<R>))
        .asSingle();
}
