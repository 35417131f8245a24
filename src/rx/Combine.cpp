// Streams made from several streams: merge, combineLatest, zip.
#include "rx/Child.h"
#include "rx/Error.h"

#include <deque>
#include <mutex>

namespace rx {

namespace {

// Forwards the elements of several sources under one lock, so sources on different threads reach
// the sink one at a time. A failure of one source goes down at once, while completion waits for
// all of them.
class MergeState final : public RefCounted {
public:
    MergeState(SinkRef down, std::size_t count) : m_down(std::move(down)), m_left(count) {}

    void childNext(std::uint64_t, const void* element) {
        std::lock_guard lock(m_mutex);
        m_down->onNext(element);
    }
    void childFailed(std::uint64_t, const Error& error) {
        std::lock_guard lock(m_mutex);
        m_down->onError(error);
    }
    void childCompleted(std::uint64_t) {
        std::lock_guard lock(m_mutex);
        // With three sources, the first two completions take the count from 3 to 1 and the third
        // ends the merged stream.
        if (--m_left == 0) m_down->onCompleted();
    }

private:
    // Recursive because the sink is called with the lock held: a handler that makes another source
    // emit on the same thread comes back into this state and would deadlock on a plain mutex.
    std::recursive_mutex m_mutex;
    SinkRef m_down;
    std::size_t m_left;
};

// Emits the combination of the latest elements each time any source emits, once all have.
class CombineLatestState final : public RefCounted {
public:
    CombineLatestState(SinkRef down, const std::vector<Boxer>& boxers, Ref<Combiner> combine)
        : m_down(std::move(down)), m_boxers(boxers), m_combine(std::move(combine)), m_values(boxers.size()),
          m_elements(boxers.size()), m_missing(boxers.size()) {}

    void childNext(std::uint64_t index, const void* element) {
        std::lock_guard lock(m_mutex);
        // The box is empty only before the source's first element, so the count falls once per
        // source. With two sources, a first element from A takes it from 2 to 1 and emits nothing;
        // the first from B takes it to 0 and emits the first combination.
        if (!m_values[index]) --m_missing;
        // The address passed in belongs to the emitting source, so the element is boxed to outlive
        // this call.
        m_values[index] = m_boxers[index](element);
        if (m_missing > 0) return;
        for (std::size_t i = 0; i < m_values.size(); ++i) m_elements[i] = m_values[i].get();
        m_combine->apply(*m_down, m_elements.data());
    }
    void childFailed(std::uint64_t, const Error& error) {
        std::lock_guard lock(m_mutex);
        m_down->onError(error);
    }
    void childCompleted(std::uint64_t index) {
        std::lock_guard lock(m_mutex);
        // A source that ends without a value means no combination can ever come.
        if (++m_completed == m_values.size() || !m_values[index]) m_down->onCompleted();
    }

private:
    std::recursive_mutex m_mutex;
    SinkRef m_down;
    std::vector<Boxer> m_boxers;
    Ref<Combiner> m_combine;
    std::vector<Box> m_values;
    std::vector<const void*> m_elements;
    std::size_t m_missing;
    std::size_t m_completed = 0;
};

// Pairs the n-th elements of every source; ends once a finished source has nothing left to pair.
class ZipState final : public RefCounted {
public:
    ZipState(SinkRef down, const std::vector<Boxer>& boxers, Ref<Combiner> combine)
        : m_down(std::move(down)), m_boxers(boxers), m_combine(std::move(combine)), m_queues(boxers.size()),
          m_done(boxers.size(), false), m_elements(boxers.size()) {}

    void childNext(std::uint64_t index, const void* element) {
        std::lock_guard lock(m_mutex);
        m_queues[index].push_back(m_boxers[index](element));
        // A row needs an element from every source. If A has sent 1 and 2 and B has sent x, the
        // row (1, x) goes out and 2 waits for B's next element.
        for (const auto& queue : m_queues)
            if (queue.empty()) return;
        // The fronts leave their queues before the combiner runs, so a nested call on this thread
        // finds the following elements and not these again. The local boxes keep the elements
        // alive meanwhile.
        std::vector<Box> fronts;
        fronts.reserve(m_queues.size());
        for (auto& queue : m_queues) {
            fronts.push_back(std::move(queue.front()));
            queue.pop_front();
        }
        for (std::size_t i = 0; i < fronts.size(); ++i) m_elements[i] = fronts[i].get();
        m_combine->apply(*m_down, m_elements.data());
        // A source may have completed while its last elements were still queued; using up the last
        // one ends the stream here, without a further event.
        if (exhausted()) m_down->onCompleted();
    }
    void childFailed(std::uint64_t, const Error& error) {
        std::lock_guard lock(m_mutex);
        m_down->onError(error);
    }
    void childCompleted(std::uint64_t index) {
        std::lock_guard lock(m_mutex);
        m_done[index] = true;
        if (exhausted()) m_down->onCompleted();
    }

private:
    // True once a finished source has an empty queue, since no further row can be filled. Elements
    // left in the other queues are then never paired.
    bool exhausted() const {
        for (std::size_t i = 0; i < m_queues.size(); ++i)
            if (m_done[i] && m_queues[i].empty()) return true;
        return false;
    }

    std::recursive_mutex m_mutex;
    SinkRef m_down;
    std::vector<Boxer> m_boxers;
    Ref<Combiner> m_combine;
    std::vector<std::deque<Box>> m_queues;
    std::vector<bool> m_done;
    std::vector<const void*> m_elements;
};

enum class Kind { Merge, CombineLatest, Zip };

class CombinedSource final : public Source {
public:
    CombinedSource(Kind kind, std::vector<SourceRef> sources, std::vector<Boxer> boxers, Ref<Combiner> combine)
        : m_kind(kind), m_sources(std::move(sources)), m_boxers(std::move(boxers)), m_combine(std::move(combine)) {}

    // Every subscription gets its own state and its own clone of the combiner, so counts, queues
    // and anything the combining function changes are not shared between subscribers. Merge has no
    // combiner to clone.
    Disposable produce(const SinkRef& sink) override {
        switch (m_kind) {
        case Kind::Merge: return subscribeAll(makeRef<MergeState>(sink, m_sources.size()), sink);
        case Kind::CombineLatest:
            return subscribeAll(makeRef<CombineLatestState>(sink, m_boxers, m_combine->clone()), sink);
        case Kind::Zip: return subscribeAll(makeRef<ZipState>(sink, m_boxers, m_combine->clone()), sink);
        }
        return {};
    }

private:
    template <class State>
    Disposable subscribeAll(const Ref<State>& state, const SinkRef& sink) {
        CompositeDisposable group;
        for (std::size_t i = 0; i < m_sources.size(); ++i) {
            // The position serves as the tag, which the state uses to find that source's box,
            // boxer or queue. The child holds a reference to the state, which keeps it alive after
            // this function returns.
            group.add(subscribe(m_sources[i], childOf(state.get(), i)));
            // An early end (a failure, a source that ends empty) makes the others pointless.
            if (sink->isStopped()) break;
        }
        return group.asDisposable();
    }

    Kind m_kind;
    std::vector<SourceRef> m_sources;
    std::vector<Boxer> m_boxers;
    Ref<Combiner> m_combine;
};

} // namespace

SourceRef mergeSources(std::vector<SourceRef> sources) {
    // Without sources no child would ever complete, so the stream would stay open for good; an
    // empty one ends at once.
    if (sources.empty()) return emptySource();
    // Merge passes addresses straight through and keeps no element, so it needs neither boxers nor
    // a combiner.
    return makeRef<CombinedSource>(Kind::Merge, std::move(sources), std::vector<Boxer>{}, nullptr);
}

SourceRef combineLatestSources(std::vector<SourceRef> sources, std::vector<Boxer> boxers, Ref<Combiner> combine) {
    return makeRef<CombinedSource>(Kind::CombineLatest, std::move(sources), std::move(boxers), std::move(combine));
}

SourceRef zipSources(std::vector<SourceRef> sources, std::vector<Boxer> boxers, Ref<Combiner> combine) {
    if (sources.empty()) return emptySource();
    return makeRef<CombinedSource>(Kind::Zip, std::move(sources), std::move(boxers), std::move(combine));
}

} // namespace rx
