/*
 * Turns the answers of BVRequestService into records without templates. Each source function takes
 * the observable behind a request and lifts it with a step, which casts the untyped element back
 * to its type and calls the decoder with it. The decoder itself passes the record down.
 */
#include "network/BVRecordRequests.h"

#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "sys/JSON.h"

namespace {

// The cast is unchecked: the step must be paired with the request whose element type it names,
// here requestJSON.
void recordStep(rx::Callable& f, rx::Sink&, rx::Sink& down, const void* element) {
    f.as<BVRecordDecoding::RecordDecoder>()(*static_cast<const sys::JSON*>(element), down);
}

void listStep(rx::Callable& f, rx::Sink&, rx::Sink& down, const void* element) {
    f.as<BVRecordDecoding::ListDecoder>()(*static_cast<const QList<sys::JSON>*>(element), down);
}

// Copies the counters out so that decoders need not know BVPageModel.
void pageStep(rx::Callable& f, rx::Sink&, rx::Sink& down, const void* element) {
    const auto& page = *static_cast<const BVPageModel*>(element);
    const BVPageCounters counters{page.total, page.perPage, page.currentPage, page.lastPage};
    f.as<BVRecordDecoding::PageDecoder>()(counters, page.list, page.data, down);
}

} // namespace

rx::SourceRef BVRecordDecoding::recordSource(BVRequestService& requests, const BVAPI& api, RecordDecoder decode) {
    return rx::liftStep(requests.requestJSON(api).asObservable().source(), rx::Callable(decode), &recordStep);
}

rx::SourceRef BVRecordDecoding::listSource(BVRequestService& requests, const BVAPI& api, ListDecoder decode) {
    return rx::liftStep(requests.requestList(api).asObservable().source(), rx::Callable(decode), &listStep);
}

rx::SourceRef BVRecordDecoding::pageSource(BVRequestService& requests, const BVAPI& api, PageDecoder decode) {
    return rx::liftStep(requests.requestPage(api).asObservable().source(), rx::Callable(decode), &pageStep);
}
