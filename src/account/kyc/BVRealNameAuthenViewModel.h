#pragma once

#include "account/kyc/BVKycRecords.h"
#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/models/account/BVRealStatusModel.h"
#include "rx/Rx.h"

#include <memory>
#include <optional>

class BVRequestService;
struct BVUserModel;

// The real-name form: nationality, residence, family and given name, sex and birth date. Both
// countries start as the caller's country (by the address), a stored case fills what the user has
// not entered here, and "下一步" hands the collected form on. The form is complete when the two
// countries, both names, the sex and the birth date are there.
class BVRealNameAuthenViewModel : public BVBaseViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<QList<BVCountryModel>> countryList;
        rx::Observable<std::optional<BVIpInfoModel>> ipInfo;
        rx::Observable<std::optional<BVUserModel>> user;  // the screen reloads a stored case when it changes
        static Services live();
    };
    struct RealNameInput {
        rx::Observable<rx::Unit> getData;
        rx::Observable<rx::Unit> countrySelectTrigger;
        rx::Observable<BVCountryModel> countrySelectResult;
        rx::Observable<rx::Unit> currentSelectTrigger;
        rx::Observable<BVCountryModel> currentSelectResult;
        rx::Observable<QString> familyNameInput;
        rx::Observable<QString> realNameInput;
        rx::Observable<QString> sexInput;
        rx::Observable<QString> dateInput;
        rx::Observable<rx::Unit> buttonTrigger;
    };
    struct RealNameOutput {
        rx::Observable<QString> countryValue;
        rx::Observable<std::optional<QString>> pushCountryVC;
        rx::Observable<QString> currentValue;
        rx::Observable<std::optional<QString>> pushCurrentVC;
        // Names, sex text and birth date to show in the fields, when a stored case fills them.
        rx::Observable<QString> familyNameValue;
        rx::Observable<QString> realNameValue;
        rx::Observable<QString> sexOutputValue;
        rx::Observable<QString> dateValue;
        rx::Observable<bool> buttonEnable;
        rx::Observable<BVRealSubmitModel> pushNextVC;
        rx::Observable<BVRealStatusModel> stateModel;
    };

    BVRealNameAuthenViewModel();
    explicit BVRealNameAuthenViewModel(Services services);
    ~BVRealNameAuthenViewModel() override;

    RealNameOutput transform(const RealNameInput& input);
    const rx::Observable<std::optional<BVUserModel>>& user() const;
    // The form as it stands.
    BVRealSubmitModel currentForm() const;

private:
    struct Private;
    Private* d_func() const;
};
