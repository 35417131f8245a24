#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <memory>
#include <utility>

namespace kit {
class Label;
class TextField;
} // namespace kit

// The amount card of the withdraw funds page: "金额", the margin level the typed amount would leave
// while there are open positions ("出金后保证金水平" and its orange value, read from the app's
// stores), the amount field with its "USD" unit, and the exchange rate of the chosen account.
// The field keeps only an amount (digits, one separator, two places); `amount()` is its text.
class BVWFAmountView : public kit::View {
    Q_OBJECT
public:
    explicit BVWFAmountView(QWidget* parent = nullptr);
    ~BVWFAmountView() override;

    // The field's text after its clean-up (empty text for none), now and after every change.
    rx::Observable<QString> amount() const;
    // Empties the field, and `amount()` with it.
    void clearAmount();
    // The rate line for (rate, currency code): "汇率：1USD=7.2CNY", "汇率：--" without a rate.
    void showRate(const std::pair<QString, QString>& rate);

    // The margin level line after withdrawing `amount` from `equity` held as `margin`: " ≈ 450.00%",
    // " ≈ --" when the margin is not above 0.
    static QString marginLevelText(double equity, double margin, const QString& amount);

    kit::Label* titleLabel() const;
    kit::Label* cashTitleLabel() const;
    kit::Label* cashValueLabel() const;
    kit::Label* rateLabel() const;
    kit::TextField* textField() const;
    kit::View* amountBox() const;  // the rounded box holding the field and its unit

    void layoutSubviews() override;

private:
    void applyScale();
    void showMarginLevel();
    struct Private;
    std::unique_ptr<Private> d;
};
