#pragma once

#include "foundation/models/account/BVCountryModel.h"
#include "kit/View.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"

class BVLoginEmailTipsView;
class BVLoginPhoneSelect;

namespace kit {
class TextField;
} // namespace kit

// The account field of the login and registration screens: an e-mail address or a phone number,
// with the country selector shown while the text is three or more digits.
class BVLoginPhoneNumberView : public kit::View {
    Q_OBJECT
public:
    explicit BVLoginPhoneNumberView(QWidget* parent = nullptr);

    rx::BehaviorRelay<QString> accountValueRelay{QString()};
    BVLoginPhoneSelect* phoneSelectView() const { return m_select; }
    BVLoginEmailTipsView* emailTipView() const { return m_tips; }  // the field's keyboard accessory
    kit::TextField* textField() const { return m_field; }
    void showCountry(const BVCountryModel& country);
    void layoutSubviews() override;

private:
    BVLoginPhoneSelect* m_select;
    BVLoginEmailTipsView* m_tips;
    kit::TextField* m_field;
    double m_selectWidth = 100;
    bool m_selectShown = false;
    rx::DisposeBag m_bag;
};
