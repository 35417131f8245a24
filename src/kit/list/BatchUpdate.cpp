/*
 * Works out where sections and rows land after a batch of changes, and gathers nested batches into
 * one. Positions go through shifted(), which closes the gaps of removals and then makes room for
 * insertions; a move counts as one of each for its neighbours. agrees() checks a data source's
 * counts against the batch, and perform() holds changes and completions until the outermost call
 * ends.
 */
#include "kit/list/BatchUpdate.h"

#include <algorithm>

namespace kit {

namespace {

// An entry equal to `v` is not counted, as lower_bound stops at it.
int countBelow(const std::set<int>& s, int v) { return int(std::distance(s.begin(), s.lower_bound(v))); }

// The place `old` takes once `removed` left and `added` came in, both ascending.
int shifted(int old, const std::set<int>& removed, const std::set<int>& added) {
    // Insertions must be taken in ascending order, since each one can push the place far enough
    // for the next to count. With old 4, removed {1, 3} and added {0, 3}: 4 - 2 = 2, then 0 makes
    // it 3, and 3 makes it 4.
    int n = old - countBelow(removed, old);
    for (int a : added)
        if (a <= n) ++n;
    return n;
}

} // namespace

std::optional<int> BatchUpdate::newSection(int old, int oldCount) const {
    if (old < 0 || old >= oldCount || deletedSections.contains(old)) return std::nullopt;
    // A moved section lands exactly on its target; no shift is applied.
    if (auto it = movedSections.find(old); it != movedSections.end()) return it->second;
    std::set<int> removed = deletedSections, added = insertedSections;
    // For the other sections a move is a gap at its source and a new place at its target: moving 0
    // to 2 among three sections turns 1 into 0 and 2 into 1.
    for (auto [from, to] : movedSections) {
        removed.insert(from);
        added.insert(to);
    }
    return shifted(old, removed, added);
}

std::optional<int> BatchUpdate::newRow(int oldSection, int newSec, int old) const {
    static const std::set<int> none;
    auto del = deletedRows.find(oldSection);
    auto ins = insertedRows.find(newSec);
    if (del != deletedRows.end() && del->second.contains(old)) return std::nullopt;
    return shifted(old, del == deletedRows.end() ? none : del->second, ins == insertedRows.end() ? none : ins->second);
}

std::optional<IndexPath> BatchUpdate::newPath(IndexPath old, int oldSectionCount) const {
    // Moves are looked up first, so a row moved out of a deleted section still has a new path.
    if (auto it = movedRows.find(old); it != movedRows.end()) return it->second;
    const auto sec = newSection(old.section, oldSectionCount);
    if (!sec) return std::nullopt;
    std::set<int> removed, added;
    if (auto it = deletedRows.find(old.section); it != deletedRows.end()) removed = it->second;
    if (auto it = insertedRows.find(*sec); it != insertedRows.end()) added = it->second;
    for (auto& [from, to] : movedRows) {
        if (from.section == old.section) removed.insert(from.row);
        if (to.section == *sec) added.insert(to.row);
    }
    if (removed.contains(old.row)) return std::nullopt;
    return IndexPath{*sec, shifted(old.row, removed, added)};
}

bool BatchUpdate::agrees(const std::vector<int>& oldCounts, const std::vector<int>& newCounts) const {
    const int oldN = int(oldCounts.size());
    int expectedSections = oldN + int(insertedSections.size());
    for (int s : deletedSections) expectedSections -= s < oldN ? 1 : 0;
    if (expectedSections != int(newCounts.size())) return false;
    for (int o = 0; o < oldN; ++o) {
        const auto ns = newSection(o, oldN);
        // The rows of a deleted section are not compared, and neither are those of an inserted
        // one, which no old section maps to.
        if (!ns) continue;
        if (*ns < 0 || *ns >= int(newCounts.size())) return false;
        int expected = oldCounts[size_t(o)];
        if (auto it = deletedRows.find(o); it != deletedRows.end()) expected -= int(it->second.size());
        if (auto it = insertedRows.find(*ns); it != insertedRows.end()) expected += int(it->second.size());
        // A move within one section takes one away and adds one, leaving its count unchanged.
        for (auto& [from, to] : movedRows) {
            if (from.section == o) --expected;
            if (to.section == *ns) ++expected;
        }
        if (expected != newCounts[size_t(*ns)]) return false;
    }
    return true;
}

void BatchUpdates::perform(const std::function<void()>& updates, Completion completion,
                           const std::function<void(const BatchUpdate&, std::vector<Completion>)>& apply) {
    ++m_depth;
    if (updates) updates();
    if (completion) m_completions.push_back(std::move(completion));
    if (--m_depth > 0) return;
    // Both lists are emptied before `apply` runs, so changes made from inside it start a fresh
    // batch. Completions of inner calls stand before those of the outer ones.
    const BatchUpdate update = std::exchange(m_pending, BatchUpdate{});
    apply(update, std::exchange(m_completions, {}));
}

} // namespace kit
