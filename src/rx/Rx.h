#pragma once
// Everything of the stream layer that production code uses. Tests include rx/TestScheduler.h
// themselves; headers that only name streams include rx/Fwd.h.

#include "rx/BackgroundScheduler.h"
#include "rx/BehaviorRelay.h"
#include "rx/BehaviorSubject.h"
#include "rx/Disposable.h"
#include "rx/DisposeBag.h"
#include "rx/Driver.h"
#include "rx/Error.h"
#include "rx/Event.h"
#include "rx/MainScheduler.h"
#include "rx/Observable.h"
#include "rx/Observer.h"
#include "rx/PublishRelay.h"
#include "rx/PublishSubject.h"
#include "rx/ReplaySubject.h"
#include "rx/Scheduler.h"
#include "rx/SerialScheduler.h"
#include "rx/SharingScheduler.h"
#include "rx/Signal.h"
#include "rx/Single.h"
#include "rx/Unit.h"
