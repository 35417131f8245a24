#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"

#include <functional>
#include <memory>

class BVRequestService;

// Loads one ended strategy by id on the first request and on every retry (a newer request
// replaces one still under way) and repeats the latest one to the screen.
class BVAIStrategyOverDetailViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        static Services live();
    };
    struct FAQDetailInput {
        QString id;
        rx::Observable<rx::Unit> getData;
    };
    struct FAQDetailOutput {
        rx::Driver<BVAIStrategyModel> model;
    };

    BVAIStrategyOverDetailViewModel();
    explicit BVAIStrategyOverDetailViewModel(Services services);
    ~BVAIStrategyOverDetailViewModel() override;

    FAQDetailOutput transform(const FAQDetailInput& input);

private:
    Services m_services;
};
