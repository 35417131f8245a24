#pragma once

// What a paged list tells its load-more footer after a page.
enum class BVFooterState {
    Default,     // more pages may follow: shown and ready to load again
    Hidden,      // no footer
    NoMoredData, // the last page arrived: shown in its no-more-data state
};
