#pragma once

#include "account/withdraw/BVBankAuthFieldBaseCell.h"
#include "base/picker/BVUserVerifySelectView.h"

#include <QPointer>
#include <QStringList>
#include <functional>

// The base of the three choice rows: a select row over the options, read-only with one or none.
class BVBankAuthChoiceCell : public BVBankAuthFieldBaseCell {
    Q_OBJECT
public:
    using BVBankAuthFieldBaseCell::BVBankAuthFieldBaseCell;
    BVUserVerifySelectView* selectView() const { return m_selectView; }
    kit::View* valueView() const override;
    // Replaces the select row with one over `options` showing `value` (the placeholder when empty).
    void installSelectView(const QStringList& options, const QString& value);
    // A reused row keeps no select row of its earlier use.
    void prepareForReuse() override;

protected:
    // Installs the row; with more than one option it takes taps and reports each chosen index.
    void configureChoice(const QStringList& options, const QString& value, std::function<void(int index, const QString& text)> chosen,
                         bool showsChoice);

private:
    void removeSelectView();
    QPointer<BVUserVerifySelectView> m_selectView;
};
