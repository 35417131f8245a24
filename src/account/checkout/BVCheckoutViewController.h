#pragma once

#include "account/checkout/BVCheckoutOutput.h"
#include "base/screen/BVBaseViewController.h"

#include <QList>
#include <QRegularExpression>
#include <functional>

class BVCheckoutContentView;
class BVCheckoutViewModel;

namespace kit {
class Label;
class ScrollView;
class View;
} // namespace kit

// The checkout of a deposit order, bank transfer or crypto currency, in a scroll view: a header
// card (the amount to pay, or the deposit network), the body card of the kind (payee rows or the
// address with its QR code, the countdown, the pay button and, back from the payment app, the
// voucher area) and the tips under it. The body's chosen photo goes to the view model; its submit
// taps send it; after that the checkout leaves the stack and the deposit records open
// (toDepositDetail).
class BVCheckoutViewController : public BVBaseViewController<BVCheckoutViewModel> {
    Q_OBJECT
public:
    BVCheckoutViewController(BVCheckoutKind kind, QObject* parent = nullptr);
    ~BVCheckoutViewController() override;

    QString orderId;
    std::function<void()> toDepositDetail;

    kit::ScrollView* bgScrollView() const { return m_scroll; }
    BVCheckoutContentView* contentView() const { return m_content; }
    kit::Label* tipLabel() const { return m_tip; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // The header card of the kind, and the bindings of the loaded order to the cards.
    virtual kit::View* makeHeader() = 0;
    virtual BVCheckoutContentView* makeContent() = 0;
    virtual void bindOrder(const BVCheckoutOutput& out) = 0;
    // The tips paragraph of the kind in the base colour of a theme.
    virtual QString tipsSource() const = 0;
    virtual QList<QRegularExpression> tipsMarks() const = 0;
    // The tips' base colour in each theme (the theme's text colour unless the kind has its own).
    virtual QColor tipsColor(int theme) const;
    double headerHeight() const;

    BVCheckoutKind m_kind;

private:
    struct Private;
    std::unique_ptr<Private> d;
    kit::ScrollView* m_scroll = nullptr;
    kit::View* m_body = nullptr;
    kit::View* m_header = nullptr;
    BVCheckoutContentView* m_content = nullptr;
    kit::Label* m_tip = nullptr;
    bool m_sizing = false;
};
