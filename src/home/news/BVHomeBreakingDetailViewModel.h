#pragma once

#include "base/model/BVBaseViewModel.h"
#include "home/news/BVHomeNewsModel.h"
#include "rx/Disposable.h"
#include "rx/Rx.h"

#include <QString>
#include <functional>
#include <memory>

class BVRequestService;

// The commentary of one flash-news item, fetched by the item's id (again on a retry).
class BVHomeBreakingDetailViewModel : public BVBaseViewModel {
public:
    struct HomeBreakingDetailInput {
        rx::Observable<rx::Unit> getData;
        rx::Observable<QString> id;
    };
    struct HomeBreakingDetailOutput {
        rx::Observable<QString> aiNarrate;  // starts empty
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        // The app's request service.
        static Services live();
    };
    explicit BVHomeBreakingDetailViewModel(Services services = Services::live());
    ~BVHomeBreakingDetailViewModel() override;

    HomeBreakingDetailOutput transform(const HomeBreakingDetailInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
};

// Types a text out one grapheme (a letter with its combining marks, an emoji) every 40 ms on its
// scheduler; a new start begins again from nothing.
class BVTypewriter {
public:
    static constexpr int stepMs = 40;
    explicit BVTypewriter(rx::SchedulerPtr scheduler);
    ~BVTypewriter();

    // `shown` gets the empty text at once, then each longer prefix until the whole text.
    void start(const QString& text, std::function<void(const QString& shown)> shown);
    void stop();
    bool isRunning() const;
    // The text's grapheme boundaries after the first, in order (the last is its length).
    static QList<qsizetype> graphemeEnds(const QString& text);

private:
    rx::SchedulerPtr m_scheduler;
    rx::Disposable m_ticks;
    bool m_running = false;
};
