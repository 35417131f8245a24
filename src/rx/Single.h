/*
 * Wraps an Observable and narrows it to one element or one error. Producers push through
 * SingleObserver, and operators forward to the inner Observable and wrap the result again. Code
 * that works on Observables gets the inner stream through asObservable(), while asSingle() at the
 * end turns an Observable into a Single.
 */
#pragma once

#include "rx/Observable.h"


namespace rx {

// The producing side handed to Single<T>::create.
template <class T>
class SingleObserver {
public:
    explicit SingleObserver(Observer<T> o) : m_observer(std::move(o)) {}
    // Sends the element and the completion together, so the producer has no separate end to
    // signal.
    void onSuccess(const T& value) const {
        m_observer.onNext(value);
        m_observer.onCompleted();
    }
    void onError(const Error& e) const { m_observer.onError(e); }
    bool isStopped() const { return m_observer.isStopped(); }

private:
    Observer<T> m_observer;
};

// A stream of exactly one element or one error: a request and its answer.
template <class T>
class Single {
public:
    using Element = T;

    Single() = default;
    // `f(SingleObserver<T>)` calls onSuccess or onError once and returns what cancels the work.
    template <class F>
    static Single create(F f) {
        // The lambda is mutable so that f may be a callable that changes its own state.
        return Single(Observable<T>::create([f](const Observer<T>& o) mutable { return f(SingleObserver<T>(o)); }));
    }
    static Single just(T value) { return Single(rx::just(std::move(value))); }
    static Single error(Error e) { return Single(rx::error<T>(std::move(e))); }
    template <class F>
    static Single deferred(F factory) {
        // The factory returns a Single, which is unwrapped here because rx::deferred<T> deals in
        // Observables.
        return Single(rx::deferred<T>([factory]() mutable { return factory().asObservable(); }));
    }

    // There is no completion handler, as success already implies the end. Without onError, a
    // nullptr is passed on in its place.
    template <class S, class E = std::nullptr_t>
    Disposable subscribe(S&& onSuccess, E&& onError = nullptr) const {
        return m_source.subscribe(std::forward<S>(onSuccess), std::forward<E>(onError));
    }
    const Observable<T>& asObservable() const { return m_source; }

    template <class F> Single<detail::ResultOf<F, const T&>> map(F f) const {
        return Single<detail::ResultOf<F, const T&>>(m_source.map(std::move(f)));
    }
    // `f` returns the next Single.
    template <class F> Single<detail::InnerOf<F, T>> flatMap(F f) const {
        // One outer element leads to one inner Single, so the result again has one element or one
        // error and can be wrapped directly.
        return Single<detail::InnerOf<F, T>>(m_source.flatMap(std::move(f)));
    }
    template <class F> Single catchError(F handler) const {
        // The handler answers an error with another Single, whose element or error then takes the
        // place of the failure.
        return Single(m_source.catchError([handler](const Error& e) mutable { return handler(e).asObservable(); }));
    }
    Single catchAndReturn(T value) const { return Single(m_source.catchAndReturn(std::move(value))); }
    Single doOnError(std::function<void(const Error&)> f) const { return Single(m_source.doOnError(std::move(f))); }
    Single doOnSubscribe(std::function<void()> f) const { return Single(m_source.doOnSubscribe(std::move(f))); }
    Single doOnDispose(std::function<void()> f) const { return Single(m_source.doOnDispose(std::move(f))); }
    Single observeOn(SchedulerPtr s) const { return Single(m_source.observeOn(std::move(s))); }
    Single subscribeOn(SchedulerPtr s) const { return Single(m_source.subscribeOn(std::move(s))); }
    Single timeout(Duration due, SchedulerPtr s) const { return Single(m_source.timeout(due, std::move(s))); }
    Single delay(Duration due, SchedulerPtr s) const { return Single(m_source.delay(due, std::move(s))); }
    Single retry(int attempts) const { return Single(m_source.retry(attempts)); }
    Observable<Event<T>> materialize() const { return m_source.materialize(); }
    Driver<T> asDriver(T onErrorJustReturn) const { return m_source.asDriver(std::move(onErrorJustReturn)); }
    Driver<T> asDriverOnErrorComplete() const { return m_source.asDriverOnErrorComplete(); }

private:
    // map() and flatMap() build a Single of another element type through its private constructor,
    // and Observable does so in asSingle().
    template <class U> friend class Single;
    template <class U> friend class Observable;
    // Takes the source on trust: nothing here checks that it gives exactly one element.
    explicit Single(Observable<T> source) : m_source(std::move(source)) {}
    Observable<T> m_source;
};

template <class T>
Single<T> Observable<T>::asSingle() const {
    // An Observable may give any number of elements, so it passes through asSingleSource before it
    // is wrapped; boxOf<T> supplies the typed boxing that this untyped code lacks.
    return Single<T>(Observable<T>(asSingleSource(m_source, &boxOf<T>)));
}

} // namespace rx
