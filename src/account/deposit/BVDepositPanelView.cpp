/*
 * Runs the deposit amount card: a custom amount field, a grid of presets, the amount to pay, the
 * rate and the voucher row. Typing, taps and the models handed in from outside go as streams into
 * the view model, and its outputs come back to update the views. The field and the grid can both
 * set the amount, so m_lastTyped and m_selectIndex keep the two in step without echoing changes.
 * The amount and the chosen voucher are published through depositAmountValue and
 * depositCouponModel. The views must exist before the streams are bound, and the streams are cut
 * before the views go.
 */
#include "account/deposit/BVDepositPanelView.h"

#include "account/deposit/BVDepositCouponViewController.h"
#include "account/deposit/BVDepositItemCell.h"
#include "account/deposit/BVDepositPanelButton.h"
#include "account/deposit/BVDepositPanelViewModel.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/collection/RightToLeftFlowLayout.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

const QString kCellIdentifier = QStringLiteral("cell");

// Design lengths of the card, scaled where they are used.
struct PanelStyle {
    double inset = 14;
    double fieldTop = 46;
    double fieldHeight = 40;
    double gridGap = 9;
    double tileHeight = 58;
    // Two tiles of 58 and one gap of 9 make 125, so a change to either length has to be carried
    // over here.
    double gridHeight = 125;  // two rows; more presets scroll inside the grid
    double tipHeight = 40;
    double couponHeight = 42;
    // Two insets of 14 and three gaps of 9 take 55 of the 87, which leaves 32 for the page's
    // margins. tileSize relies on this sum to fit four tiles in a row.
    double pageSides = 87;    // the page's margins, the grid's insets and three gaps
    double titleTop = 10;
    double gridTop = 10;      // under the custom amount field
    double amountTop = 12;    // the amount to pay, under the grid
    double rateTop = 6;
    double titleFont = Design::subtitleFont;
    double textFont = Design::bodyFont; // the field's, its unit's and the amount's
    double placeholderFont = Design::captionFont;
    double tipFont = Design::captionFont; // the low amount tip's
    double rateFont = 10;
    double fieldPadding = 12; // the field's text and its unit from the field's sides
    double unitGap = 10;      // between the text and the unit
};
constexpr PanelStyle kPanelStyle;

// Unscaled: the corner radii of the custom amount field and of the card.
constexpr double kPanelFieldRadius = 12;
constexpr double kPanelCardRadius = 14;

// Without a fixed colour the argument is an invalid QColor, and the label's colour is bound to the
// theme instead.
kit::Label* panelLabel(double size, kit::FontWeight weight, const QColor& fixed = QColor()) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    if (fixed.isValid()) label->setTextColor(fixed);
    else kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

} // namespace

// The rounded custom amount field with its "USD" unit; right to left in a language written so.
class DepositCustomAmountView : public kit::View {
public:
    DepositCustomAmountView() {
        setCornerRadius(kPanelFieldRadius);
        setClipsToBounds(true);
        kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPresetTile());
        const PanelStyle& s = kPanelStyle;
        unitLabel = panelLabel(s.textFont, kit::FontWeight::Medium);
        unitLabel->setText(QStringLiteral("USD"));
        // The unit keeps the full width of its text, and the field takes what is left.
        unitLabel->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
        textField = new kit::TextField;
        textField->setFont(appFont(scaledToWidth(s.textFont), kit::FontWeight::Medium));
        textField->setKeyboardType(isIPad() ? kit::KeyboardType::NumbersAndPunctuation : kit::KeyboardType::DecimalPad);
        textField->setClearButtonMode(kit::ViewMode::WhileEditing);
        textField->setPlaceholder(sys::localized(QStringLiteral("入金最低金额")));
        textField->setPlaceholderFont(appFont(scaledToWidth(s.placeholderFont)));
        // Text, placeholder and keyboard change together when the theme does. The function
        // captures the field itself, not this view, and is bound to that same field.
        kit::Theme::bind(textField, QStringLiteral("amountField"), [field = textField](int theme) {
            field->setTextColor(GlobalPicker::themeTextPrimary().at(theme));
            field->setPlaceholderColor(GlobalPicker::themeTextDepositPlaceholder().at(theme));
            field->setKeyboardAppearance(theme == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light);
        });
        const bool rtl = isInterfaceRightToLeft();
        // Direction and alignment are set together, so the typed text starts at the side where
        // reading starts.
        textField->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        textField->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
        addSubview(textField);
        addSubview(unitLabel);
        applyScaledLengths();
    }
    // The fonts and gaps at the screen's width.
    void applyScaledLengths() {
        const PanelStyle& s = kPanelStyle;
        unitLabel->setFont(appFont(scaledToWidth(s.textFont), kit::FontWeight::Medium));
        textField->setFont(appFont(scaledToWidth(s.textFont), kit::FontWeight::Medium));
        textField->setPlaceholderFont(appFont(scaledToWidth(s.placeholderFont)));
        unitLabel->remakeConstraints([](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kPanelStyle.fieldPadding));
            make.centerY().equalToSuperview();
        });
        // The field ends at the unit's leading edge, not at the view's, so long amounts stop short
        // of "USD".
        textField->remakeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kPanelStyle.fieldPadding));
            make.trailing().equalTo(unitLabel->anchors().leading()).offset(-scaledToWidth(kPanelStyle.unitGap));
            make.top().bottom().equalToSuperview();
        });
    }
    kit::Label* unitLabel = nullptr;
    kit::TextField* textField = nullptr;
};

BVDepositPanelView::BVDepositPanelView(QWidget* parent) : kit::View(parent), m_viewModel(std::make_shared<BVDepositPanelViewModel>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kPanelCardRadius);
    setClipsToBounds(true);
    // The views come first: the binding takes the text field and the voucher row's tap stream,
    // which setupUI creates.
    setupUI();
    bindViewModel();
}

BVDepositPanelView::~BVDepositPanelView() {
    // Subscriptions end first, so no output can touch the views during the teardown. The grid
    // holds plain pointers to this view as its source and delegate, and these are cleared while
    // the view is still whole.
    m_bag.dispose();
    m_grid->setDataSource(nullptr);
    m_grid->setCollectionDelegate(nullptr);
}

kit::TextField* BVDepositPanelView::textField() const { return m_customAmount->textField; }

QSizeF BVDepositPanelView::tileSize() {
    const PanelStyle& s = kPanelStyle;
    // A quarter of what remains after margins, insets and gaps, less one point so that rounding
    // cannot push the fourth tile to the next row. On a screen 375 wide at a scale of 1 this is
    // (375 - 87) / 4 - 1 = 71 wide and 58 high.
    return QSizeF((screenWidth() - scaledToWidth(s.pageSides)) * 0.25 - 1, scaledToWidth(s.tileHeight));
}

void BVDepositPanelView::setupUI() {
    const PanelStyle& s = kPanelStyle;
    m_title = panelLabel(s.titleFont, kit::FontWeight::Medium);
    m_title->setText(sys::localized(QStringLiteral("入金金额")));
    m_customAmount = new DepositCustomAmountView;
    auto layout = std::make_unique<RightToLeftFlowLayout>();
    layout->setMinimumLineSpacing(scaledToWidth(s.gridGap));
    layout->setMinimumInteritemSpacing(scaledToWidth(s.gridGap));
    layout->setSectionInset({0, scaledToWidth(s.inset), 0, scaledToWidth(s.inset)});
    m_grid = new kit::CollectionView(std::move(layout));
    m_grid->registerCell<BVDepositItemCell>(kCellIdentifier);
    // This view answers for the grid's items and sizes; the destructor has to undo both links.
    m_grid->setDataSource(this);
    m_grid->setCollectionDelegate(this);
    m_grid->setBounces(false);
    m_grid->setShowsVerticalScrollIndicator(false);
    kit::themeBackgroundColor(m_grid, GlobalPicker::themeBackgroundElevated());
    m_amountTitle = panelLabel(s.textFont, kit::FontWeight::Medium);
    m_amountTitle->setText(sys::localized(QStringLiteral("支付金额")) + QStringLiteral(":"));
    m_amountValue = panelLabel(s.textFont, kit::FontWeight::Medium, GlobalPicker::depositCreditedRed());
    m_lowTips = panelLabel(s.tipFont, kit::FontWeight::Medium, GlobalPicker::depositCreditedRed());
    kit::themeBackgroundColor(m_lowTips, GlobalPicker::themeBackgroundElevated());
    m_lowTips->setText(sys::localized(QStringLiteral("单笔入金金额最低$10")));
    // Hidden until the view model's below output says otherwise.
    m_lowTips->setHidden(true);
    m_rate = panelLabel(s.rateFont, kit::FontWeight::Regular);
    kit::themeTextColor(m_rate, GlobalPicker::themeTextFaded());
    m_coupon = new BVDepositPanelButton;
    m_line = new kit::View;
    kit::themeBackgroundColor(m_line, GlobalPicker::themeRowSeparator());
    // Later views lie above earlier ones: the tip's band covers the payment line, not the rate.
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_customAmount, m_grid, m_amountTitle, m_amountValue, m_lowTips, m_rate, m_coupon, m_line})
        addSubview(v);
    // Runs last, as it sets constraints between views that must already exist and share this
    // parent.
    applyScaledLengths();
}

// The card's fonts and lengths at the screen's width; again when the width changes.
void BVDepositPanelView::applyScaledLengths() {
    const PanelStyle& s = kPanelStyle;
    m_scaledWidth = screenWidth();
    m_title->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_amountTitle->setFont(appFont(scaledToWidth(s.textFont), kit::FontWeight::Medium));
    m_amountValue->setFont(appFont(scaledToWidth(s.textFont), kit::FontWeight::Medium));
    m_lowTips->setFont(appFont(scaledToWidth(s.tipFont), kit::FontWeight::Medium));
    m_rate->setFont(appFont(scaledToWidth(s.rateFont), kit::FontWeight::Regular));
    // The spacing is renewed only for a flow layout; with another kind of layout the cast gives
    // null and this step is left out.
    if (auto* layout = dynamic_cast<kit::CollectionViewFlowLayout*>(m_grid->collectionViewLayout())) {
        layout->setMinimumLineSpacing(scaledToWidth(s.gridGap));
        layout->setMinimumInteritemSpacing(scaledToWidth(s.gridGap));
        layout->setSectionInset({0, scaledToWidth(s.inset), 0, scaledToWidth(s.inset)});
    }
    m_customAmount->applyScaledLengths();
    const double inset = scaledToWidth(s.inset);
    m_title->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.top().equalToSuperview().offset(scaledToWidth(s.titleTop));
    });
    m_customAmount->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
        make.top().equalToSuperview().offset(scaledToWidth(s.fieldTop));
        make.height().equalTo(scaledToWidth(s.fieldHeight));
    });
    m_grid->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_customAmount->anchors().bottom()).offset(scaledToWidth(s.gridTop));
        make.height().equalTo(scaledToWidth(s.gridHeight));
    });
    m_amountTitle->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.top().equalTo(m_grid->anchors().bottom()).offset(scaledToWidth(s.amountTop));
    });
    // No gap is needed after the title's colon; the value follows it directly and shares its
    // centre line.
    m_amountValue->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_amountTitle->anchors().trailing());
        make.centerY().equalTo(m_amountTitle);
    });
    // The band starts right at the grid's bottom, 12 above the payment line before scaling, and
    // with its own background hides that line while it is shown.
    m_lowTips->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
        make.top().equalTo(m_grid->anchors().bottom());
        make.height().equalTo(scaledToWidth(s.tipHeight));
    });
    m_rate->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_amountTitle->anchors().leading());
        make.top().equalTo(m_amountTitle->anchors().bottom()).offset(scaledToWidth(s.rateTop));
    });
    // The page gives the card its height; the voucher row is its foot, never over the rate line.
    m_coupon->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().greaterThanOrEqualTo(m_rate->anchors().bottom());
        make.height().equalTo(scaledToWidth(s.couponHeight));
    });
    // The separator hangs on the voucher row's top, so it moves with the foot of the card and not
    // with the text above.
    m_line->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
        make.bottom().equalTo(m_coupon->anchors().top());
        make.height().equalTo(hairlineWidth());
    });
}

void BVDepositPanelView::bindViewModel() {
    // The callbacks below hold the view weakly and do nothing once it is gone.
    QPointer<BVDepositPanelView> weak(this);
    kit::TextField* field = textField();
    // The amount rule first; only a changed text is written back, so that composed text survives.
    field->addAction(kit::ControlEvent::EditingChanged, [weak, field] {
        if (!weak) return;
        const QString typed = field->text();
        const QString kept = sanitizedAmountText(typed);
        if (kept != typed) field->setText(kept);
        // An edit that the rule takes back changes nothing for the view model. If "12a" is cut to
        // "12" and "12" was the last text sent, nothing is sent again.
        if (kept == weak->m_lastTyped) return;
        weak->m_lastTyped = kept;
        weak->m_typed.onNext(kept);
    });
    // The inputs are matched by position, so their order here must stay that of the view model's
    // input type.
    const auto out = m_viewModel->transform({m_typed.asObservable(), m_pubModel.asObservable(), m_wayModel.asObservable(),
                                             m_itemSelect.asObservable(), m_coupon->tap(), m_couponValue.asObservable(),
                                             m_couponSelectModel.asObservable()});
    m_bag.insert(out.selectIndex.drive([weak](int index) {
        if (weak) weak->reloadGrid(index);
    }));
    m_bag.insert(out.selectMoney.drive([weak, field](const QString& money) {
        // An empty amount is no reason to clear the field, and rewriting equal text could disturb
        // the cursor.
        if (!weak || money.isEmpty() || money == field->text()) return;
        // Recorded before the text is set: should setting it raise an editing event, the handler
        // above finds the amount already known and does not send it back as typing.
        weak->m_lastTyped = money;
        field->setText(money);
    }));
    m_bag.insert(out.realMoney.drive([weak](const QString& money) {
        if (weak) weak->m_amountValue->setText(money);
    }));
    // The value says whether to hide the tip: true hides it, false shows it.
    m_bag.insert(out.below.drive([weak](bool hide) {
        if (weak) weak->m_lowTips->setHidden(hide);
    }));
    // The pair carries the vouchers on offer and then the one already chosen, if there is one.
    m_bag.insert(out.pushCoupon.drive([weak](const BVDepositPanelViewModel::VoucherChoice& choice) {
        if (weak) weak->presentCouponChooser(choice.first, choice.second);
    }));
    m_bag.insert(out.couponMoney.drive([weak](const QString& money) {
        if (weak) weak->m_coupon->updateCouponMoney(money);
    }));
    m_bag.insert(out.couponCount.drive([weak](int count) {
        if (weak) weak->m_coupon->updateCouponCount(count);
    }));
    m_bag.insert(out.coupenEnable.drive([weak](bool met) {
        if (weak) weak->m_coupon->updateCouponEnabled(met);
    }));
    m_bag.insert(out.depositAmount.drive([weak](const QString& amount) {
        // Accepts only a different amount, so observers are not told of the same one again.
        if (weak && amount != weak->depositAmountValue.value()) weak->depositAmountValue.accept(amount);
    }));
}

void BVDepositPanelView::updateDepositModel(const BVDepositModel& model) {
    // The view model may answer at once with a new index and so reload the grid while m_list is
    // still the old one. The reload at the end therefore has to stay after the list is replaced.
    m_pubModel.onNext(model);
    m_list = model.list;
    m_grid->reloadData();
}

void BVDepositPanelView::updateCoupons(const QList<BVDepositCouponsItemModel>& coupons) {
    m_couponValue.onNext(coupons);
    // A chosen voucher that the new list no longer offers (spent by a deposit) is chosen no more.
    const std::optional<BVDepositCouponsItemModel> chosen = depositCouponModel.value();
    // Vouchers are matched by id alone. With id 7 chosen, a list of 3 and 7 keeps the choice and a
    // list of 3 drops it; an empty list drops whatever was chosen.
    if (!chosen || std::any_of(coupons.begin(), coupons.end(), [&chosen](const BVDepositCouponsItemModel& v) { return v.id == chosen->id; }))
        return;
    // The view model's input and the published value are cleared as a pair, just as the chooser's
    // callback sets them as a pair. Clearing one alone would leave the row and the page with
    // different vouchers.
    m_couponSelectModel.onNext(std::nullopt);
    depositCouponModel.accept(std::nullopt);
}

void BVDepositPanelView::updateWayModel(const BVDepositWayModel& way) {
    // The currency follows the rate without a space: a rate shown as 7.2 in CNY ends the line with
    // 1USD = 7.2CNY.
    m_rate->setText(sys::localized(QStringLiteral("汇率")) + QStringLiteral(": 1USD = ") + localizedDecimalText(way.moneyRate) + way.currency);
    m_wayModel.onNext(way);
}

void BVDepositPanelView::reloadGrid(int selectIndex) {
    // Set before the reload, since cellForItem compares each item with it. An index outside the
    // list leaves the tiles unmarked.
    m_selectIndex = selectIndex;
    m_grid->reloadData();
}

int BVDepositPanelView::numberOfItems(kit::CollectionView*, int) { return int(m_list.size()); }

kit::CollectionViewCell* BVDepositPanelView::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    // The cast relies on kCellIdentifier being registered for BVDepositItemCell alone in setupUI.
    auto* cell = static_cast<BVDepositItemCell*>(view->dequeueReusableCell(kCellIdentifier, path));
    // An item outside the list gives a default entry instead of a failed access.
    const QString money = m_list.value(path.item()).money;
    const bool readable = parsedDouble(money).has_value();
    // An amount that cannot be read as a number leaves just the "$" on the tile.
    cell->titleLabel()->setText(QStringLiteral("$") + (readable ? formattedDecimal(money, 0, true) : QString()));
    cell->setCheck(path.item() == m_selectIndex);
    return cell;
}

// The tapped tile is marked at once; the view model's index for the new amount follows and stays.
void BVDepositPanelView::didSelectItem(kit::CollectionView* view, kit::IndexPath path) {
    // The grid's own selection is dropped at once, because the mark is drawn from m_selectIndex
    // and the same tile must be open to another tap.
    view->deselectItem(path, false);
    if (path.item() < 0 || path.item() >= m_list.size()) return;
    reloadGrid(path.item());
    m_itemSelect.onNext(m_list.at(path.item()));
}

std::optional<QSizeF> BVDepositPanelView::sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) { return tileSize(); }

// Four tiles share a row's width evenly, so that every row, the last one too, ends at the same
// place (the tile width leaves a point or so over).
std::optional<double> BVDepositPanelView::minimumInteritemSpacing(kit::CollectionView* view, kit::CollectionViewLayout*, int) {
    const PanelStyle& s = kPanelStyle;
    // With a grid 343 wide at a scale of 1 and tiles of 71, this is 343 - 28 - 284 = 31.
    const double spare = view->bounds().width() - 2 * scaledToWidth(s.inset) - 4 * tileSize().width();
    // The share is rounded down to hundredths: 31 / 3 becomes 10.33, and three such gaps take
    // 30.99, so the row still fits. Rounding up could push the fourth tile to the next line.
    // Before the grid has a width the spare is negative, and the design gap is used.
    return std::max(scaledToWidth(s.gridGap), std::floor(spare / 3 * 100) / 100);
}

// The tiles follow the screen's width (a rotation, a tablet window).
void BVDepositPanelView::layoutSubviews() {
    // Done before the base class lays out, so this pass already uses the new lengths.
    if (m_scaledWidth != screenWidth()) applyScaledLengths();
    kit::View::layoutSubviews();
    // The gaps are worked out from the grid's width, which the pass above may have changed, so the
    // layout has to ask for sizes and gaps again.
    m_grid->collectionViewLayout()->invalidateLayout();
}

void BVDepositPanelView::presentCouponChooser(const QList<BVDepositCouponsItemModel>& vouchers, const std::optional<BVDepositCouponsItemModel>& chosen) {
    kit::ViewController* owner = owningViewController(this);
    // A view that stands in no view controller has nothing to present from, so the tap is dropped.
    if (!owner) return;
    textField()->resignFirstResponder();  // the keyboard would stand over the sheet
    auto* sheet = new BVDepositCouponViewController;
    // The list and the choice are handed over before the sheet is presented, since its height
    // depends on the number of vouchers.
    sheet->list = vouchers;
    sheet->selectedModel = chosen;
    QPointer<BVDepositPanelView> weak(this);
    // The sheet may outlast this view, so the callback checks before it touches anything. An empty
    // optional passes through as well and clears the choice.
    sheet->selectOnModel = [weak](const std::optional<BVDepositCouponsItemModel>& voucher) {
        if (!weak) return;
        // The view model hears first, so the row's outputs can already follow the new voucher when
        // observers of the published value are told.
        weak->m_couponSelectModel.onNext(voucher);
        weak->depositCouponModel.accept(voucher);
    };
    presentPanModal(owner, sheet);
}

#include "moc_BVDepositPanelView.cpp"
