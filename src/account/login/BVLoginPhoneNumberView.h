#pragma once

#include "foundation/formatting/CountryFlag.h"
#include "foundation/records/BVCountryModel.h"
#include "kit/View.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QStringList>

namespace kit {
class Button;
class ImageView;
class Label;
class TextField;
} // namespace kit


// The country-code selector that slides in before a phone number: flag, dialling code, triangle.
class BVLoginPhoneSelect : public kit::View {
    Q_OBJECT
public:
    explicit BVLoginPhoneSelect(QWidget* parent = nullptr);
    rx::PublishSubject<rx::Unit> phoneSelectTrigger;  // each tap
    // Shows the country; answers the width the selector needs (the code's width plus 64).
    double showCountry(const BVCountryModel& country);
    kit::Label* codeLabel() const { return m_code; }
    kit::ImageView* triangleImageView() const { return m_triangle; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_flag;
    kit::Label* m_code;
    kit::ImageView* m_triangle;
    kit::View* m_line;
};

// What the e-mail strip offers for a typed account: hidden for digits, texts without letters and
// texts that end in a known domain; else the domains that continue what follows the first "@".
struct BVEmailSuggestions {
    bool visible = false;
    QStringList suffixes;
};
BVEmailSuggestions emailSuggestions(const QString& text);
// The account with its domain replaced by `suffix`.
QString completeEmail(const QString& text, const QString& suffix);

// The chips of domain suggestions above the keyboard while the account field is edited.
class BVLoginEmailTipsView : public kit::View {
    Q_OBJECT
public:
    explicit BVLoginEmailTipsView(QWidget* parent = nullptr);
    void show(const QString& text);
    rx::PublishSubject<QString> contentOutput;  // the completed account after a tap
    void layoutSubviews() override;

private:
    QString m_text;
    QList<kit::Button*> m_chips;
    rx::DisposeBag m_bag;
};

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
