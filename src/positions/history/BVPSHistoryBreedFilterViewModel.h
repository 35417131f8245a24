#pragma once

#include "base/recordfilter/BVDetailBreedFilterViewModel.h"
#include "positions/services/BVPositionsServices.h"

#include <QString>
#include <memory>

// The history's instrument search: the record filter's search over the instruments of the
// account in use.
class BVPSHistoryBreedFilterViewModel : public BVDetailBreedFilterViewModel {
public:
    explicit BVPSHistoryBreedFilterViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVPSHistoryBreedFilterViewModel() override;

private:
    BVPSHistoryBreedFilterViewModel(BVPositionsServices services, std::shared_ptr<QString> account);
};
