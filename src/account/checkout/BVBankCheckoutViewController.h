/*
 * Declares a checkout screen that fills in the base class's hooks for bank transfers and gives
 * typed access to the header and body it creates.
 */
#pragma once

#include "account/checkout/BVCheckoutViewController.h"

class BVBankCheckoutContentView;
class BVBankCheckoutTopView;

// The bank-transfer checkout; its title is the method's name.
class BVBankCheckoutViewController : public BVCheckoutViewController {
    Q_OBJECT
public:
    explicit BVBankCheckoutViewController(QObject* parent = nullptr);
    BVBankCheckoutTopView* topView() const { return m_top; }
    BVBankCheckoutContentView* bankContentView() const { return m_bankContent; }

protected:
    kit::View* makeHeader() override;
    BVCheckoutContentView* makeContent() override;
    void bindOrder(const BVCheckoutOutput& out) override;
    QString tipsSource() const override;
    QList<QRegularExpression> tipsMarks() const override;
    QColor tipsColor(int theme) const override;

private:
    // Both pointers stay null until makeHeader() and makeContent() have run, so topView() and
    // bankContentView() can return null before that.
    BVBankCheckoutTopView* m_top = nullptr;
    BVBankCheckoutContentView* m_bankContent = nullptr;
};
