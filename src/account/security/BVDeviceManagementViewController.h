#pragma once

#include "kit/View.h"
#include "account/security/BVDeviceManagementModel.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/screen/BVBaseCollectionController.h"
#include "base/screen/BaseViewController.h"
#include "kit/Font.h"
#include "kit/theme/Theme.h"

#include <QList>
#include <memory>

class BVRequestService;
namespace kit {
class ColorPicker;
class Label;
} // namespace kit

namespace BVDeviceLabels {
// A label of the device screens in `colour`, the font at this screen's scale.
kit::Label* themedLabel(double size, kit::FontWeight weight, const kit::ColorPicker& colour);
} // namespace BVDeviceLabels

// The account's recent logins: a load (with the loading cover) on start and on a retry, a pull
// to refresh without it; each answer replaces the list. A newer load drops an older one.
class BVDeviceManagementViewModel : public BVRefreshViewModel {
public:
    struct DeviceManagementInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
    };
    struct DeviceManagementOutput {
        rx::Observable<QList<BVDeviceManagementModel>> list;
    };
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        // The app's request service.
        static Services live();
    };
    explicit BVDeviceManagementViewModel(Services services = Services::live());
    DeviceManagementOutput transform(const DeviceManagementInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
};

// "设备管理": one card per login with the device's icon, name and time; a tap opens its detail.
class BVDeviceManagementViewController : public BVBaseCollectionController<BVDeviceManagementViewModel> {
    Q_OBJECT
public:
    explicit BVDeviceManagementViewController(QObject* parent = nullptr);
    ~BVDeviceManagementViewController() override;
    const QList<BVDeviceManagementModel>& list() const;
    kit::Label* headerLabel() const;
    void selectRow(int index);
    // Shows these logins (each answer of the view model comes here).
    void showList(const QList<BVDeviceManagementModel>& list);

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

