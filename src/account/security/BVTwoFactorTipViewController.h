#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"

#include <QString>
#include <functional>
#include <optional>

class BVTwoFactorViewModel;
struct BVUserModel;
namespace kit {
class Button;
class Label;
} // namespace kit

// The sheets of two-step verification: a confirmation before a channel goes on (with the masked
// contact, from the user feed it is handed), "not verified yet" (its first button runs
// `completion`) and "the other channel is on".
class BVTwoFactorTipViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    enum class Kind { openSms, openEmail, notVerified, otherWay };
    std::function<void()> completion;
    QString titleStr;
    kit::Button* saveButton() const { return m_save; }
    kit::Button* cancelButton() const { return m_cancel; }
    BVPanModalFormHeight longForm() const override;
    kit::Label* titleLabel() const { return m_titleLabel; }

protected:
    BVTwoFactorTipViewController(Kind kind, rx::Observable<std::optional<BVUserModel>> user, QObject* parent);
    void viewDidLoad() override;

private:
    QString sheetTitle() const;
    Kind m_kind;
    rx::Observable<std::optional<BVUserModel>> m_user;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_subTitle = nullptr;
    kit::Button* m_save = nullptr;
    kit::Button* m_cancel = nullptr;
    rx::DisposeBag m_bag;
};
