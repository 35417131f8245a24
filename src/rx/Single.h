#pragma once

#include "rx/Observable.h"


namespace rx {

// The producing side handed to Single<T>::create.
template <class T>
class SingleObserver {
public:
    explicit SingleObserver(Observer<T> o) : o_(std::move(o)) {}
    void onSuccess(const T& value) const {
        o_.onNext(value);
        o_.onCompleted();
    }
    void onError(const Error& e) const { o_.onError(e); }
    bool isStopped() const { return o_.isStopped(); }

private:
    Observer<T> o_;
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
        return Single(Observable<T>::create([f](const Observer<T>& o) mutable { return f(SingleObserver<T>(o)); }));
    }
    static Single just(T value) { return Single(rx::just(std::move(value))); }
    static Single error(Error e) { return Single(rx::error<T>(std::move(e))); }
    template <class F>
    static Single deferred(F factory) {
        return Single(rx::deferred<T>([factory]() mutable { return factory().asObservable(); }));
    }

    template <class S, class E = std::nullptr_t>
    Disposable subscribe(S&& onSuccess, E&& onError = nullptr) const {
        return source_.subscribe(std::forward<S>(onSuccess), std::forward<E>(onError));
    }
    const Observable<T>& asObservable() const { return source_; }

    template <class F> Single<detail::ResultOf<F, const T&>> map(F f) const {
        return Single<detail::ResultOf<F, const T&>>(source_.map(std::move(f)));
    }
    // `f` returns the next Single.
    template <class F> Single<detail::InnerOf<F, T>> flatMap(F f) const {
        return Single<detail::InnerOf<F, T>>(source_.flatMap(std::move(f)));
    }
    // `f` returns a stream; the result is that stream.
    template <class F> Observable<detail::InnerOf<F, T>> flatMapObservable(F f) const {
        return source_.flatMap(std::move(f));
    }
    template <class F> Single catchError(F handler) const {
        return Single(source_.catchError([handler](const Error& e) mutable { return handler(e).asObservable(); }));
    }
    Single catchAndReturn(T value) const { return Single(source_.catchAndReturn(std::move(value))); }
    template <class F> Single doOnSuccess(F f) const { return Single(source_.doOnNext(std::move(f))); }
    Single doOnError(std::function<void(const Error&)> f) const { return Single(source_.doOnError(std::move(f))); }
    Single doOnSubscribe(std::function<void()> f) const { return Single(source_.doOnSubscribe(std::move(f))); }
    Single doOnDispose(std::function<void()> f) const { return Single(source_.doOnDispose(std::move(f))); }
    Single observeOn(SchedulerPtr s) const { return Single(source_.observeOn(std::move(s))); }
    Single subscribeOn(SchedulerPtr s) const { return Single(source_.subscribeOn(std::move(s))); }
    Single timeout(Duration due, SchedulerPtr s) const { return Single(source_.timeout(due, std::move(s))); }
    Single delay(Duration due, SchedulerPtr s) const { return Single(source_.delay(due, std::move(s))); }
    Single retry(int attempts) const { return Single(source_.retry(attempts)); }
    Observable<Event<T>> materialize() const { return source_.materialize(); }
    Driver<T> asDriver(T onErrorJustReturn) const { return source_.asDriver(std::move(onErrorJustReturn)); }
    Driver<T> asDriverOnErrorComplete() const { return source_.asDriverOnErrorComplete(); }

private:
    template <class U> friend class Single;
    template <class U> friend class Observable;
    explicit Single(Observable<T> source) : source_(std::move(source)) {}
    Observable<T> source_;
};

template <class T>
Single<T> Observable<T>::asSingle() const {
    return Single<T>(Observable<T>(asSingleSource(m_source, &boxOf<T>)));
}

} // namespace rx
