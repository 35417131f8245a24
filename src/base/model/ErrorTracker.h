#pragma once

#include "rx/Rx.h"

// Hands a screen the raw failures of the streams tracked with it. It makes no text: the request
// manager shows its own toasts; screens show an error view or ignore the value. Releasing the
// tracker completes every stream taken from it.
class ErrorTracker {
public:
    ErrorTracker() = default;
    ~ErrorTracker() { m_subject.onCompleted(); }
    ErrorTracker(const ErrorTracker&) = delete;
    ErrorTracker& operator=(const ErrorTracker&) = delete;

    void onError(const rx::Error& error) const { m_subject.onNext(error); }
    // Errors on the main thread; the output never fails.
    rx::Driver<rx::Error> asDriver() const { return m_subject.asObservable().asDriverOnErrorComplete(); }
    // Errors on the thread that reported them.
    rx::Observable<rx::Error> asObservable() const { return m_subject.asObservable(); }

    // `source`, reporting its failure here before the failure goes on downstream.
    template <class T> rx::Observable<T> track(const rx::Observable<T>& source) const {
        return rx::Observable<T>(trackedSource(source.source()));
    }

private:
    // The reporting does not look at the elements, so it is built once, over the untyped stream.
    rx::SourceRef trackedSource(const rx::SourceRef& source) const;
    rx::PublishSubject<rx::Error> m_subject;
};

// `source` with its failure also handed to `tracker`; values and completion are untouched.
template <class T>
rx::Observable<T> trackError(const rx::Observable<T>& source, const ErrorTracker& tracker) {
    return tracker.track(source);
}
