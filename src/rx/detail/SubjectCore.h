#pragma once

#include "rx/Disposable.h"
#include "rx/Event.h"
#include "rx/Observer.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace rx::detail {

// The shared state behind every subject and relay: the subscribers, the last `replay` elements
// and the terminal event. Events may be pushed from any thread and from inside a subscriber:
// they are queued and delivered one at a time, in order, by whichever thread is delivering
// already, and never while a lock is held, so re-entrant pushes neither deadlock nor overtake.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    explicit SubjectCore(std::size_t replay) : replay_(replay) {}

    void on(const Event<T>& e) {
        std::unique_lock lock(m_);
        if (terminal_) return;
        if (e.isNext()) {
            if (replay_ > 0) {
                buffer_.push_back(*e.element);
                if (buffer_.size() > replay_) buffer_.pop_front();
            }
        } else {
            terminal_ = e;
        }
        queue_.push_back(Delivery{observers_, e});
        if (terminal_) observers_ = std::make_shared<const List>();
        drain(lock);
    }

    Disposable subscribe(const Observer<T>& o) {
        std::unique_lock lock(m_);
        const std::uint64_t id = nextId_++;
        auto alone = std::make_shared<const List>(List{Entry{id, o}});
        for (const auto& v : buffer_) queue_.push_back(Delivery{alone, Event<T>::next(v)});
        if (terminal_) {
            queue_.push_back(Delivery{alone, *terminal_});
            drain(lock);
            return Disposable();
        }
        auto grown = std::make_shared<List>(*observers_);
        grown->push_back(Entry{id, o});
        observers_ = std::move(grown);
        drain(lock);
        return Disposable::create([weak = this->weak_from_this(), id] {
            if (auto self = weak.lock()) self->remove(id);
        });
    }

    std::optional<T> latest() const {
        std::lock_guard lock(m_);
        if (buffer_.empty()) return std::nullopt;
        return buffer_.back();
    }

    bool hasObservers() const {
        std::lock_guard lock(m_);
        return !observers_->empty();
    }

    bool isStopped() const {
        std::lock_guard lock(m_);
        return terminal_.has_value();
    }

private:
    struct Entry {
        std::uint64_t id;
        Observer<T> observer;
    };
    using List = std::vector<Entry>;
    struct Delivery {
        std::shared_ptr<const List> targets;
        Event<T> event;
    };

    void remove(std::uint64_t id) {
        std::shared_ptr<const List> old; // released outside the lock
        std::lock_guard lock(m_);
        auto shrunk = std::make_shared<List>();
        shrunk->reserve(observers_->size());
        for (const auto& entry : *observers_)
            if (entry.id != id) shrunk->push_back(entry);
        old = std::exchange(observers_, std::move(shrunk));
    }

    void drain(std::unique_lock<std::mutex>& lock) {
        if (draining_) return;
        draining_ = true;
        while (!queue_.empty()) {
            Delivery d = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            for (const auto& entry : *d.targets) entry.observer.on(d.event);
            lock.lock();
        }
        draining_ = false;
    }

    mutable std::mutex m_;
    const std::size_t replay_;
    std::shared_ptr<const List> observers_ = std::make_shared<const List>();
    std::deque<T> buffer_;
    std::optional<Event<T>> terminal_;
    std::deque<Delivery> queue_;
    bool draining_ = false;
    std::uint64_t nextId_ = 1;
};

} // namespace rx::detail
