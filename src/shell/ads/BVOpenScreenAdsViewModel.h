#pragma once

#include "rx/Observable.h"
#include "rx/Scheduler.h"
#include "rx/Unit.h"

#include <QString>
#include <optional>

// The open-screen advert's countdown and its three ways out: the skip button, a tap on the image
// and the end of the countdown.
class BVOpenScreenAdsViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> skipTap;
        rx::Observable<rx::Unit> imageTap;
    };
    struct Output {
        // The button title: the seconds left, n at once, then one less every second down to 0.
        rx::Observable<QString> buttonTitle;
        // Once, when the advert goes: the route to open (a tap on the image with a route), or
        // none. The countdown ends it n seconds after the start.
        rx::Observable<std::optional<QString>> close;
    };

    struct Services {
        rx::SchedulerPtr mainScheduler; // the countdown's seconds
        // The main scheduler.
        static Services live();
    };

    // `countdown` is the display time in whole seconds as text: 5 when empty or no number, a
    // negative time closes at once.
    BVOpenScreenAdsViewModel(QString jumpUrl, const QString& countdown, Services services = Services::live());

    Output transform(const Input& input) const;
    int seconds() const { return m_seconds; }
    const QString& jumpUrl() const { return m_jumpUrl; }
    const rx::SchedulerPtr& scheduler() const { return m_scheduler; }

    // The skip button's title for `seconds` left.
    static QString skipTitle(int seconds);

private:
    rx::Observable<int> countdown() const;

    QString m_jumpUrl;
    int m_seconds;
    rx::SchedulerPtr m_scheduler;
};
