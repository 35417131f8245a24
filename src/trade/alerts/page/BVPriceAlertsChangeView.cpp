/*
 * Builds the card on which a user picks the sell or buy side and enters a trigger price, and
 * publishes both through two relays. Typed text is filtered in textChanged, while stepper results
 * and the tidying at the end of editing go through showText; either way the field and priceInput
 * end up with the same text. priceInput in turn decides whether the minus button can be used. Side
 * taps go through buttonAction, which publishes the side and restyles both buttons. setupUI has to
 * run before the constructor subscribes, because the subscriptions use the controls it creates.
 */
#include "trade/alerts/page/BVPriceAlertsChangeView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "trade/alerts/page/BVAlertPriceText.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

#include <QLocale>

namespace {

// Design lengths of the price alert's card, scaled to the screen width where used.
struct PriceChangeStyle {
    double cardInset = 16;           // the card's sides, its top above the side buttons and its bottom
    double sideButtonGap = 6;        // each side button's distance from the card's centre
    double sideButtonHeight = 42;
    // Measured from the card's top, not from the side buttons. They end at 16 + 42 = 58, which
    // leaves 12 above the tip, so a change of their height or inset needs a change here too.
    double tipsTop = 70;
    double fieldGap = 8;             // between the tip and the price field
    double fieldHeight = 46;
    double fieldInset = 14;          // the icon's and the plus button's inset, and between minus and plus
    // Half of iconSide (26 / 2 = 13), which makes the icon's plate a circle; change the two
    // together.
    double iconRadius = 13;
    double iconSide = 26;
    // Equal on both sides so that the centred price stays in the middle of the field, although the
    // icon on the left and the two steppers on the right take different widths.
    double textInset = 80;           // the typed price's inset on either side
    double sideButtonFont = 13;
    double tipsFont = Design::captionFont; // the tip, and the field's placeholder
    double priceFont = Design::bodyFont; // the typed price
};
constexpr PriceChangeStyle kPriceChange{};

// Unscaled: the card's, the side buttons' and the price field's corner radii.
constexpr double kPriceCardRadius = 14;
constexpr double kPriceSideButtonRadius = 10;
constexpr double kPriceFieldRadius = 10;

// Follows the default locale, for example a comma in German and a point in US English. The
// accepted characters and the filter both take the separator from here, so they have to see the
// same locale.
QString alertDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QStringLiteral(".") : point;
}

} // namespace

// `slot` must start as null. Once it is filled, the stored button is returned and `action` and
// `symbol` are ignored, so later calls act as a plain getter.
kit::Button* lazySystemImageButton(kit::Button*& slot, std::function<void()> action, const QString& symbol) {
    if (slot) return slot;
    slot = new kit::Button;
    slot->setImage(kit::Image::named(symbol).withRenderingMode(kit::Image::RenderingMode::Template));
    // The callbacks capture this copy of the pointer. Capturing `slot` by reference would tie them
    // to the caller's variable instead of the button.
    kit::Button* button = slot;
    kit::Theme::bind(button, QStringLiteral("tint"), [button](int index) {
        button->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    button->tap().subscribe([action](const rx::Unit&) { action(); }).disposed(objectDisposeBag(button));
    return slot;
}

// A null `sideColor` selects the neutral look. That look follows the theme through the "sideTitle"
// binding, while the chosen look has a fixed title colour, so switching between them must add or
// remove the binding.
void styleSideButton(kit::Button* button, const QColor* sideColor) {
    if (sideColor) {
        const QColor back = GlobalPicker::directionTint(*sideColor);
        button->setTitleColor(*sideColor);
        // Both entries hold the same tint, so the fill does not change with the theme index.
        kit::themeBackgroundColor(button, kit::ColorPicker({back, back}));
        button->titleLabel()->setFont(appFont(scaledToWidth(kPriceChange.sideButtonFont), kit::FontWeight::Medium));
    } else {
        kit::Theme::bind(button, QStringLiteral("sideTitle"), [button](int index) {
            button->setTitleColor(GlobalPicker::themeTextSecondary().at(index));
        });
        kit::themeBackgroundColor(button, GlobalPicker::themeFillSubtle());
        button->titleLabel()->setFont(appFont(scaledToWidth(kPriceChange.sideButtonFont)));
        return;
    }
    // Only the chosen look gets here, as the neutral branch returns early. A "sideTitle" binding
    // left in place would put the secondary text colour over the side's colour at the next theme
    // change.
    kit::Theme::unbind(button, QStringLiteral("sideTitle"));
}

// Both buttons must already be subviews of `card`, since the constraints refer to the superview.
// On a card 343 wide at scale 1, each button is 343 / 2 - 16 - 6 = 149.5 wide.
void layoutSideButtons(kit::View* card, kit::Button* sell, kit::Button* buy) {
    for (kit::Button* side : {sell, buy}) {
        const bool isSell = side == sell;
        side->makeConstraints([card, isSell](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(scaledToWidth(kPriceChange.cardInset));
            if (isSell) {
                make.leading().equalToSuperview().offset(scaledToWidth(kPriceChange.cardInset));
                make.trailing().equalTo(card->anchors().centerX()).offset(-scaledToWidth(kPriceChange.sideButtonGap));
            } else {
                make.leading().equalTo(card->anchors().centerX()).offset(scaledToWidth(kPriceChange.sideButtonGap));
                make.trailing().equalToSuperview().offset(-scaledToWidth(kPriceChange.cardInset));
            }
            make.height().equalTo(scaledToWidth(kPriceChange.sideButtonHeight));
        });
    }
}

// The character set given here is only a starting value; setPrecision replaces it along with the
// two digit counts, which start at 0.
BVPriceAlertsChangeView::BVPriceAlertsChangeView(QWidget* parent)
    : kit::View(parent), m_charactersInStr(QStringLiteral("0123456789") + alertDecimalSeparator()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kPriceCardRadius);
    setupUI();
    m_sellButton->tap().subscribe([this](const rx::Unit&) { buttonAction(m_sellButton); }).disposed(objectDisposeBag(this));
    m_buyButton->tap().subscribe([this](const rx::Unit&) { buttonAction(m_buyButton); }).disposed(objectDisposeBag(this));
    // The stream's first value is skipped, so textChanged and the relay react only to those that
    // follow it.
    m_editTextField->textValues().skip(1).subscribe([this](const QString& text) { textChanged(text); }).disposed(objectDisposeBag(this));
    // showText runs only if the tidying changed something, so ending an edit on text already in
    // its final form publishes nothing.
    m_editTextField->didEndEditing = [this] {
        const QString text = BVAlertPriceText::endEditing(m_editTextField->text());
        if (text != m_editTextField->text()) showText(text);
    };
    // A behaviour relay replays its current value to a new subscriber, so this also sets the minus
    // button's state during construction, before any edit.
    priceInput.asObservable()
        .subscribe([this](const QString& text) {
            // Text that does not parse counts as 0. "12.5" enables the minus button, while "0" and
            // "0.00" dim it and block its taps.
            const bool usable = parsedDouble(text).value_or(0) > 0;
            minusButton()->setUserInteractionEnabled(usable);
            minusButton()->setAlpha(usable ? 1 : Opacity::disabledControl);
        })
        .disposed(objectDisposeBag(this));
}

void BVPriceAlertsChangeView::setupUI() {
    m_sellButton = new kit::Button(sys::localized(QStringLiteral("卖出价")));
    m_buyButton = new kit::Button(sys::localized(QStringLiteral("买入价")));
    for (kit::Button* b : {m_sellButton, m_buyButton}) {
        b->setCornerRadius(kPriceSideButtonRadius);
        b->setClipsToBounds(true);
    }
    // The buy side starts as chosen, in line with priceType's initial 1. The looks are set
    // directly rather than through buttonAction, so nothing is published while the card is built.
    styleSideButton(m_sellButton, nullptr);
    const QColor up = BVTradeColorManager::shared().selfUpColor();
    styleSideButton(m_buyButton, &up);
    m_tipsLabel = new kit::Label(sys::localized(QStringLiteral("到达以下价格时提醒我")));
    // Zero lifts the line limit, so a long translation wraps and pushes the price field down.
    m_tipsLabel->setNumberOfLines(0);
    m_tipsLabel->setFont(appFont(scaledToWidth(kPriceChange.tipsFont)));
    kit::themeTextColor(m_tipsLabel, GlobalPicker::themeTextPrimary());
    m_bgView = new kit::View;
    m_bgView->setClipsToBounds(true);
    m_bgView->setCornerRadius(kPriceFieldRadius);
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeFillSubtle());
    m_iconImageView = new kit::ImageView;
    m_iconImageView->setBackgroundColor(GlobalPicker::iconPlate());
    m_iconImageView->setClipsToBounds(true);
    m_iconImageView->setCornerRadius(scaledToWidth(kPriceChange.iconRadius));
    m_iconImageView->setHidden(true);
    // Needs m_iconImageView, so it can't move above that view's creation. The icon stays hidden
    // until setIconHidden(false).
    setIsUp(true);
    m_editTextField = new kit::TextField;
    m_editTextField->setTextAlignment(kit::TextAlignment::Center);
    m_editTextField->setFont(appFont(scaledToWidth(kPriceChange.priceFont), kit::FontWeight::Semibold));
    kit::Theme::bind(m_editTextField, QStringLiteral("field"), [field = m_editTextField](int index) {
        field->setTextColor(GlobalPicker::themeTextPrimary().at(index));
        field->setPlaceholderColor(GlobalPicker::themeTextHint().at(index));
    });
    kit::themeKeyboardAppearance(m_editTextField);
    m_editTextField->setPlaceholder(sys::localized(QStringLiteral("请输入价格")));
    m_editTextField->setPlaceholderFont(appFont(scaledToWidth(kPriceChange.tipsFont)));  // regular, unlike the typed price
    // The keyboard is only a convenience: textChanged decides which characters stay. setPrecision
    // chooses the keyboard again once the digits are known.
    m_editTextField->setKeyboardType(isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad);

    addSubview(m_sellButton);
    addSubview(m_buyButton);
    addSubview(m_tipsLabel);
    addSubview(m_bgView);
    m_bgView->addSubview(m_iconImageView);
    // The first calls of plusButton and minusButton create the buttons; the later ones in this
    // method return the same objects.
    m_bgView->addSubview(plusButton());
    m_bgView->addSubview(minusButton());
    m_bgView->addSubview(m_editTextField);
    layoutSideButtons(this, m_sellButton, m_buyButton);
    m_tipsLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kPriceChange.tipsTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kPriceChange.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPriceChange.cardInset));
    });
    // Pinned to the tip above and to the card's bottom, the field closes the vertical chain that
    // gives the card its height. At scale 1 that is 70 + tip + 8 + 46 + 16, so a tip 20 high makes
    // a card of 160.
    m_bgView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_tipsLabel->anchors().bottom()).offset(scaledToWidth(kPriceChange.fieldGap));
        make.leading().equalToSuperview().offset(scaledToWidth(kPriceChange.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPriceChange.cardInset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kPriceChange.cardInset));
        make.height().equalTo(scaledToWidth(kPriceChange.fieldHeight));
    });
    m_iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPriceChange.fieldInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kPriceChange.iconSide));
    });
    plusButton()->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPriceChange.fieldInset));
        make.centerY().equalToSuperview();
    });
    minusButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(plusButton()->anchors().leading()).offset(-scaledToWidth(kPriceChange.fieldInset));
        make.centerY().equalToSuperview();
    });
    m_editTextField->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPriceChange.textInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPriceChange.textInset));
        make.centerY().equalToSuperview();
        make.height().equalToSuperview();
    });
}

// Typing is limited by m_places, and the steppers work with m_priceDigits; both are set to the
// same number here. With 0 digits the keyboard has no separator key. Text already in the field is
// not filtered again by this call.
void BVPriceAlertsChangeView::setPrecision(int digits) {
    m_priceDigits = digits;
    m_places = digits;
    m_charactersInStr = BVAlertPriceText::acceptedCharacters(digits, alertDecimalSeparator());
    m_editTextField->setKeyboardType(digits == 0 ? kit::KeyboardType::NumberPad
                                                 : (isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad));
}

// The colour is read at the time of the call and not bound, so a later change of the up and down
// colours shows only after another call.
void BVPriceAlertsChangeView::setIsUp(bool up) {
    const auto& colors = BVTradeColorManager::shared();
    m_iconImageView->setImage(kit::Image::named(up ? QStringLiteral("trade_rise") : QStringLiteral("trade_drop"))
                                  .withRenderingMode(kit::Image::RenderingMode::Template));
    m_iconImageView->setTintColor(up ? colors.selfUpColor() : colors.selfDownColor());
}

void BVPriceAlertsChangeView::setIconHidden(bool hidden) { m_iconImageView->setHidden(hidden); }

// Nothing is filtered here, so `text` must already be in its final form. The field is written
// first, so that subscribers of priceInput who read it find the new text.
void BVPriceAlertsChangeView::showText(const QString& text) {
    m_editTextField->setText(text);
    priceInput.accept(text);
}

// The field is rewritten only if filtering left something different from what it shows. The relay
// gets the filtered text in either case, so raw input does not reach its subscribers.
void BVPriceAlertsChangeView::textChanged(const QString& text) {
    const QString filtered = BVAlertPriceText::filter(text, m_charactersInStr, m_places, alertDecimalSeparator());
    if (filtered != m_editTextField->text()) m_editTextField->setText(filtered);
    priceInput.accept(filtered);
}

// Both steppers start from the text in the field. Their result goes out through showText, so the
// minus button's state is worked out again after each step.
void BVPriceAlertsChangeView::plusButtonAction() { showText(BVAlertPriceText::plus(m_editTextField->text(), m_priceDigits)); }
void BVPriceAlertsChangeView::minusButtonAction() { showText(BVAlertPriceText::minus(m_editTextField->text(), m_priceDigits)); }

// Publishes 2 for sell and 1 for buy; a sender other than the sell button counts as buy. Sell
// takes the down colour and buy the up colour. Both buttons are restyled each time, so one looks
// chosen and the other neutral. A tap on the side already chosen publishes its value again.
void BVPriceAlertsChangeView::buttonAction(kit::Button* sender) {
    const bool sell = sender == m_sellButton;
    priceType.accept(sell ? 2 : 1);
    const auto& colors = BVTradeColorManager::shared();
    const QColor side = sell ? colors.selfDownColor() : colors.selfUpColor();
    styleSideButton(sell ? m_sellButton : m_buyButton, &side);
    styleSideButton(sell ? m_buyButton : m_sellButton, nullptr);
}

#include "moc_BVPriceAlertsChangeView.cpp"
