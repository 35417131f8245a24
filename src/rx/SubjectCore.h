#pragma once

#include "rx/Core.h"
#include "rx/Error.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace rx {

// The shared state behind every subject, relay and shared stream: the subscribers, the last
// `replay` elements and the terminal event. Events may be pushed from any thread and from inside
// a subscriber: they are delivered one at a time, in order, by whichever thread is delivering
// already, and never while a lock is held, so re-entrant pushes neither deadlock nor overtake.
class SubjectCore : public std::enable_shared_from_this<SubjectCore> {
public:
    SubjectCore(std::size_t replay, Boxer boxer);

    void onNext(const void* element);
    void onError(const Error& error);
    void onCompleted();

    // Replayed elements and the terminal event, if any, go to `sink` first.
    Disposable subscribe(const SinkRef& sink);

    // The latest element kept for replay (none without replay).
    Box latest() const;
    bool hasObservers() const;
    bool isStopped() const;

    // The subject as a stream, and as a sink that pushes into it.
    SourceRef asSource();
    SinkRef asSink();

private:
    struct Entry {
        std::uint64_t id;
        SinkRef sink;
    };
    using List = std::vector<Entry>;
    struct Delivery {
        std::shared_ptr<const List> targets;
        Box element;
        std::optional<Error> error; // with `terminal`: a failure, else the end
        bool terminal = false;
    };

    void end(std::optional<Error> error);
    void remove(std::uint64_t id);
    void drain(std::unique_lock<std::mutex>& lock);
    static void deliver(const Delivery& delivery);

    mutable std::mutex m_mutex;
    const std::size_t m_replay;
    const Boxer m_boxer;
    std::shared_ptr<const List> m_observers;
    std::deque<Box> m_buffer;
    std::optional<Delivery> m_terminal;
    std::deque<Delivery> m_queue;
    bool m_draining = false;
    std::uint64_t m_nextId = 1;
};

// Made here rather than with make_shared in each user: the control block, and with it the
// subject's destructor, are compiled once.
std::shared_ptr<SubjectCore> makeSubjectCore(std::size_t replay, Boxer boxer);

} // namespace rx
