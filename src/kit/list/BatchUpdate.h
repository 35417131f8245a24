#pragma once

#include "kit/list/IndexPath.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace kit {

// What a batch of inserts, deletes and moves did, to follow rows (or items) and sections from
// their old to their new places. Deleted rows and moves' sources are counted in the old
// numbering, inserted rows and moves' targets in the new one.
struct BatchUpdate {
    std::set<int> deletedSections, insertedSections;
    std::map<int, int> movedSections;             // old -> new
    std::map<int, std::set<int>> deletedRows;     // old section -> old rows
    std::map<int, std::set<int>> insertedRows;    // new section -> new rows
    std::map<IndexPath, IndexPath> movedRows;     // old -> new
    std::set<IndexPath> reloaded;                 // old paths

    bool empty() const {
        return deletedSections.empty() && insertedSections.empty() && movedSections.empty() && deletedRows.empty() &&
               insertedRows.empty() && movedRows.empty() && reloaded.empty();
    }

    std::optional<int> newSection(int old, int oldCount) const;
    // Rows of a section that kept its place or moved as a whole (no row moves).
    std::optional<int> newRow(int oldSection, int newSection, int old) const;
    // Any row, moved ones included.
    std::optional<IndexPath> newPath(IndexPath old, int oldSectionCount) const;
    // Whether the counts a data source gives after the batch agree with it.
    bool agrees(const std::vector<int>& oldCounts, const std::vector<int>& newCounts) const;
};

// The changes made inside nested performBatchUpdates calls and the completions handed in, applied
// together when the outermost call ends.
class BatchUpdates {
public:
    using Completion = std::function<void(bool finished)>;

    BatchUpdate& pending() { return m_pending; }
    bool isOutermost() const { return m_depth == 0; }
    void perform(const std::function<void()>& updates, Completion completion,
                 const std::function<void(const BatchUpdate&, std::vector<Completion>)>& apply);

private:
    int m_depth = 0;
    BatchUpdate m_pending;
    std::vector<Completion> m_completions;
};

} // namespace kit
