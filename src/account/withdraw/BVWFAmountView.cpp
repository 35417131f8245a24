#include "account/withdraw/BVWFAmountView.h"

#include "account/palette/AccountPalette.h"
#include "account/withdraw/BVWithdrawRules.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>
#include <optional>

namespace {

// Design lengths of the card and its field, scaled where they are used.
struct WithdrawAmountStyle {
    double titleFont = Design::subtitleFont;
    double titleTop = 10;
    double leading = 16;       // the card's lines from its leading side
    double marginFont = Design::captionFont; // the margin level's caption and value
    double marginTop = 6;      // under the title
    double marginValueGap = 2;
    double fieldTop = 12;      // under the margin line
    double fieldTrailing = 12;
    double fieldHeight = 40;
    double rateFont = 10;
    double rateTop = 14;       // under the field
    double rateBottom = 12;    // above the card's bottom
    double boxInset = 12;      // the field and the unit from the box's sides
    double unitGap = 10;       // between the field and the unit
    double amountFont = Design::bodyFont; // the typed amount and its unit
    double placeholderFont = Design::captionFont;
};
constexpr WithdrawAmountStyle kWithdrawAmount;

// Unscaled: the card's and the box's corners.
constexpr double kWithdrawAmountCardRadius = 14;
constexpr double kWithdrawAmountBoxRadius = 10;

// The amount field in its rounded box with the "USD" unit at its trailing end.
class AmountTextField : public kit::View {
public:
    AmountTextField() : unitLabel(new kit::Label(QStringLiteral("USD"))), textField(new kit::TextField) {
        setCornerRadius(kWithdrawAmountBoxRadius);
        setClipsToBounds(true);
        kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
        kit::themeTextColor(unitLabel, GlobalPicker::themeTextPrimary());
        unitLabel->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
        // A tablet's keyboard has no decimal pad: numbers and punctuation there.
        textField->setKeyboardType(isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad);
        kit::themeTextColor(textField, GlobalPicker::themeTextPrimary());
        textField->setPlaceholder(sys::localized(QStringLiteral("最低出金金额")));
        kit::Theme::bind(textField, QStringLiteral("placeholderColor"), [field = textField](int index) {
            field->setPlaceholderColor(GlobalPicker::themeTextAmountPlaceholder().at(index));
        });
        textField->setClearButtonMode(kit::ViewMode::WhileEditing);
        kit::themeKeyboardAppearance(textField);
        addSubview(textField);
        addSubview(unitLabel);
    }
    void applyScale() {
        const WithdrawAmountStyle& s = kWithdrawAmount;
        unitLabel->setFont(appFont(scaledToWidth(s.amountFont), kit::FontWeight::Medium));
        textField->setFont(appFont(scaledToWidth(s.amountFont), kit::FontWeight::Medium));
        textField->setPlaceholderFont(appFont(scaledToWidth(s.placeholderFont)));
        unitLabel->remakeConstraints([&](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(s.boxInset));
            make.centerY().equalToSuperview();
        });
        textField->remakeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(s.boxInset));
            make.trailing().equalTo(unitLabel->anchors().leading()).offset(-scaledToWidth(s.unitGap));
            make.top().bottom().equalToSuperview();
        });
    }

    kit::Label* unitLabel;
    kit::TextField* textField;
};

} // namespace

struct BVWFAmountView::Private {
    kit::Label* title = nullptr;
    kit::Label* cashTitle = nullptr;
    kit::Label* cashValue = nullptr;
    AmountTextField* box = nullptr;
    kit::Label* rate = nullptr;
    rx::BehaviorSubject<QString> amount{QString()};
    std::optional<BVBillInfo> bill;
    std::optional<FundsPanelModel> panel;
    double scaledFor = 0;  // the screen width its fonts and lengths were scaled for
    rx::DisposeBag bag;
};

BVWFAmountView::BVWFAmountView(QWidget* parent) : kit::View(parent), d(std::make_unique<Private>()) {
    setCornerRadius(kWithdrawAmountCardRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    const auto label = [](double alpha) {
        auto* label = new kit::Label;
        label->setAlpha(alpha);
        kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
        return label;
    };
    d->title = label(1);
    d->title->setText(sys::localized(QStringLiteral("金额")));
    d->cashTitle = label(0.8);
    d->cashTitle->setText(sys::localized(QStringLiteral("出金后保证金水平")));
    d->cashValue = new kit::Label(QStringLiteral(" ≈ 126%"));
    d->cashValue->setTextColor(GlobalPicker::highlightOrange());
    d->box = new AmountTextField;
    d->rate = label(0.6);
    for (kit::View* v : std::initializer_list<kit::View*>{d->title, d->cashTitle, d->cashValue, d->box, d->rate}) addSubview(v);
    applyScale();

    QPointer<BVWFAmountView> weak(this);
    kit::TextField* field = d->box->textField;
    field->addAction(kit::ControlEvent::EditingChanged, [weak, field] {
        if (!weak) return;
        const QString typed = field->text();
        const QString kept = sanitizedAmountText(typed);
        if (kept != typed) field->setText(kept);
        if (kept != weak->d->amount.value()) weak->d->amount.onNext(kept);
    });
    // The margin line follows the real account's figures and the amount.
    d->bag.insert(BVFundsStore::shared().userBillInfo().asDriver().drive([weak](const std::optional<BVBillInfo>& bill) {
        if (!weak) return;
        weak->d->bill = bill;
        weak->showMarginLevel();
    }));
    d->bag.insert(BVFundsStore::shared().fundsPanel().asDriver().drive([weak](const std::optional<FundsPanelModel>& panel) {
        if (!weak) return;
        weak->d->panel = panel;
        weak->showMarginLevel();
    }));
    d->bag.insert(d->amount.asObservable().subscribe([weak](const QString&) {
        if (weak) weak->showMarginLevel();
    }));
}

BVWFAmountView::~BVWFAmountView() { d->bag = rx::DisposeBag(); }

rx::Observable<QString> BVWFAmountView::amount() const { return d->amount.asObservable(); }

void BVWFAmountView::clearAmount() {
    d->box->textField->setText(QString());
    if (!d->amount.value().isEmpty()) d->amount.onNext(QString());
}

void BVWFAmountView::showRate(const std::pair<QString, QString>& rate) {
    const QString caption = sys::localized(QStringLiteral("汇率")) + QStringLiteral("：");
    d->rate->setText(rate.first.isEmpty() ? caption + QStringLiteral("--")
                                          : caption + QStringLiteral("1USD=") + localizedDecimalText(rate.first) + rate.second);
}

QString BVWFAmountView::marginLevelText(double equity, double margin, const QString& amount) {
    if (!(margin > 0)) return QStringLiteral(" ≈ --");
    const double withdrawn = BVWithdrawRules::amountNumber(amount).value_or(DecimalNumber()).toDouble();
    const double level = (equity - withdrawn) / margin * 100;
    return QStringLiteral(" ≈ ") + formattedDecimal(QString::number(level, 'f', 2), 2, true) + QStringLiteral("%");
}

// The real account's figures: the funds panel's while the real account is selected, else the
// bill's (the panel shows whichever account is selected; money leaves only the real one).
void BVWFAmountView::showMarginLevel() {
    const QString amount = d->amount.value();
    const bool real = BVAccountStore::shared().demoAccount().value() != QLatin1String("1");
    double equity = 0;
    double margin = 0;
    int open = 0;
    if (d->bill) {
        open = d->bill->openPositions.toInt();
        equity = d->bill->amount.toDouble();
        margin = d->bill->lockAmount.toDouble();
    }
    if (real && d->panel) {
        equity = d->panel->equity;
        margin = d->panel->margin;
    }
    const bool shown = !amount.isEmpty() && open > 0;
    d->cashTitle->setText(shown ? sys::localized(QStringLiteral("出金后保证金水平")) : QString());
    d->cashValue->setHidden(!shown);
    if (shown) d->cashValue->setText(marginLevelText(equity, margin, amount));
}

kit::Label* BVWFAmountView::titleLabel() const { return d->title; }
kit::Label* BVWFAmountView::cashTitleLabel() const { return d->cashTitle; }
kit::Label* BVWFAmountView::cashValueLabel() const { return d->cashValue; }
kit::Label* BVWFAmountView::rateLabel() const { return d->rate; }
kit::TextField* BVWFAmountView::textField() const { return d->box->textField; }
kit::View* BVWFAmountView::amountBox() const { return d->box; }

// Fonts and lengths follow the screen's scale (a turn, a split view): set anew when the screen's
// width has changed since the last pass.
void BVWFAmountView::layoutSubviews() {
    kit::View::layoutSubviews();
    if (screenWidth() != d->scaledFor) applyScale();
}

void BVWFAmountView::applyScale() {
    const WithdrawAmountStyle& s = kWithdrawAmount;
    d->scaledFor = screenWidth();
    d->title->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    d->cashTitle->setFont(appFont(scaledToWidth(s.marginFont)));
    d->cashValue->setFont(appFont(scaledToWidth(s.marginFont), kit::FontWeight::Semibold));
    d->rate->setFont(appFont(scaledToWidth(s.rateFont)));
    d->box->applyScale();
    const double leading = scaledToWidth(s.leading);
    d->title->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(s.titleTop));
        make.leading().equalToSuperview().offset(leading);
    });
    d->cashTitle->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(d->title->anchors().bottom()).offset(scaledToWidth(s.marginTop));
        make.leading().equalToSuperview().offset(leading);
    });
    d->cashValue->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(d->cashTitle->anchors().trailing()).offset(scaledToWidth(s.marginValueGap));
        make.centerY().equalTo(d->cashTitle);
    });
    d->box->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(d->cashTitle->anchors().bottom()).offset(scaledToWidth(s.fieldTop));
        make.leading().equalToSuperview().offset(leading);
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.fieldTrailing));
        make.height().equalTo(scaledToWidth(s.fieldHeight));
    });
    d->rate->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(d->box->anchors().bottom()).offset(scaledToWidth(s.rateTop));
        make.leading().equalToSuperview().offset(leading);
        make.bottom().equalToSuperview().offset(-scaledToWidth(s.rateBottom));
    });
}

#include "moc_BVWFAmountView.cpp"
