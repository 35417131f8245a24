#pragma once

// What a paged list tells its load-more footer after a page.
enum class BVFooterState {
    Default,     // more pages may follow: shown and ready to load again
    Hidden,      // no footer
    NoMoredData, // the last page arrived: shown in its no-more-data state
};

// The footer after a first page of `rows` out of `total`: none for an empty page; `end` when the
// whole list fits in one page of `pageSize` or every row has come; otherwise ready for more.
constexpr BVFooterState footerAfterFirstPage(long long rows, long long total, BVFooterState end = BVFooterState::NoMoredData,
                                             long long pageSize = 15) {
    if (rows == 0) return BVFooterState::Hidden;
    if (total <= pageSize || rows >= total) return end;
    return BVFooterState::Default;
}

// The footer after a further page of `rows`: `end` when it brought fewer than a page of `pageSize`
// (nothing more can come), otherwise ready for more.
constexpr BVFooterState footerAfterNextPage(long long rows, BVFooterState end = BVFooterState::NoMoredData, long long pageSize = 15) {
    return rows < pageSize ? end : BVFooterState::Default;
}
