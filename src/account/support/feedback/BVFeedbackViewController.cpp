/*
 * Builds the feedback form, feeds its text, pictures and submit taps to the view model as streams,
 * and shows what comes back. The view model's outputs enable the submit button, switch the hint,
 * and clear the form after a successful submit. The views are created in setupUI(), which has to
 * run before bindViewModel() and before the layout pass, as both use them unchecked. Layout stacks
 * title, tip, text card and picture area downward from the navigation bar and pins the submit
 * button to the bottom.
 */
#include "account/support/feedback/BVFeedbackViewController.h"

#include "account/support/feedback/BVFeedbackSelectView.h"
#include "account/support/BVSupportLayout.h"
#include "account/support/feedback/BVFeedbackViewModel.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextView.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// The form's lengths, in design points.
struct FeedbackFormStyle {
    double side = 20;
    double titleTop = 4;
    double gap = 10;
    double cardHeight = 122;
    double pictureGap = 12;
    double buttonSide = 16;
    double buttonHeight = 42;
    double buttonBottom = 6;
    double historyTrailing = 16;
    double titleFont = 20;
    double subtitleFont = 14;
    double textFont = 12;          // the text's and its hint's
    double buttonFont = 16;
    double historyFont = 12;
    // Half of buttonHeight, which gives the button fully round ends; the two should change
    // together.
    double buttonRadius = 21;
    // The text within its card: from the card's leading side and top, and its width and height short
    // of the card's (both sides together).
    double editLeading = 14;
    double editTop = 6;
    // Of these 24 points 14 are the leading inset, which leaves 10 on the other side.
    double editHorizontal = 24;
    double editVertical = 12;
    // The hint over the empty text, likewise.
    double hintLeading = 16.5;
    double hintTop = 12;
    // 26.5 less the 16.5 in front leaves 10, so the hint ends at the same edge as the text.
    double hintHorizontal = 26.5;
    double pickerExtra = 48;       // the photo picker's height besides its item
    double barCentreFromBottom = 22;  // the history button's centre up from the bar's bottom, before the title is placed
} constexpr kForm;

// Unscaled: the text card's corner radius.
constexpr double kFeedbackCardRadius = 12;

kit::Label* formLabel(const kit::ColorPicker& colour) {
    auto* label = new kit::Label;
    kit::themeTextColor(label, colour);
    // 0 lifts the line limit, matching the wrapped heights that the layout measures for these
    // labels.
    label->setNumberOfLines(0);
    return label;
}

} // namespace

BVFeedbackViewController::BVFeedbackViewController(QObject* parent) : BVBaseViewController<BVFeedbackViewModel>(parent) {}

BVFeedbackViewController::~BVFeedbackViewController() = default;

void BVFeedbackViewController::viewDidLoad() {
    BVBaseViewController<BVFeedbackViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    setupUI();
    bindViewModel();
}

void BVFeedbackViewController::setupUI() {
    m_titleLabel = formLabel(GlobalPicker::themeTextPrimary());
    m_titleLabel->setText(sys::localized(QStringLiteral("有奖反馈")));
    // Both entries are the same colour, so the tip looks alike in either theme.
    m_subTitleLabel = formLabel({GlobalPicker::highlightOrange(), GlobalPicker::highlightOrange()});
    m_subTitleLabel->setText(sys::localized(QStringLiteral("有奖反馈提示语")));
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(kFeedbackCardRadius);
    m_bgView->setClipsToBounds(true);
    m_editView = new kit::TextView;
    // The callback gets the theme's index and picks the matching colour, so the typed text follows
    // a theme switch.
    kit::Theme::bind(m_editView, QStringLiteral("textColor"), [edit = m_editView](int index) {
        edit->setTextColor(GlobalPicker::themeTextPrimary().at(index));
    });
    kit::themeBackgroundColor(m_editView, GlobalPicker::themeBackgroundElevated());
    m_hintLabel = formLabel(GlobalPicker::themeSupportHint());
    m_hintLabel->setText(sys::localized(QStringLiteral("意见反馈输入提示语")));
    // The hint lies over the text view, so it must let touches through for a tap there to start
    // editing.
    m_hintLabel->setUserInteractionEnabled(false);
    m_bgView->addSubview(m_editView);
    m_bgView->addSubview(m_hintLabel);
    m_showView = new BVFeedbackSelectView;
    m_submitButton = new kit::Button;
    m_submitButton->setTitle(sys::localized(QStringLiteral("提交")));
    m_submitButton->setTitleColor(GlobalPicker::textOnAccent());
    m_submitButton->setTitleColor(GlobalPicker::textOnAccentDisabled(), kit::StateDisabled);
    m_submitButton->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_submitButton->setBackgroundColor(GlobalPicker::accentDisabled(), kit::StateDisabled);
    m_submitButton->setClipsToBounds(true);
    // Disabled until the view model's first buttonEnable value says otherwise.
    m_submitButton->setEnabled(false);
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_subTitleLabel, m_bgView, m_showView, m_submitButton}) view()->addSubview(v);

    m_historyButton = new kit::Button;
    m_historyButton->setTitle(sys::localized(QStringLiteral("历史建议")));
    m_historyButton->setTitleColor(GlobalPicker::themeBlueColor());
    xNavBar()->addSubview(m_historyButton);
    // The handler holds the screen weakly, so a tap that arrives after it has gone does nothing.
    QPointer<BVFeedbackViewController> self(this);
    m_historyButton->addAction(kit::ControlEvent::TouchUpInside, [self] {
        if (self) appNavigator().open(QStringLiteral("bv://account/feedback/history"), self->navigationController());
    });
}

void BVFeedbackViewController::bindViewModel() {
    rx::DisposeBag& bag = objectDisposeBag(this);
    // A copy of the relay shares its state with m_content, so the subscription can feed it without
    // capturing the controller.
    const auto content = m_content;
    bag.insert(m_editView->textValues().subscribe([content](const QString& text) { content.accept(text); }));
    // The subject is a local, but the button's handler and the view model's input hold copies of
    // the same one, so taps keep flowing after this method returns.
    rx::PublishSubject<rx::Unit> taps;
    m_submitButton->addAction(kit::ControlEvent::TouchUpInside, [taps] { taps.onNext(rx::Unit{}); });
    BVFeedbackViewModel& vm = viewModel();
    const auto output = vm.transform({m_content.asObservable(), m_showView->selectedPhotos.asObservable(), taps.asObservable()});
    QPointer<BVFeedbackViewController> self(this);
    bag.insert(output.buttonEnable.subscribe([self](bool enabled) {
        if (!self) return;
        self->m_submitButton->setEnabled(enabled);
        // One flag drives both views: the hint is visible exactly while the submit button is
        // disabled.
        self->m_hintLabel->setHidden(enabled);
    }));
    bag.insert(output.submitSucceed.subscribe([self](const rx::Unit&) {
        if (self) self->submitSucceeded();
    }));
    bag.insert(BVProgressHUD::loadingBinder(vm.hudLoading.asDriver().asObservable()));
}

void BVFeedbackViewController::submitSucceeded() {
    // The delayed call captures nothing from the screen, so the message still appears if the user
    // leaves in the meantime.
    sys::Dispatch::mainAfter(100, [] { BVProgressHUD::show(3, sys::localized(QStringLiteral("反馈成功"))); });
    m_editView->setText(QString());
    // The relay is emptied directly too, so the view model sees empty text whether or not the text
    // view reports a change made in code.
    m_content.accept(QString());
    // Emits an empty picture list, which reaches the view model through selectedPhotos, and brings
    // the upload button back.
    m_showView->reset();
}

void BVFeedbackViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVFeedbackViewModel>::viewDidLayoutSubviews();
    const QRectF bounds = view()->bounds();
    // With a view 375 wide and a side of 20, inner is 335. The clamp keeps frames from getting a
    // negative width before the view has a real size.
    const double width = bounds.width(), side = scaledToWidth(kForm.side), inner = std::max(0.0, width - 2 * side);
    // Fonts are set before anything is measured, since the wrapped heights below are computed from
    // the labels' fonts.
    m_titleLabel->setFont(appFont(scaledToWidth(kForm.titleFont), kit::FontWeight::Medium));
    m_subTitleLabel->setFont(appFont(scaledToWidth(kForm.subtitleFont)));
    m_editView->setFont(appFont(scaledToWidth(kForm.textFont)));
    m_hintLabel->setFont(appFont(scaledToWidth(kForm.textFont)));
    double top = navigationBarTotalHeight() + scaledToWidth(kForm.titleTop);
    const double titleHeight = wrappedTextHeight(m_titleLabel->text(), m_titleLabel->font(), inner);
    m_titleLabel->setFrame(BVSupportLayout::leading(width, side, top, inner, titleHeight));
    // top runs down the form: each block is placed at it and then adds its own height and gap, so
    // a title or tip that wraps to more lines pushes the rest down.
    top += titleHeight + scaledToWidth(kForm.gap);
    const double subHeight = wrappedTextHeight(m_subTitleLabel->text(), m_subTitleLabel->font(), inner);
    m_subTitleLabel->setFrame(BVSupportLayout::leading(width, side, top, inner, subHeight));
    top += subHeight + scaledToWidth(kForm.gap);
    const double card = scaledToWidth(kForm.cardHeight);
    m_bgView->setFrame(QRectF(side, top, inner, card));
    // The text's insets stay on their physical sides in either direction.
    m_editView->setFrame(QRectF(scaledToWidth(kForm.editLeading), scaledToWidth(kForm.editTop), std::max(0.0, inner - scaledToWidth(kForm.editHorizontal)),
                                card - scaledToWidth(kForm.editVertical)));
    const double hintWidth = std::max(0.0, inner - scaledToWidth(kForm.hintHorizontal));
    // The hint is a subview of the card, so its position counts from the card's corner and its
    // container width is inner, not the view's width.
    m_hintLabel->setFrame(BVSupportLayout::leading(inner, scaledToWidth(kForm.hintLeading), scaledToWidth(kForm.hintTop), hintWidth,
                                                   wrappedTextHeight(m_hintLabel->text(), m_hintLabel->font(), hintWidth)));
    top += card + scaledToWidth(kForm.pictureGap);
    // The height follows the grid's own cell size, which also comes from the screen width: with an
    // extra of 48 and a cell of 73.25 the area is 121.25 high. The extra has to hold the grid's
    // top inset and the counter below the cells.
    m_showView->setFrame(QRectF(side, top, inner, scaledToWidth(kForm.pickerExtra) + BVFeedbackSelectView::itemSide(screenWidth())));
    const double buttonHeight = scaledToWidth(kForm.buttonHeight), buttonSide = scaledToWidth(kForm.buttonSide);
    m_submitButton->titleLabel()->setFont(appFont(scaledToWidth(kForm.buttonFont), kit::FontWeight::Medium));
    m_submitButton->setCornerRadius(scaledToWidth(kForm.buttonRadius));
    // Counted up from the bottom and independent of top: in a view 667 high with no safe area
    // inset, 667 - 6 - 42 puts the button at 619. On a short screen it can therefore meet the
    // picture area.
    m_submitButton->setFrame(QRectF(buttonSide, bounds.height() - bottomSafeAreaInset() - scaledToWidth(kForm.buttonBottom) - buttonHeight,
                                    std::max(0.0, width - 2 * buttonSide), buttonHeight));
    m_historyButton->titleLabel()->setFont(appFont(scaledToWidth(kForm.historyFont)));
    const QSizeF history = m_historyButton->intrinsicContentSize();
    const QRectF titleFrame = xNavBar()->titleLabel()->frame();
    const double barWidth = xNavBar()->bounds().width();
    // Lines the button up with the bar's title. While the title's frame is still empty, a bar 64
    // high with an offset of 22 gives a centre of 42.
    const double centreY = titleFrame.isEmpty() ? xNavBar()->bounds().height() - scaledToWidth(kForm.barCentreFromBottom) : titleFrame.center().y();
    // The start is worked back from the trailing edge: in a bar 375 wide, a margin of 16 and a
    // button 48 wide give 311. A longer translation thus grows toward the title and keeps its
    // margin.
    m_historyButton->setFrame(BVSupportLayout::leading(barWidth, barWidth - scaledToWidth(kForm.historyTrailing) - history.width(),
                                                       centreY - history.height() / 2, history.width(), history.height()));
}

#include "moc_BVFeedbackViewController.cpp"
