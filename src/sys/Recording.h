#pragma once

#include "sys/DataFolder.h"

#include <QList>
#include <QMutex>

namespace sys {

// What a stand-in records in place of doing it, for tests to read: a thread-safe list that starts
// empty again whenever the data folder changes, since recordings belong to one data folder like
// everything else the app keeps. Create one per stand-in and keep it for the life of the process.
// It keeps the newest `capacity` items: a long run records without growing.
template <class T>
class Recording {
public:
    static constexpr qsizetype capacity = 1000;

    Recording() {
        DataFolder::onChange([this] { clear(); });
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    void append(const T& item) {
        QMutexLocker lock(&m_mutex);
        if (m_items.size() >= capacity) m_items.removeFirst();
        m_items.append(item);
    }
    // Oldest first.
    QList<T> items() const {
        QMutexLocker lock(&m_mutex);
        return m_items;
    }
    void clear() {
        QMutexLocker lock(&m_mutex);
        m_items.clear();
    }

private:
    mutable QMutex m_mutex;
    QList<T> m_items;
};

} // namespace sys
