/*
 * Builds the sheet shared by the close confirmations and shows on it what a subclass's view model
 * streams out. viewDidLoad() lays out the views and then calls bindViewModel(), where the subclass
 * makes its streams and passes them to bindSheet(). The quick-close switch runs a second path:
 * turning it on goes through a separate confirmation, which then opens a note and makes the sheet
 * taller. The choice waits in m_switchValue and is saved here only by finishClose(), after a close
 * went through.
 */
#include "positions/closing/BVCloseSheetViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "base/button/BVSheetButton.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "positions/closing/BVCloseAllOpenAlertViewController.h"
#include "positions/closing/BVCloseGuideViewController.h"
#include "positions/closing/BVClosePositionAlertViewModel.h"
#include "positions/list/BVPSPositionTexts.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths, scaled to the screen width where they are used.
struct CloseSheetStyle {
    double side = Design::sideInset; // the rows and the button from the sheet's sides
    double titleTop = 16;
    double titleFont = Design::subtitleFont;
    double closeTop = 14;
    double closeSide = 24;
    double productTop = 60;
    double productFont = Design::bodyFont;
    double badgeGap = 4;       // a badge after its text
    double badgeHeight = 15;
    double profitFont = 13;
    double smallFont = Design::captionFont; // the lots, the hint under the switch and the note
    double lotsGap = 6;        // the lots under the product
    double lineGap = 10;       // the divider under the lots
    double tipGap = 16;        // the quick-close row under the divider
    double tipFont = Design::bodyFont;
    double infoSide = 12;
    double noteGap = 8;        // the hint and the note's box under the row above each
    double notePadding = 12;
    // The note's padding takes 2 * 12 = 24 of this, which leaves 32 for the box's distance from
    // the two sides of the sheet. It has to follow a change of either, or the measured text wraps
    // differently from the shown one.
    double noteWidthLess = 56; // the note's text narrower than the screen by
    // Two paddings of 12 and two gaps of 8 make 40, which leaves 22 for the line of the hint under
    // the switch and some room.
    double noteExtra = 62;     // the open note's height beyond its text
    double buttonBottom = 8;   // above the safe area
    double buttonHeight = 45;
    double buttonFont = Design::bodyFont;
    // The height with the note closed. The long form adds to it, so both forms share the same
    // upper part.
    double shortHeight = 220;
};
constexpr CloseSheetStyle kCloseSheet;
// Not scaled.
constexpr double kCloseSheetCorner = 12;  // the close and confirm buttons
constexpr double kCloseNoteCorner = 6;
constexpr double kCloseSheetLine = 0.6;
constexpr double kCloseInfoHitOutset = 8;  // the info button's touch area beyond its picture

} // namespace

// The note's text is fetched here and not in viewDidLoad(), so that openHeight() can measure it
// before any label exists.
BVCloseSheetViewController::BVCloseSheetViewController(const QString& title, bool showsLeverage, QObject* parent)
    : kit::ViewController(parent), m_title(title), m_showsLeverage(showsLeverage),
      m_bottomStr(sys::localized(QStringLiteral("快捷平仓警示语"))) {}

BVCloseSheetViewController::~BVCloseSheetViewController() = default;

// The extra height the open note needs. A text that measures 60 gives 60 + 62 = 122 on a screen
// where lengths are not scaled.
double BVCloseSheetViewController::openHeight() const {
    return wrappedTextHeight(m_bottomStr, appFont(scaledToWidth(kCloseSheet.smallFont)), screenWidth() - scaledToWidth(kCloseSheet.noteWidthLess)) +
           scaledToWidth(kCloseSheet.noteExtra);
}

BVPanModalFormHeight BVCloseSheetViewController::shortForm() const { return BVPanModalFormHeight::content(scaledToWidth(kCloseSheet.shortHeight)); }

// With the note closed this equals the short form, so there is no taller state to move to. Open,
// with the 122 above, it is 220 + 122 = 342.
BVPanModalFormHeight BVCloseSheetViewController::longForm() const {
    return BVPanModalFormHeight::content(scaledToWidth(kCloseSheet.shortHeight) + (m_isOpen ? openHeight() : 0));
}

void BVCloseSheetViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    const QColor blue = GlobalPicker::themeBlueColor();
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();

    m_titleLabel = new kit::Label(m_title);
    m_titleLabel->setFont(appFont(scaledToWidth(kCloseSheet.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, primary);
    m_closeButton = makeSheetCloseButton();
    m_closeButton->setCornerRadius(kCloseSheetCorner);
    m_closeButton->setClipsToBounds(true);
    m_productTitleLabel = new kit::Label;
    m_productTitleLabel->setFont(appFont(scaledToWidth(kCloseSheet.productFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_productTitleLabel, primary);
    m_stateView = new BVPositionTypeStateView;
    m_profitLossLabel = new kit::Label;
    m_profitLossLabel->setFont(appFont(scaledToWidth(kCloseSheet.profitFont), kit::FontWeight::Semibold));
    // A starting colour only: the label has no text yet, and setRiseFall() sets text and colour
    // together with the first profit.
    m_profitLossLabel->setTextColor(GlobalPicker::profitGreen());
    m_numberLabel = new kit::Label;
    m_numberLabel->setFont(appFont(scaledToWidth(kCloseSheet.smallFont)));
    kit::themeTextColor(m_numberLabel, primary);
    // Stays null on a sheet without leverage, so each later use of m_leverView checks it first.
    if (m_showsLeverage) m_leverView = new BVPositionLeverView;
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themePositionsDivider());
    m_tipLabel = new kit::Label(sys::localized(QStringLiteral("快捷平仓")));
    m_tipLabel->setFont(appFont(scaledToWidth(kCloseSheet.tipFont)));
    kit::themeTextColor(m_tipLabel, primary);
    m_infoButton = new kit::Button;
    m_infoButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_infoButton->setTintColor(GlobalPicker::inactiveGrey());
    // Negative insets enlarge the touch area: a picture 12 wide can be hit over 12 + 2 * 8 = 28.
    // The outset is not scaled, while the picture is.
    m_infoButton->setHitAreaInsets(kit::Insets::all(-kCloseInfoHitOutset));
    m_stateSwitch = new kit::Switch;
    m_stateSwitch->setOnTintColor(blue);
    // Drawn at 0.8 of its own size, which it keeps: a smaller frame would cut the drawing.
    m_stateSwitch->setScale(0.8);
    m_sureTipLabel = new kit::Label(sys::localized(QStringLiteral("点击【确认平仓】后生效")));
    m_sureTipLabel->setFont(appFont(scaledToWidth(kCloseSheet.smallFont)));
    m_sureTipLabel->setTextColor(blue);
    // The hint and the note start hidden and are shown and hidden together by setOpen().
    m_sureTipLabel->setHidden(true);
    m_bottomView = new kit::View;
    m_bottomView->setCornerRadius(kCloseNoteCorner);
    m_bottomView->setClipsToBounds(true);
    kit::themeBackgroundColor(m_bottomView, GlobalPicker::themeBackgroundInset());
    m_bottomView->setHidden(true);
    m_bottomLabel = new kit::Label(m_bottomStr);
    m_bottomLabel->setFont(appFont(scaledToWidth(kCloseSheet.smallFont)));
    m_bottomLabel->setTextColor(GlobalPicker::noteGrey());
    // Zero lets the note wrap freely; openHeight() measures the same text with the same font to
    // make room for it.
    m_bottomLabel->setNumberOfLines(0);
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确认平仓")));
    m_sureButton->setBackgroundColor(blue);
    m_sureButton->setCornerRadius(kCloseSheetCorner);
    m_sureButton->setClipsToBounds(true);
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->titleLabel()->setFont(appFont(scaledToWidth(kCloseSheet.buttonFont), kit::FontWeight::Medium));

    kit::View* root = view();
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_closeButton, m_productTitleLabel, m_stateView,
                                                          m_profitLossLabel, m_numberLabel, m_lineView, m_tipLabel,
                                                          m_infoButton, m_stateSwitch, m_sureTipLabel, m_bottomView, m_sureButton})
        root->addSubview(v);
    // Added apart from the list above, which holds only views that exist on every sheet.
    if (m_leverView) root->addSubview(m_leverView);
    m_bottomView->addSubview(m_bottomLabel);

    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kCloseSheet.titleTop));
        make.centerX().equalToSuperview();
    });
    m_closeButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCloseSheet.side));
        make.top().equalToSuperview().offset(scaledToWidth(kCloseSheet.closeTop));
        make.width().equalTo(scaledToWidth(kCloseSheet.closeSide));
        make.height().equalTo(scaledToWidth(kCloseSheet.closeSide));
    });
    // The product row has a fixed distance from the top and not from the title. The rows below
    // hang on it one after the other, down to the note.
    m_productTitleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCloseSheet.side));
        make.top().equalToSuperview().offset(scaledToWidth(kCloseSheet.productTop));
    });
    // Tied to the end of the product name, so the badge moves along when a name of another length
    // arrives.
    m_stateView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_productTitleLabel->anchors().trailing()).offset(scaledToWidth(kCloseSheet.badgeGap));
        make.centerY().equalTo(m_productTitleLabel->anchors().centerY());
        make.height().equalTo(scaledToWidth(kCloseSheet.badgeHeight));
    });
    m_profitLossLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCloseSheet.side));
        make.centerY().equalTo(m_productTitleLabel->anchors().centerY());
    });
    m_numberLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCloseSheet.side));
        make.top().equalTo(m_productTitleLabel->anchors().bottom()).offset(scaledToWidth(kCloseSheet.lotsGap));
    });
    // The badge follows the lots text in the same way, and its constraints are made only when the
    // view was.
    if (m_leverView)
        m_leverView->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalTo(m_numberLabel->anchors().trailing()).offset(scaledToWidth(kCloseSheet.badgeGap));
            make.centerY().equalTo(m_numberLabel->anchors().centerY());
            make.height().equalTo(scaledToWidth(kCloseSheet.badgeHeight));
        });
    m_lineView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCloseSheet.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCloseSheet.side));
        make.top().equalTo(m_numberLabel->anchors().bottom()).offset(scaledToWidth(kCloseSheet.lineGap));
        make.height().equalTo(kCloseSheetLine);
    });
    m_tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCloseSheet.side));
        make.top().equalTo(m_lineView->anchors().bottom()).offset(scaledToWidth(kCloseSheet.tipGap));
    });
    m_infoButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_tipLabel->anchors().trailing()).offset(scaledToWidth(kCloseSheet.badgeGap));
        make.centerY().equalTo(m_tipLabel->anchors().centerY());
        make.width().equalTo(scaledToWidth(kCloseSheet.infoSide));
        make.height().equalTo(scaledToWidth(kCloseSheet.infoSide));
    });
    // Only the position is set. A width or height here would change the frame that the scaled
    // drawing relies on.
    m_stateSwitch->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCloseSheet.side));
        make.centerY().equalTo(m_tipLabel->anchors().centerY());
    });
    // The hint keeps its place while hidden, so the note anchored under it does not jump when the
    // two are shown.
    m_sureTipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCloseSheet.side));
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(scaledToWidth(kCloseSheet.noteGap));
    });
    // No height is given: the box takes it from the label inside plus its padding, so a text 60
    // high makes a box of 60 + 2 * 12 = 84.
    m_bottomView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCloseSheet.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCloseSheet.side));
        make.top().equalTo(m_sureTipLabel->anchors().bottom()).offset(scaledToWidth(kCloseSheet.noteGap));
    });
    m_bottomLabel->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview().inset(scaledToWidth(kCloseSheet.notePadding)); });
    // Pinned to the bottom, unlike the rows above. When the sheet grows, the button moves down
    // with its lower edge and the space in between becomes free for the note.
    m_sureButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCloseSheet.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCloseSheet.side));
        // The safe area is a real screen length and is added unscaled; only the gap is scaled. An
        // inset of 34 with a gap of 8 puts the button 42 above the edge.
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(kCloseSheet.buttonBottom)));
        make.height().equalTo(scaledToWidth(kCloseSheet.buttonHeight));
    });

    // The handlers hold the sheet weakly and do nothing once it is gone.
    QPointer<BVCloseSheetViewController> weak(this);
    m_closeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
    m_infoButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) presentPanModal(weak, BVCloseGuideViewController::make());
    });
    m_stateSwitch->addAction(kit::ControlEvent::ValueChanged, [weak] {
        if (weak) weak->stateSwitchChanged(weak->m_stateSwitch->isOn());
    });
    // Has to come last. The subclass takes the confirm button's taps, and the bound streams replay
    // their latest values on subscription, which writes to the labels at once; before this point
    // those pointers would still be null.
    bindViewModel();
}

// Runs when the user moves the switch. Turning off takes effect at once, while turning on is only
// a request: the switch goes back to off and the enable sheet decides. If that sheet closes
// without calling its completion, the switch stays off and the note stays closed.
void BVCloseSheetViewController::stateSwitchChanged(bool on) {
    if (!on) {
        m_switchValue = false;
        setOpen(false);
        return;
    }
    // On only once the enable sheet confirms.
    m_stateSwitch->setOn(false, false);
    // Cleared as well, so that a close finishing while the enable sheet is up does not save an
    // unconfirmed choice.
    m_switchValue = false;
    auto* confirm = new BVCloseAllOpenAlertViewController;
    QPointer<BVCloseSheetViewController> weak(this);
    // Weak, as the enable sheet owns this callback and this sheet may be gone when it is called.
    confirm->completion = [weak] {
        if (weak) weak->confirmQuickClose();
    };
    presentPanModal(this, confirm);
}

// Sets the value, the switch and the note together, so that what is shown agrees with what
// finishClose() will save. Nothing is stored yet: confirming here and then leaving through the
// close button writes no setting from this sheet.
void BVCloseSheetViewController::confirmQuickClose() {
    m_switchValue = true;
    m_stateSwitch->setOn(true, false);
    setOpen(true);
}

void BVCloseSheetViewController::setOpen(bool open) {
    // Set before the layout is refreshed, because longForm() reads it to work out the new height.
    m_isOpen = open;
    m_sureTipLabel->setHidden(!open);
    m_bottomView->setHidden(!open);
    // Without a pan modal presentation there is no height to change, and only the two views are
    // shown or hidden.
    if (auto* presentation = panModalPresentationController(this)) {
        // The heights are refreshed before the move, so that the move to the long form goes to the
        // new height and not to the earlier one, which equalled the short form.
        presentation->refreshLayout();
        presentation->moveToState(open ? BVPanModalState::longForm : BVPanModalState::shortForm, true);
    }
}

// Connects the view model's streams to the setters below. The subclass calls it from
// bindViewModel(), when the labels exist. The subscriptions go into m_bag and end with it, and
// each holds the sheet weakly in case a value arrives late.
void BVCloseSheetViewController::bindSheet(const BVCloseSheetEngine::Output& sheet, const rx::Observable<bool>& loading) {
    QPointer<BVCloseSheetViewController> weak(this);
    sheet.name.subscribe([weak](const QString& v) {
        if (weak) weak->setName(v);
    }).disposed(m_bag);
    sheet.side.subscribe([weak](const QString& v) {
        if (weak) weak->setDirection(v);
    }).disposed(m_bag);
    sheet.tradeNum.subscribe([weak](const QString& v) {
        if (weak) weak->setTradeNum(v);
    }).disposed(m_bag);
    sheet.leverage.subscribe([weak](const QString& v) {
        if (weak) weak->setLeverage(v);
    }).disposed(m_bag);
    sheet.riseFall.subscribe([weak](const BVCloseRiseFall& v) {
        if (weak) weak->setRiseFall(v);
    }).disposed(m_bag);
    sheet.closeUpdateSuccess.subscribe([weak](const rx::Unit&) {
        if (weak) weak->finishClose();
    }).disposed(m_bag);
    // The loading indicator is tied to the same bag, so it is no longer driven by this sheet once
    // the bag is gone.
    BVProgressHUD::loadingBinder(loading).disposed(m_bag);
}

void BVCloseSheetViewController::setName(const QString& name) { m_productTitleLabel->setText(name); }
void BVCloseSheetViewController::setDirection(const QString& orderType) { m_stateView->setOrderType(orderType); }
void BVCloseSheetViewController::setTradeNum(const QString& text) { m_numberLabel->setText(text); }
// The stream gives a leverage on either kind of sheet; one without the badge ignores it.
void BVCloseSheetViewController::setLeverage(const QString& multi) {
    if (m_leverView) m_leverView->setLeverage(multi);
}

// Text and colour come from one value, so they cannot disagree. The colour follows the tone and
// not the sign: a profit of 12.5 on an instrument that does not trade is still shown, but in the
// closed tone.
void BVCloseSheetViewController::setRiseFall(const BVCloseRiseFall& value) {
    m_profitLossLabel->setText(positionProfitText(value.amount));
    m_profitLossLabel->setTextColor(profitToneColor(value.tone));
}

void BVCloseSheetViewController::finishClose() {
    // A second success while the sheet is going away is ignored; otherwise the setting would be
    // saved and the sheet dismissed twice.
    if (m_finished) return;
    m_finished = true;
    // Saved before the dismissal, so `complete` already finds the new setting. It is written in
    // both cases: closing with the switch off stores false over an earlier true.
    BVUserDefaults::set(m_switchValue, BVUserDefaultsKey::quickClose);
    // Copied because the sheet may be gone when the dismissal calls back; an empty callback is
    // skipped.
    const auto done = complete;
    dismissPanModal(this, true, [done] {
        if (done) done();
    });
}

#include "moc_BVCloseSheetViewController.cpp"
