#pragma once

namespace bvtest {

// Two answers given to one margin sheet, of which only the first counts: `sent` is how many
// orders (or order changes) go out after them.
struct MarginSheetAnswers {
    const char* answers;
    bool first;  // true: continue; false: modify
    bool second;
    int sent;
};
inline constexpr MarginSheetAnswers kMarginSheetAnswerPairs[] = {
    {"sure, sure", true, true, 1}, {"sure, cancel", true, false, 1}, {"cancel, sure", false, true, 0}};

} // namespace bvtest
