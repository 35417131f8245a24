#pragma once

#include "base/BVHasDisposeBag.h"
#include "rx/Disposable.h"
#include "rx/DisposeBag.h"
#include "rx/Error.h"

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <type_traits>
#include <utility>

// Subscribes to `stream` (an observable, a driver or a signal) for the life of `owner`: each
// element goes to `onNext(owner, element)` (or `onNext(owner)`), a failure to
// `onError(owner, error)`, only while the owner lives; the subscription sits in the owner's
// objectDisposeBag and ends when the owner is destroyed. Without an error handler a failure is
// logged, as with subscribe(). The returned handle ends the subscription earlier.
//
//     subscribeFor(this, output.title, [](BVFooViewController& screen, const QString& title) {
//         screen.m_titleLabel->setText(title);
//     });
template <class Owner, class Stream, class OnNext, class OnError = std::nullptr_t>
rx::Disposable subscribeFor(Owner* owner, const Stream& stream, OnNext onNext, OnError onError = nullptr) {
    static_assert(std::is_base_of_v<QObject, Owner>, "the owner is a QObject, whose destruction ends the subscription");
    using T = typename std::decay_t<decltype(stream.asObservable())>::Element;
    static_assert(std::is_invocable_v<OnNext&, Owner&, const T&> || std::is_invocable_v<OnNext&, Owner&>,
                  "the element handler takes the owner and the element, or the owner alone");
    if (!owner) return {};
    const QPointer<Owner> weak(owner);
    auto next = [weak, onNext = std::move(onNext)](const T& element) mutable {
        Owner* live = weak.data();
        if (!live) return;
        if constexpr (std::is_invocable_v<OnNext&, Owner&, const T&>) onNext(*live, element);
        else onNext(*live);
    };
    rx::Disposable subscription;
    if constexpr (std::is_same_v<OnError, std::nullptr_t>) {
        subscription = stream.asObservable().subscribe(std::move(next));
    } else {
        subscription = stream.asObservable().subscribe(
            std::move(next), [weak, onError = std::move(onError)](const rx::Error& error) mutable {
                if (Owner* live = weak.data()) onError(*live, error);
            });
    }
    subscription.disposed(objectDisposeBag(owner));
    return subscription;
}
