#pragma once

#include "account/withdraw/BVWithdrawalModels.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "kit/View.h"
#include "kit/list/TableViewCell.h"
#include "rx/DisposeBag.h"

#include <QList>
#include <QPointer>
#include <functional>

namespace kit {
class Label;
class TextField;
} // namespace kit

// The rounded entry of a form row: one text field, inset 12 on both sides.
class BVBankAuthBranchEntryView : public kit::View {
    Q_OBJECT
public:
    explicit BVBankAuthBranchEntryView(QWidget* parent = nullptr);
    kit::TextField* textField() const { return m_textField; }

private:
    kit::TextField* m_textField = nullptr;
};

// A row of the account form's table, on the card colour: its title over a 50-high container that
// holds the entry or the select row. Each configuration, and each reuse, starts a fresh bag, so a
// row never reports into an earlier owner.
class BVBankAuthFieldBaseCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVBankAuthFieldBaseCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* contentContainer() const { return m_container; }
    // What a test or the form reaches as the row's value: the field or the select row.
    virtual kit::View* valueView() const = 0;

    void prepareForReuse() override;

protected:
    rx::DisposeBag bag;

private:
    kit::Label* m_titleLabel = nullptr;
    kit::View* m_container = nullptr;
};

// A value the user cannot change.
class BVBankAuthReadonlyCell : public BVBankAuthFieldBaseCell {
    Q_OBJECT
public:
    explicit BVBankAuthReadonlyCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    BVBankAuthBranchEntryView* entryView() const { return m_entry; }
    kit::View* valueView() const override;

private:
    BVBankAuthBranchEntryView* m_entry = nullptr;
};

// A typed value; each edit reports (key, text), never the configured value.
class BVBankAuthTextCell : public BVBankAuthFieldBaseCell {
    Q_OBJECT
public:
    explicit BVBankAuthTextCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVWithdrawalFormField& field, std::function<void(const QString& key, const QString& value)> onChange);
    BVBankAuthBranchEntryView* entryView() const { return m_entry; }
    kit::View* valueView() const override;

private:
    BVBankAuthBranchEntryView* m_entry = nullptr;
};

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

// A field of fixed options.
class BVBankAuthSelectCell : public BVBankAuthChoiceCell {
    Q_OBJECT
public:
    using BVBankAuthChoiceCell::BVBankAuthChoiceCell;
    void configure(const BVWithdrawalFormField& field, std::function<void(const QString& key, const QString& value)> onChange);
};

// The account's currency; the row shows a new code when it is configured again.
class BVBankAuthCurrencyCell : public BVBankAuthChoiceCell {
    Q_OBJECT
public:
    using BVBankAuthChoiceCell::BVBankAuthChoiceCell;
    void configure(const QList<BVWithdrawalCurrencyForm>& options, const QString& selectedCode,
                   std::function<void(const QString& code)> onChange);
};

// The payout channel, reported by its id (two channels may share a name).
class BVBankAuthChannelCell : public BVBankAuthChoiceCell {
    Q_OBJECT
public:
    using BVBankAuthChoiceCell::BVBankAuthChoiceCell;
    void configure(const QList<BVWithdrawalChannel>& options, const QString& selectedName, std::function<void(const QString& id)> onChange);
};
