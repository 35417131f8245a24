/*
 * Shows the dialog in which the user types how much commission to move, and hands the typed amount
 * to the caller on confirm. Each change of the field runs through cleanedAmount, is written back
 * if cleaning altered it, and is kept in a relay. The dialog subscribes to that relay to enable or
 * disable confirm, and the tap on confirm reads the same relay. The views must be built before the
 * subscriptions, because the relay delivers its current value at once. Sizes and fonts are worked
 * out at layout, which stacks the card's rows first and then centres the card by their total
 * height.
 */
#include "account/invite/BVCommissionWithdrawalView.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/KeyboardToolbar.h"
#include "kit/control/TextField.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QLocale>
#include <QPointer>

namespace {
// Design lengths of the commission withdrawal dialog, scaled to the screen's width.
struct WithdrawalDialogStyle {
    double sides = 58;            // the card leaves this of the screen's width
    double tabletSides = 258;
    double titleTop = 16;
    double titleSide = 12;        // the title from the card's sides
    double tipGap = 20;           // the balance line under the title
    double tipLeading = 30;
    double amountGap = 2;         // between the caption and the balance
    double side = 22;             // the field, the buttons and the note from the card's sides
    double fieldGap = 22;         // the amount field under the balance line
    double fieldHeight = 45;
    double fieldInset = 12;       // the typed amount inside its field
    double buttonGap = 22;        // the buttons under the field
    double buttonHeight = 40;
    double buttonSpacing = 10;    // either side of the card's middle
    double noteGap = 12;          // the note under the buttons
    double bottom = 12;           // under the note
    double titleFont = Design::subtitleFont;
    double tipFont = Design::bodyFont;
    double textFont = Design::captionFont;
    double buttonFont = Design::bodyFont;
    double amountFont = Design::subtitleFont;
    double placeholderFont = Design::bodyFont;
};
constexpr WithdrawalDialogStyle kWithdrawalDialog;
// Not scaled.
constexpr double kDialogCardRadius = 20;
constexpr double kDialogButtonRadius = 12;  // the buttons and the amount field

// The fallback keeps the mark from being empty: cleanedAmount splits the text at it, and an empty
// separator would cut between the characters.
QString dialogDecimalMark() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QStringLiteral(".") : point;
}
} // namespace

// The last cleaned text. It starts as an empty string, so amount() and a new subscriber have a
// value before anything is typed.
struct BVCommissionMoneyView::Private {
    rx::BehaviorRelay<QString> relay{QString()};
};

BVCommissionMoneyView::BVCommissionMoneyView(QWidget* parent)
    : kit::View(parent), d(std::make_unique<Private>()), m_textField(new kit::TextField) {
    setClipsToBounds(true);
    setCornerRadius(kDialogButtonRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    // The theme calls back with an index into the colour's variants; the guarded pointer turns the
    // call into nothing once the field is gone.
    kit::Theme::bind(m_textField, QStringLiteral("commissionAmountText"), [field = QPointer<kit::TextField>(m_textField)](int index) {
        if (field) field->setTextColor(GlobalPicker::themeTextPrimary().at(index));
    });
    m_textField->setPlaceholderColor(GlobalPicker::placeholderGrey());
    m_textField->setClearButtonMode(kit::ViewMode::WhileEditing);
    // The iPad keyboard also offers punctuation, and text can be pasted on either device, so the
    // keyboard type alone does not limit the input; cleanedAmount does.
    m_textField->setKeyboardType(isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad);
    kit::themeKeyboardAppearance(m_textField);
    addSubview(m_textField);
    // The subscription keeps a copy of the relay, which feeds the value amount() reads, and a
    // guarded field pointer, so it does not capture this view.
    const rx::BehaviorRelay<QString> relay = d->relay;
    QPointer<kit::TextField> field(m_textField);
    m_textField->textValues()
        .subscribe([relay, field](const QString& typed) {
            if (!field) return;
            const QString cleaned = cleanedAmount(typed);
            // Written back only when cleaning changed something, so an acceptable entry is left
            // untouched in the field.
            if (cleaned != typed) field->setText(cleaned);
            // The relay takes what the field now shows, and only if it is new: typing a third
            // fraction digit turns "1.23" into "1.234" and back, and subscribers hear nothing.
            if (field->text() != relay.value()) relay.accept(field->text());
        })
        .disposed(objectDisposeBag(this));
}

// Defined here because the unique_ptr needs the complete Private, which the header only declares.
BVCommissionMoneyView::~BVCommissionMoneyView() = default;

QString BVCommissionMoneyView::amount() const { return d->relay.value(); }
rx::Observable<QString> BVCommissionMoneyView::monetRelay() const { return d->relay.asObservable(); }

// The steps depend on their order: unify the mark, strip leading zeros, limit marks and fraction,
// then drop other characters. In a comma locale "007.259" becomes "007,259", then "7,259", then
// "7,25".
QString BVCommissionMoneyView::cleanedAmount(const QString& typed) {
    const QString mark = dialogDecimalMark();
    QString text = typed;
    // Comes first because the later steps look only for the locale's mark; a "." left in place
    // would be dropped by the last filter, turning "1.5" into "15" in a comma locale.
    if (mark != QLatin1String(".")) text.replace(QLatin1Char('.'), mark);
    // Empty stays empty instead of becoming "0", so the user can clear the field and see the
    // placeholder again.
    if (text.isEmpty()) return text;
    if (text == mark) return QStringLiteral("0") + mark;
    while (text.startsWith(QLatin1Char('0')) && text.size() >= 2 && !text.startsWith(QStringLiteral("0") + mark)) text.remove(0, 1);
    // A second mark and what follows it are cut, so "1.2.3" gives "1.2"; with a single mark the
    // fraction is cut, not rounded, so "1.239" gives "1.23".
    const QStringList parts = text.split(mark);
    if (parts.size() >= 3) text = parts.at(0) + mark + parts.at(1);
    else if (parts.size() == 2 && parts.at(1).size() >= 3) text = parts.at(0) + mark + parts.at(1).left(2);
    // Only the digits 0 to 9 and the mark pass, so a minus sign, a space or a currency sign
    // disappears: "-5" becomes "5".
    QString kept;
    for (const QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || mark.contains(c)) kept.append(c);
    return kept;
}

void BVCommissionMoneyView::layoutSubviews() {
    const QRectF b = bounds();
    m_textField->setFont(appFont(scaledToWidth(kWithdrawalDialog.amountFont), kit::FontWeight::Semibold));
    m_textField->setPlaceholderFont(appFont(scaledToWidth(kWithdrawalDialog.placeholderFont)));
    m_textField->setPlaceholder(sys::localized(QStringLiteral("最低1USD")));
    m_textField->setFrame({scaledToWidth(kWithdrawalDialog.fieldInset), 0, std::max(0.0, b.width() - scaledToWidth(2 * kWithdrawalDialog.fieldInset)), b.height()});
}

// The balance is copied when the dialog is made; a balance that changes while it is open alters
// neither the line shown nor the check on confirm.
BVCommissionWithdrawalView::BVCommissionWithdrawalView(const QString& amount, std::function<void(const QString&)> sureBlock, QWidget* parent)
    : kit::View(parent), m_sureBlock(std::move(sureBlock)), m_balance(amount) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    setupUI();
    // The translated text has to contain a %1 for the amount, since arg() leaves a text without a
    // placeholder as it is.
    m_amountLabel->setText(sys::localized(QStringLiteral("可划转")).arg(formattedDecimal(amount, 2)));
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVCommissionWithdrawalView> weak(this);
    const QString balance = amount;
    // The first value is the empty entry, delivered during this call, so m_sureButton must already
    // exist.
    m_amountInputView->monetRelay()
        .subscribe([weak, balance](const QString& entry) {
            if (weak) weak->m_sureButton->setEnabled(canConfirm(entry, balance));
        })
        .disposed(bag);
    m_sureButton->tap()
        .subscribe([weak](const rx::Unit&) {
            if (!weak) return;
            // The entry and the callback are copied out first, so nothing of this view is read
            // once hideAlert has run. The callback comes last and may open another alert without
            // this hide closing it.
            const QString entry = weak->m_amountInputView->amount();
            const std::function<void(const QString&)> block = weak->m_sureBlock;
            BVAlertView::hideAlert();
            if (block) block(entry);
        })
        .disposed(bag);
    m_cancelButton->tap().subscribe([](const rx::Unit&) { BVAlertView::hideAlert(); }).disposed(bag);
}

BVCommissionWithdrawalView::~BVCommissionWithdrawalView() = default;

// Unreadable text counts as 0 and so cannot be confirmed. An entry of "50" against a balance of
// "20" passes here; BVCommissionTransferService::transfer is where such an amount is refused.
bool BVCommissionWithdrawalView::canConfirm(const QString& entry, const QString& balance) {
    return parsedDouble(entry).value_or(0) > 0 && parsedDouble(balance).value_or(0) > 0;
}

void BVCommissionWithdrawalView::setupUI() {
    m_bgCoverView = new kit::View;
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    m_bgCoverView->setCornerRadius(kDialogCardRadius);
    m_bgCoverView->setClipsToBounds(true);
    addSubview(m_bgCoverView);
    // An empty key skips the lookup; the balance label uses this, as its text is set by the
    // constructor.
    const auto label = [](const QString& key, double alpha) {
        auto* l = new kit::Label(key.isEmpty() ? QString() : sys::localized(key));
        kit::themeTextColor(l, GlobalPicker::themeTextPrimary());
        l->setAlpha(alpha);
        return l;
    };
    m_titleLabel = label(QStringLiteral("将佣金划转至资产账户"), 1);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setNumberOfLines(0);
    m_tipLabel = label(QStringLiteral("金额"), 0.9);
    m_amountLabel = label(QString(), 0.6);
    m_amountLabel->setNumberOfLines(0);
    m_amountInputView = new BVCommissionMoneyView;
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确认")));
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_sureButton->setBackgroundColor(GlobalPicker::disabledBlueButton(), kit::StateDisabled);
    m_sureButton->setCornerRadius(kDialogButtonRadius);
    m_sureButton->setClipsToBounds(true);
    // Starts disabled, in line with the empty entry; the relay subscription takes over from there.
    m_sureButton->setEnabled(false);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setCornerRadius(kDialogButtonRadius);
    m_cancelButton->setBorderWidth(1);
    m_cancelButton->setBorderColor(GlobalPicker::themeBlueColor());
    m_bottomLabel = label(QStringLiteral("划转后可用于交易或提款"), 0.5);
    m_bottomLabel->setTextAlignment(kit::TextAlignment::Center);
    m_bottomLabel->setNumberOfLines(0);
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_amountLabel, m_amountInputView, m_sureButton,
                                                           m_cancelButton, m_bottomLabel})
        m_bgCoverView->addSubview(v);
    // The card's main button stays above the keyboard with the amount field.
    kit::KeyboardToolbar::setReturnButton(m_bgCoverView, m_sureButton);
}

void BVCommissionWithdrawalView::layoutSubviews() {
    const QRectF b = bounds();
    const bool rtl = isRightToLeft();
    // The style's side value is taken off once, so it is both margins together: at a scale of 1 a
    // 375 wide phone view gives a 317 card with 29 on either side.
    const double cardWidth = std::max(0.0, b.width() - scaledToWidth(isIPad() ? kWithdrawalDialog.tabletSides : kWithdrawalDialog.sides));
    // Fonts are set before any measuring, because the label sizes below depend on them.
    m_titleLabel->setFont(appFont(scaledToWidth(kWithdrawalDialog.titleFont), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(scaledToWidth(kWithdrawalDialog.tipFont)));
    m_amountLabel->setFont(appFont(scaledToWidth(kWithdrawalDialog.textFont)));
    m_bottomLabel->setFont(appFont(scaledToWidth(kWithdrawalDialog.textFont)));
    for (kit::Button* button : {m_sureButton, m_cancelButton}) button->titleLabel()->setFont(appFont(scaledToWidth(kWithdrawalDialog.buttonFont), kit::FontWeight::Medium));
    const kit::LeadingPlacer place{cardWidth, rtl};
    // From here y is the top of the next row; each row adds its height and the gap after it, and
    // the final value is the card's height.
    double y = scaledToWidth(kWithdrawalDialog.titleTop);
    const double titleWidth = cardWidth - scaledToWidth(2 * kWithdrawalDialog.titleSide);
    // The height of 1e6 stands for no limit, so the label reports what its wrapped text needs at
    // this width.
    const double titleHeight = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
    place(m_titleLabel, scaledToWidth(kWithdrawalDialog.titleSide), y, titleWidth, titleHeight);
    y += titleHeight + scaledToWidth(kWithdrawalDialog.tipGap);
    const QSizeF tip = m_tipLabel->intrinsicContentSize();
    place(m_tipLabel, scaledToWidth(kWithdrawalDialog.tipLeading), y, tip.width(), tip.height());
    const double amountX = scaledToWidth(kWithdrawalDialog.tipLeading) + tip.width() + scaledToWidth(kWithdrawalDialog.amountGap);
    const double amountWidth = std::max(0.0, cardWidth - amountX - scaledToWidth(kWithdrawalDialog.side));
    const double amountHeight = m_amountLabel->sizeThatFits({amountWidth, 1e6}).height();
    // Centred on the caption's line. A balance that wraps grows equally up and down, while y moves
    // on by the caption's height alone.
    place(m_amountLabel, amountX, y + (tip.height() - amountHeight) / 2, amountWidth, amountHeight);
    y += tip.height() + scaledToWidth(kWithdrawalDialog.fieldGap);
    place(m_amountInputView, scaledToWidth(kWithdrawalDialog.side), y, cardWidth - scaledToWidth(2 * kWithdrawalDialog.side), scaledToWidth(kWithdrawalDialog.fieldHeight));
    y += scaledToWidth(kWithdrawalDialog.fieldHeight) + scaledToWidth(kWithdrawalDialog.buttonGap);
    const double half = cardWidth / 2;
    // Each button fills its half less the outer margin and the inner spacing. For a 317 card at a
    // scale of 1 that is 158.5 - 10 - 22 = 126.5, which leaves 20 between the two.
    const double buttonWidth = std::max(0.0, half - scaledToWidth(kWithdrawalDialog.buttonSpacing) - scaledToWidth(kWithdrawalDialog.side));
    place(m_cancelButton, scaledToWidth(kWithdrawalDialog.side), y, buttonWidth, scaledToWidth(kWithdrawalDialog.buttonHeight));
    place(m_sureButton, half + scaledToWidth(kWithdrawalDialog.buttonSpacing), y, buttonWidth, scaledToWidth(kWithdrawalDialog.buttonHeight));
    y += scaledToWidth(kWithdrawalDialog.buttonHeight) + scaledToWidth(kWithdrawalDialog.noteGap);
    const double bottomWidth = cardWidth - scaledToWidth(2 * kWithdrawalDialog.side);
    const double bottomHeight = m_bottomLabel->sizeThatFits({bottomWidth, 1e6}).height();
    place(m_bottomLabel, scaledToWidth(kWithdrawalDialog.side), y, bottomWidth, bottomHeight);
    y += bottomHeight + scaledToWidth(kWithdrawalDialog.bottom);
    // Placed last, as the height is known only now: at a scale of 1 it is 189 of fixed lengths
    // plus the title, caption and note heights.
    m_bgCoverView->setFrame({(b.width() - cardWidth) / 2, (b.height() - y) / 2, cardWidth, y});
}

#include "moc_BVCommissionWithdrawalView.cpp"
