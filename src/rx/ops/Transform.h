/*
 * Builds operators in two ways. Those without state are plain functions such as mapOne, bound at
 * compile time into a callableStep thunk and attached by liftFn; those that remember something
 * between elements are StageOf classes whose members hold that state, attached by lift. Both read
 * the element through an unchecked cast from const void* to T, and pass on a pointer to the
 * result. Functions that return streams go through makeSelector instead, which the flatMap family
 * uses too.
 */
#pragma once
// Element-wise operators, side effects and failure handling: typed steps over the core.

namespace rx {

// How an element-wise operator treats one element, given its function `f`: `self` is the
// operator's own sink (to end early), `down` the next one.
template <class F>
using Step = void (*)(F& f, Sink& self, Sink& down, const void* element);

// Adapts a typed step to the untyped signature of the core. S is a template argument, so each pair
// of F and S gets its own thunk and only f has to be stored.
template <class F, Step<F> S>
void callableStep(Callable& f, Sink& self, Sink& down, const void* element) {
    S(f.as<F>(), self, down, element);
}

// The F stored in the Callable and the F that callableStep reads back must be the same type;
// taking both from this one parameter guarantees it.
template <class F, Step<F> S>
SourceRef liftFn(const SourceRef& upstream, F f) {
    return liftStep(upstream, Callable(std::move(f)), &callableStep<F, S>);
}

template <class T, class U, class F>
void mapOne(F& f, Sink&, Sink& down, const void* element) {
    // The result lives on the stack until onNext returns, so a sink that keeps the element has to
    // copy it.
    const U result = f(*static_cast<const T*>(element));
    down.onNext(&result);
}

template <class T, class F>
void filterOne(F& f, Sink&, Sink& down, const void* element) {
    // Passes on the pointer it was given, so the element is not copied.
    if (f(*static_cast<const T*>(element))) down.onNext(element);
}

template <class T, class F>
void compactMapOne(F& f, Sink&, Sink& down, const void* element) {
    // Works with whatever tests as bool and dereferences, such as std::optional. The test asks for
    // presence, not for the value: optional(0) sends 0 on, nullopt drops the element.
    if (const auto result = f(*static_cast<const T*>(element))) down.onNext(&*result);
}

template <class T, class F>
void takeWhileOne(F& f, Sink& self, Sink& down, const void* element) {
    // The first element that fails is not delivered: with x < 3, the elements 1, 2, 5 give 1, 2
    // and then completion.
    if (f(*static_cast<const T*>(element))) down.onNext(element);
    else self.onCompleted();
}

// The side effect runs before the element goes on, so later operators and subscribers already see
// what it changed. An empty std::function is skipped and the element still passes.
template <class T, class F>
void doOnNextOne(F& f, Sink&, Sink& down, const void* element) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        if (isHandler(f)) f(*static_cast<const T*>(element));
    } else {
        static_assert(std::is_invocable_v<F&>, "element handler must take the element or nothing");
        if (isHandler(f)) f();
    }
    down.onNext(element);
}

// What DistinctStage remembers: the whole element for a comparator, but only the key for a key
// function.
template <class T, class F, bool ByKey> struct DistinctKept { using type = T; };
template <class T, class F> struct DistinctKept<T, F, true> { using type = detail::ResultOf<F, const T&>; };

// Drops an element equal to the previous one: by a comparator (T, T -> bool), or by a key
// (T -> K) compared with ==.
template <class T, class F, bool ByKey>
class DistinctStage final : public StageOf<DistinctStage<T, F, ByKey>, F> {
public:
    using StageOf<DistinctStage, F>::StageOf;

protected:
    void next(const void* element) override {
        const T& value = *static_cast<const T*>(element);
        if constexpr (ByKey) {
            auto key = this->m_params(value);
            // A key of the first element finds m_last empty, so that element passes.
            if (m_last && *m_last == key) return;
            m_last = std::move(key);
        } else {
            // The comparison is with the last element that passed, since a drop leaves m_last
            // alone. With a comparator that accepts a difference of 1, the elements 1, 2, 3 give 1
            // and 3: 2 is dropped against 1, then 3 is compared with 1 as well.
            if (m_last && this->m_params(*m_last, value)) return;
            // Stored before onNext, so an element that arrives from within the delivery is
            // compared with this one.
            m_last = value;
        }
        this->m_down->onNext(element);
    }

private:
    std::optional<typename DistinctKept<T, F, ByKey>::type> m_last;
};

template <class A, class F>
struct ScanParams {
    A seed;
    F f;
};

template <class T, class A, class F>
class ScanStage final : public StageOf<ScanStage<T, A, F>, ScanParams<A, F>> {
public:
    using StageOf<ScanStage, ScanParams<A, F>>::StageOf;

protected:
    void next(const void* element) override {
        // With seed 0 and addition, the elements 1, 2, 3 give 1, 3, 6. The seed itself is not
        // sent; a caller that wants it first adds startWith.
        m_acc = this->m_params.f(m_acc, *static_cast<const T*>(element));
        this->m_down->onNext(&m_acc);
    }

private:
    // Bases are built before members, so m_params already holds the seed here.
    A m_acc = this->m_params.seed;
};

template <class T, class A, class F>
class ScanIntoStage final : public StageOf<ScanIntoStage<T, A, F>, ScanParams<A, F>> {
public:
    using StageOf<ScanIntoStage, ScanParams<A, F>>::StageOf;

protected:
    void next(const void* element) override {
        // The accumulator edits the state in place and its return value is ignored, which spares a
        // new A per element. Downstream gets a pointer to the live state, so a sink that keeps the
        // value must copy it before the next edit.
        this->m_params.f(m_state, *static_cast<const T*>(element));
        this->m_down->onNext(&m_state);
    }

private:
    A m_state = this->m_params.seed;
};

template <class T>
class ToArrayStage final : public StageOf<ToArrayStage<T>> {
public:
    using StageOf<ToArrayStage>::StageOf;

protected:
    void next(const void* element) override { m_items.push_back(*static_cast<const T*>(element)); }
    // The array goes out before the completion; a source without elements gives one empty vector.
    // Failure is not overridden, so this stage does not send a partial array then.
    void completed() override {
        this->m_down->onNext(&m_items);
        Subscription::completed();
    }

private:
    std::vector<T> m_items;
};

template <class T>
class MaterializeStage final : public StageOf<MaterializeStage<T>> {
public:
    using StageOf<MaterializeStage>::StageOf;

protected:
    void next(const void* element) override { deliver(Event<T>::next(*static_cast<const T*>(element))); }
    // The failure becomes an ordinary element followed by completion, so downstream sees a stream
    // that ends normally.
    void failed(const Error& error) override {
        deliver(Event<T>::failure(error));
        Subscription::completed();
    }
    void completed() override {
        deliver(Event<T>::completed());
        Subscription::completed();
    }

private:
    void deliver(const Event<T>& e) { this->m_down->onNext(&e); }
};

// Compares with ==; one instantiation per element type serves every distinctUntilChanged().
struct EqualTo {
    template <class A> bool operator()(const A& a, const A& b) const { return a == b; }
};

template <class T>
template <class F>
Observable<detail::ResultOf<F, const T&>> Observable<T>::map(F f) const {
    using U = detail::ResultOf<F, const T&>;
    return Observable<U>(liftFn<F, &mapOne<T, U, F>>(m_source, std::move(f)));
}

template <class T>
template <class F>
Observable<T> Observable<T>::filter(F predicate) const {
    return Observable(liftFn<F, &filterOne<T, F>>(m_source, std::move(predicate)));
}

template <class T>
template <class F>
Observable<detail::CompactOf<F, T>> Observable<T>::compactMap(F f) const {
    return Observable<detail::CompactOf<F, T>>(liftFn<F, &compactMapOne<T, F>>(m_source, std::move(f)));
}

template <class T>
Observable<T> Observable<T>::distinctUntilChanged() const {
    return Observable(lift(m_source, makeRef<DistinctStage<T, EqualTo, false>>(EqualTo{})));
}

template <class T>
template <class F>
Observable<T> Observable<T>::distinctUntilChanged(F keyOrEqual) const {
    // Whatever can be called with two elements and gives something convertible to bool is a
    // comparator; the rest is taken as a key function.
    if constexpr (std::is_invocable_r_v<bool, F&, const T&, const T&>) {
        return Observable(lift(m_source, makeRef<DistinctStage<T, F, false>>(std::move(keyOrEqual))));
    } else {
        return Observable(lift(m_source, makeRef<DistinctStage<T, F, true>>(std::move(keyOrEqual))));
    }
}

template <class T>
template <class A, class F>
Observable<A> Observable<T>::scan(A seed, F accumulator) const {
    return Observable<A>(lift(m_source, makeRef<ScanStage<T, A, F>>(ScanParams<A, F>{std::move(seed), std::move(accumulator)})));
}

template <class T>
template <class A, class F>
Observable<A> Observable<T>::scanInto(A seed, F accumulator) const {
    static_assert(std::is_invocable_v<F&, A&, const T&>, "scanInto's accumulator edits the state: (A&, const T&)");
    return Observable<A>(lift(m_source, makeRef<ScanIntoStage<T, A, F>>(ScanParams<A, F>{std::move(seed), std::move(accumulator)})));
}

template <class T>
template <class... Rest>
    requires(std::is_convertible_v<Rest, T> && ...)
Observable<T> Observable<T>::startWith(T first, Rest&&... rest) const {
    // Each further value is converted to T before it is boxed, because it will be read back as T:
    // for a T of qint64, an int 5 must not be boxed as an int. The braces keep the values in
    // argument order.
    std::vector<Box> values{Box::of<T>(std::move(first)), Box::of<T>(T(std::forward<Rest>(rest)))...};
    return Observable(startWithSource(m_source, std::move(values)));
}

template <class T>
template <class F>
Observable<T> Observable<T>::takeWhile(F predicate) const {
    return Observable(liftFn<F, &takeWhileOne<T, F>>(m_source, std::move(predicate)));
}

template <class T>
Observable<std::vector<T>> Observable<T>::toArray() const {
    return Observable<std::vector<T>>(lift(m_source, makeRef<ToArrayStage<T>>()));
}

// --- side effects ------------------------------------------------------------------------

template <class T>
void callHook(const void* hook, const void* element) {
    (*static_cast<const std::function<void(const T&)>*>(hook))(*static_cast<const T*>(element));
}

template <class T>
template <class F>
Observable<T> Observable<T>::doOnNext(F f) const {
    return Observable(liftFn<F, &doOnNextOne<T, F>>(m_source, std::move(f)));
}

template <class T>
Observable<T> Observable<T>::doOn(std::function<void(const T&)> onNext, std::function<void(const Error&)> onError,
                                  std::function<void()> onCompleted, std::function<void()> onSubscribe,
                                  std::function<void()> onDispose) const {
    Box hook;
    // An empty function leaves the Box empty; boxed, it would make callHook throw
    // std::bad_function_call. Box::of deduces the very std::function type that callHook casts to.
    if (onNext) hook = Box::of(std::move(onNext));
    return Observable(doOnSource(m_source, std::move(hook), &callHook<T>, std::move(onError), std::move(onCompleted),
                                 std::move(onSubscribe), std::move(onDispose)));
}

// --- failures ----------------------------------------------------------------------------

// A typed function from an A to a stream (an Observable, Single, Driver or Signal).
template <class A, class F>
SourceRef selectOne(Callable& f, const void* argument) {
    return f.as<F>()(*static_cast<const A*>(argument)).asObservable().source();
}

// A must be the type the core hands to the selector: the element type for the flatMap family,
// Error for catchError.
template <class A, class F>
Ref<Selector> makeSelector(F f) {
    return selectorOf(Callable(std::move(f)), &selectOne<A, F>);
}

template <class T>
template <class F>
Observable<T> Observable<T>::catchError(F handler) const {
    // A source carries no element type, so without this check a recovery stream of another type
    // would compile and be read as T downstream.
    static_assert(std::is_same_v<detail::InnerOf<F, Error>, T>, "the recovery must be a stream of the same elements");
    return Observable(catchSource(m_source, makeSelector<Error>(std::move(handler))));
}

template <class T>
Observable<Event<T>> Observable<T>::materialize() const {
    return Observable<Event<T>>(lift(m_source, makeRef<MaterializeStage<T>>()));
}

} // namespace rx
