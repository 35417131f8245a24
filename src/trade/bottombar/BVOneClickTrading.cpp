/*
 * Switches one-click trading on or off: off is stored at once, on is stored after the user
 * confirms in a sheet.
 */
#include "trade/order/BVOneClickTrading.h"

#include "base/sheet/BVPanModal.h"
#include "foundation/settings/BVOneClickSetting.h"
#include "trade/bottombar/BVOneClickAffirmAlertViewController.h"

namespace BVOneClickTrading {

namespace {
void storeOneClick(bool on) { BVOneClickSetting::store(on); }
} // namespace

void requestChange(kit::ViewController* from, bool on, std::function<void(bool on)> didChange) {
    if (!on) {
        storeOneClick(false);
        if (didChange) didChange(false);
        return;
    }
    // Turning on needs a controller to present from. Without one, as after a cancel, the setting
    // stays as it was and didChange is not called.
    if (!from) return;
    auto* sheet = new BVOneClickAffirmAlertViewController;
    sheet->completion = [didChange] {
        storeOneClick(true);
        if (didChange) didChange(true);
    };
    presentPanModal(from, sheet);
}

} // namespace BVOneClickTrading
