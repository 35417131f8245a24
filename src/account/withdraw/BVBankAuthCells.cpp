/*
 * Builds the rows of a withdrawal account form: a title above a container that holds either a text
 * entry or a select row. The base cell lays out these two parts, and the subclasses fill the
 * container. A configure call drops the earlier subscription, puts the value in place and
 * subscribes last, so that just later changes reach onChange. The select, currency and channel
 * rows all go through configureChoice and differ in what they report and in whether the row shows
 * a pick by itself.
 */
#include "account/withdraw/BVBankAuthCells.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

namespace {

// Design lengths of a form row, scaled where used.
struct BankAuthRowStyle {
    double titleTop = 14;
    double side = 16;
    double containerGap = 8;
    double containerHeight = 50;
    double entryInset = 12;
    double font = 14;
};
constexpr BankAuthRowStyle kAuthRow{};
constexpr double kEntryCornerRadius = 12;

double ar(double v) { return scaledToWidth(v); }

void fillContainer(kit::View* view, kit::View* container) {
    container->addSubview(view);
    view->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

} // namespace

BVBankAuthBranchEntryView::BVBankAuthBranchEntryView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundMuted());
    setCornerRadius(kEntryCornerRadius);
    setClipsToBounds(true);
    m_textField = new kit::TextField;
    m_textField->setFont(appFont(ar(kAuthRow.font), kit::FontWeight::Medium));
    m_textField->setPlaceholder(sys::localized(QStringLiteral("请输入")));
    m_textField->setPlaceholderColor(GlobalPicker::placeholderGrey());
    m_textField->setClearButtonMode(kit::ViewMode::WhileEditing);
    // Values start at the reading side, as the titles and the choice rows do.
    m_textField->setTextAlignment(isInterfaceRightToLeft() ? kit::TextAlignment::Right : kit::TextAlignment::Natural);
    kit::themeKeyboardAppearance(m_textField);
    kit::Theme::bind(m_textField, QStringLiteral("entryText"),
                     [field = m_textField](int theme) { field->setTextColor(GlobalPicker::themeTextPrimary().at(theme)); });
    addSubview(m_textField);
    m_textField->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(ar(kAuthRow.entryInset));
        make.trailing().equalToSuperview().offset(-ar(kAuthRow.entryInset));
    });
}

BVBankAuthFieldBaseCell::BVBankAuthFieldBaseCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    // Kept clear so that the themed colour of the cell itself shows through.
    contentView()->setBackgroundColor(Qt::transparent);
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(ar(kAuthRow.font)));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_container = new kit::View;
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_container);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(ar(kAuthRow.titleTop));
        make.leading().equalToSuperview().offset(ar(kAuthRow.side));
        make.trailing().lessThanOrEqualToSuperview();
    });
    // The chain from the top edge through the title and the container to the bottom edge gives the
    // row its height: 14 + title + 8 + 50, so 72 plus the title's height before scaling. The
    // container hangs on the title label, so both must already be in the content view.
    m_container->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(ar(kAuthRow.containerGap));
        make.leading().equalToSuperview().offset(ar(kAuthRow.side));
        make.trailing().equalToSuperview().offset(-ar(kAuthRow.side));
        make.height().equalTo(ar(kAuthRow.containerHeight));
        make.bottom().equalToSuperview();
    });
}

// Replacing the bag ends the subscriptions of the earlier use. The corners go back to square, so
// that rounding set for one place in the table does not show in another.
void BVBankAuthFieldBaseCell::prepareForReuse() {
    kit::TableViewCell::prepareForReuse();
    bag = rx::DisposeBag();
    setCornerRadius(0);
    setMaskedCorners(kit::AllCorners);
}

BVBankAuthReadonlyCell::BVBankAuthReadonlyCell(const QString& reuseIdentifier, QWidget* parent) : BVBankAuthFieldBaseCell(reuseIdentifier, parent) {
    m_entry = new BVBankAuthBranchEntryView;
    // Stops taps and typing on the whole entry, while code can still set the text through
    // entryView.
    m_entry->setUserInteractionEnabled(false);
    m_entry->textField()->setClearButtonMode(kit::ViewMode::Never);  // nothing to clear
    fillContainer(m_entry, contentContainer());
}

kit::View* BVBankAuthReadonlyCell::valueView() const { return m_entry->textField(); }

BVBankAuthTextCell::BVBankAuthTextCell(const QString& reuseIdentifier, QWidget* parent) : BVBankAuthFieldBaseCell(reuseIdentifier, parent) {
    m_entry = new BVBankAuthBranchEntryView;
    fillContainer(m_entry, contentContainer());
}

kit::View* BVBankAuthTextCell::valueView() const { return m_entry->textField(); }

void BVBankAuthTextCell::configure(const BVWithdrawalFormField& field, std::function<void(const QString&, const QString&)> onChange) {
    // The old subscription has to go before setText, or the new value could reach the earlier
    // onChange under the earlier key.
    bag = rx::DisposeBag();
    titleLabel()->setText(field.label + QStringLiteral(" ") + (field.required ? QString() : sys::localized(QStringLiteral("选填"))));
    kit::TextField* text = m_entry->textField();
    text->setText(field.value);
    const QString key = field.key;
    // skip(1) drops the first value the stream delivers, so subscribing does not report the text
    // just set.
    bag.insert(text->textValues().skip(1).subscribe([onChange, key](const QString& value) {
        if (onChange) onChange(key, value);
    }));
}

// Null until a select row is installed, and again after prepareForReuse.
kit::View* BVBankAuthChoiceCell::valueView() const { return m_selectView.data(); }

// The row leaves the view at once but is deleted later from the event loop, so a call that started
// in the row itself can still return through it.
void BVBankAuthChoiceCell::removeSelectView() {
    if (!m_selectView) return;
    m_selectView->removeFromSuperview();
    m_selectView->deleteLater();
    m_selectView = nullptr;
}

void BVBankAuthChoiceCell::prepareForReuse() {
    BVBankAuthFieldBaseCell::prepareForReuse();
    removeSelectView();
}

void BVBankAuthChoiceCell::installSelectView(const QStringList& options, const QString& value) {
    removeSelectView();
    auto* row = new BVUserVerifySelectView(options);
    if (!value.isEmpty()) row->setDisplayValue(value);
    fillContainer(row, contentContainer());
    m_selectView = row;
}

void BVBankAuthChoiceCell::configureChoice(const QStringList& options, const QString& value,
                                           std::function<void(int, const QString&)> chosen, bool showsChoice) {
    bag = rx::DisposeBag();
    const bool choosable = options.size() > 1;
    // With two or more options the given value is shown, with one option that option, and with
    // none the value again. So "EUR" over {"USD", "EUR"} shows "EUR", over {"USD"} it shows "USD",
    // and over an empty list "EUR".
    installSelectView(options, choosable || !options.isEmpty() ? (choosable ? value : options.first()) : value);
    m_selectView->setSelectable(choosable);
    // With one option or none there is nothing to pick, so no subscription is made and chosen is
    // not called.
    if (!choosable) return;
    // The guarded pointer turns null once the row is deleted, so the callback checks it before
    // touching the row.
    QPointer<BVUserVerifySelectView> row = m_selectView;
    bag.insert(m_selectView->selectValue.asObservable().skip(1).subscribe([row, options, chosen, showsChoice](const QString& text) {
        if (showsChoice && row) row->setDisplayValue(text);
        if (chosen) chosen(std::max(0, int(options.indexOf(text))), text);
    }));
}

void BVBankAuthSelectCell::configure(const BVWithdrawalFormField& field, std::function<void(const QString&, const QString&)> onChange) {
    titleLabel()->setText(field.label);
    const QString key = field.key;
    // The closing true lets the row show a new pick itself, without another configure call.
    configureChoice(field.options, field.value, [onChange, key](int, const QString& text) {
        if (onChange) onChange(key, text);
    }, true);
}

void BVBankAuthCurrencyCell::configure(const QList<BVWithdrawalCurrencyForm>& options, const QString& selectedCode,
                                       std::function<void(const QString&)> onChange) {
    titleLabel()->setText(sys::localized(QStringLiteral("银行账户货币")));
    QStringList codes;
    for (const BVWithdrawalCurrencyForm& form : options) codes.append(form.currencyCode);
    configureChoice(codes, selectedCode, [onChange](int, const QString& code) {
        if (onChange) onChange(code);
    }, false);
}

void BVBankAuthChannelCell::configure(const QList<BVWithdrawalChannel>& options, const QString& selectedName,
                                      std::function<void(const QString&)> onChange) {
    titleLabel()->setText(sys::localized(QStringLiteral("渠道")));
    QStringList names;
    for (const BVWithdrawalChannel& channel : options) names.append(channel.name);
    // The names were built in the order of options, so the picked index serves both lists: index 1
    // reports the id of options.at(1).
    configureChoice(names, selectedName, [onChange, options](int index, const QString&) {
        if (onChange && index < options.size()) onChange(options.at(index).id);
    }, false);
}

#include "moc_BVBankAuthCells.cpp"
