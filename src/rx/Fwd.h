#pragma once
// Names of the stream layer for headers that only mention them (in declarations, as pointers or
// references); the .cpp that uses them includes rx/Rx.h or the header of what it uses.

#include <memory>

namespace rx {

template <class T> class Observable;
template <class T> class Observer;
template <class T> class Single;
template <class T> class Driver;
template <class T> class Signal;
template <class T> class PublishSubject;
template <class T> class BehaviorSubject;
template <class T> class ReplaySubject;
template <class T> class PublishRelay;
template <class T> class BehaviorRelay;
template <class T> struct Event;
class Disposable;
class DisposeBag;
class Scheduler;
using SchedulerPtr = std::shared_ptr<Scheduler>;
struct Error;
struct Unit;

} // namespace rx
