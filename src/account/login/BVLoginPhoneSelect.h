#pragma once

#include "foundation/models/account/BVCountryModel.h"
#include "kit/View.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

namespace kit {
class ImageView;
class Label;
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
