#pragma once

#include "kit/View.h"
#include "account/security/BVDeviceManagementModel.h"
#include "base/screen/BVBaseCollectionController.h"
#include "base/screen/BaseViewController.h"
#include "kit/Font.h"
#include "kit/theme/Theme.h"

#include <QList>
#include <memory>

class BVDeviceManagementViewModel;
namespace kit {
class ColorPicker;
class Label;
} // namespace kit

namespace BVDeviceLabels {
// A label of the device screens in `colour`, the font at this screen's scale.
kit::Label* themedLabel(double size, kit::FontWeight weight, const kit::ColorPicker& colour);
} // namespace BVDeviceLabels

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

