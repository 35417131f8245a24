#pragma once

#include "kit/View.h"
#include "base/screen/BaseViewController.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "kit/Font.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "kit/theme/Theme.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <tuple>

namespace kit {
class Button;
class ColorPicker;
class Label;
class TextView;
} // namespace kit
class BVRequestService;
class BVToastService;
struct BVUserModel;

// The parts that the closing sheet and its confirmation share.
namespace BVAccountDeletionSheet {
// A wrapping label in `colour`.
kit::Label* sheetLabel(const QString& text, double size, kit::FontWeight weight, const kit::ColorPicker& colour);
// The customer-service icon, tinted in the theme's text colour (following a switch of theme); with
// `reach`, it takes touches 10 beyond its frame on every side.
kit::Button* serviceIcon(bool reach);
kit::Button* makeLaterButton(const QString& source);
// Stacks `rows` (view, gap above, side inset, height or 0) under the sheet's top.
void stack(kit::View* parent, std::initializer_list<std::tuple<kit::View*, double, double, double>> rows);
// At the sheet's trailing side, centred on the height of `title`.
void placeServiceButton(kit::View* parent, kit::Button* button, kit::View* title);
} // namespace BVAccountDeletionSheet

// The first step of closing the account: what has to be done first (close the real account's
// positions and orders, withdraw the funds), the privacy link and customer service. Continue
// hands over to the confirmation (with the user relay it was handed); "稍后" only closes the sheet.
class BVAccountDeletionViewController : public BaseViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVAccountDeletionViewController(rx::BehaviorRelay<std::optional<BVUserModel>> user, QObject* parent = nullptr);
    std::function<void()> clickCallBack;    // after closing for the privacy link
    std::function<void()> serviceCallBack;  // after closing for customer service

    kit::Button* continueButton() const { return m_continue; }
    kit::Button* laterButton() const { return m_later; }
    kit::Button* serviceButton() const { return m_service; }
    // The same as a tap on "点击这里" (the whole sentence when the text has no such phrase).
    void tapPrivacyLink();

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return true; }

protected:
    void viewDidLoad() override;

private:
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
    kit::Label* m_remind = nullptr;
    kit::Button* m_service = nullptr;
    kit::Button* m_continue = nullptr;
    kit::Button* m_later = nullptr;
    rx::DisposeBag m_bag;
};

