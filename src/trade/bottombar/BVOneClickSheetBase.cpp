/*
 * Builds and lays out the sheets that explain one-click trading, and gives the confirming ones
 * their two buttons. The height is worked out from text and screen measures alone, so longForm()
 * does not need the view to be loaded. viewDidLoad() creates the views; viewDidLayoutSubviews()
 * then places the title, the subclass's buttons and, in the space left between them, the scroll. A
 * subclass steers this through placement(), layoutButtons() and scrollGap(), and calls the base
 * viewDidLoad() before it adds its own parts.
 */
#include "trade/bottombar/BVOneClickSheetBase.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVSheetButton.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/lottie/LottieView.h"
#include "kit/scroll/ScrollView.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

kit::Button* BVOneClickSheetBase::oneClickButton(const QString& titleKey, bool filled, kit::FontWeight weight) {
    return makeSheetButton(sys::localized(titleKey), filled, weight);
}

// The shorter side is the same in both orientations: at a scale of 1, 1024 × 768 and 768 × 1024
// both give 768 − 200 = 568.
double BVOneClickSheetBase::oneClickTabletColumn() { return std::min(screenWidth(), screenHeight()) - scaledToWidth(kOneClickSheet.tabletColumnInset); }

BVOneClickSheetBase::BVOneClickSheetBase(double contentConstant, QObject* parent)
    : kit::ViewController(parent), tipStr(sys::localized(QStringLiteral("快捷开仓描述"))), m_contentConstant(contentConstant) {}

kit::ScrollView* BVOneClickSheetBase::scrollView() const { return m_scrollView.data(); }

BVOneClickSheetBase::~BVOneClickSheetBase() {
    // The QPointer is null if the scroll view has already been destroyed. If it is still there, it
    // must not call back into this object once that is gone.
    if (m_scrollView) m_scrollView->setDelegate(nullptr);
}

double BVOneClickSheetBase::contentWidth() const { return screenWidth() - scaledToWidth(kOneClickSheet.columnInset); }

double BVOneClickSheetBase::sheetHeight() const {
    const double width = contentWidth();
    const double tip = wrappedTextHeight(tipStr, appFont(scaledToWidth(kOneClickSheet.tipFont)), width);
    // At a scale of 1 a 375-wide phone has a column of 343, so the animation takes 343 × 720 / 978
    // ≈ 252.5; with a constant of 186 the sheet is about 438.5 plus the description, unless the
    // screen caps it.
    return std::min(screenHeight() - navigationBarTotalHeight(), scaledToWidth(m_contentConstant) + width * 720 / 978 + tip);
}

BVPanModalFormHeight BVOneClickSheetBase::longForm() const { return BVPanModalFormHeight::content(sheetHeight()); }

void BVOneClickSheetBase::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundElevatedAlt());
    const kit::ColorPicker text = GlobalPicker::themeTextPrimary();
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("快捷开仓")));
    m_titleLabel->setFont(appFont(scaledToWidth(kOneClickSheet.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, text);
    root->addSubview(m_titleLabel);
    m_scrollView = new kit::ScrollView;
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setAlwaysBounceVertical(true);
    m_scrollView->setAlwaysBounceHorizontal(false);
    m_scrollView->setDelegate(this);
    root->addSubview(m_scrollView);
    // A different tipStr has to be set before the view loads: the label takes its text here, while
    // sheetHeight() and the layout measure tipStr itself.
    m_tipLabel = new kit::Label(tipStr);
    m_tipLabel->setFont(appFont(scaledToWidth(kOneClickSheet.tipFont)));
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextSecondary());
    m_scrollView->addSubview(m_tipLabel);
    m_loadingView = new kit::LottieView(QStringLiteral("quick_open_light"));
    m_loadingView->setLoopMode(kit::LottieLoopMode::Loop);
    m_scrollView->addSubview(m_loadingView);
    m_loadingView->play();
}

// The scroll moves only up and down.
void BVOneClickSheetBase::scrollViewDidScroll(kit::ScrollView* view) {
    // The test on x also ends any nested call: if setting the offset reports another scroll, x is
    // 0 by then and nothing more is set.
    if (view->contentOffset().x() != 0) view->setContentOffset({0, view->contentOffset().y()});
}

BVOneClickSheetBase::Placement BVOneClickSheetBase::placement(bool) const { return {}; }

void BVOneClickSheetBase::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    // A new screen width (a rotation) sets the fonts again at the new scale and moves the parts.
    const double screen = screenWidth();
    // Zero means not laid out yet. The first pass just records the width, since viewDidLoad() has
    // already set the fonts.
    if (m_laidOutForWidth == 0) {
        m_laidOutForWidth = screen;
    } else if (screen != m_laidOutForWidth) {
        m_laidOutForWidth = screen;
        // Stays set for the life of the sheet: going from 375 to 812 and back to 375 keeps the
        // resized placement.
        m_resized = true;
        m_titleLabel->setFont(appFont(scaledToWidth(kOneClickSheet.titleFont), kit::FontWeight::Medium));
        m_tipLabel->setFont(appFont(scaledToWidth(kOneClickSheet.tipFont)));
        applyButtonFonts();
    }
    const Placement place = placement(m_resized);
    // The column: the content width, centred, unless the placement gives the sides.
    const double column = std::min(b.width(), contentWidth());
    const double columnSide = (b.width() - column) / 2;
    const double titleSide = place.titleSide < 0 ? columnSide : scaledToWidth(place.titleSide);
    const double scrollSide = place.scrollSide < 0 ? columnSide : scaledToWidth(place.scrollSide);
    const double titleWidth = std::max(0.0, b.width() - 2 * titleSide);
    const double titleHeight = m_titleLabel->sizeThatFits({titleWidth, 1000}).height();
    m_titleLabel->setFrame({titleSide, scaledToWidth(place.titleTop), titleWidth, titleHeight});
    // The buttons go before the scroll because their returned top edge decides how tall the scroll
    // can be.
    const double buttonsTop = layoutButtons(b.width(), b.height() - scaledToWidth(place.buttonsBottom) - bottomSafeAreaInset());
    const double scrollTop = scaledToWidth(place.titleTop) + titleHeight + scaledToWidth(kOneClickSheet.tipTop);
    const double width = std::max(0.0, b.width() - 2 * scrollSide);
    // The height is held at zero or more, for a view too short to fit anything between title and
    // buttons.
    m_scrollView->setFrame({scrollSide, scrollTop, width, std::max(0.0, buttonsTop - scaledToWidth(scrollGap()) - scrollTop)});
    // Measured with the label's current font and the scroll's real width, which can be narrower
    // than contentWidth() when the placement gives the sides.
    const double tipHeight = wrappedTextHeight(tipStr, m_tipLabel->font(), width);
    m_tipLabel->setFrame({0, 0, width, tipHeight});
    const double animationTop = tipHeight + scaledToWidth(kOneClickSheet.animationTop);
    m_loadingView->setFrame({0, animationTop, width, width * 720 / 978});
    // The content ends at the animation's lower edge, so when the screen caps the sheet's height
    // the rest is reached by scrolling.
    m_scrollView->setContentSize({width, animationTop + width * 720 / 978});
}

void BVOneClickAffirmSheetBase::viewDidLoad() {
    BVOneClickSheetBase::viewDidLoad();
    m_saveButton = oneClickButton(QStringLiteral("确认打开"), true, kit::FontWeight::Semibold);
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [this] { saveButtonAction(); });
    view()->addSubview(m_saveButton);
    m_cancelButton = oneClickButton(QStringLiteral("取消"), false, kit::FontWeight::Semibold);
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { dismiss(true); });
    view()->addSubview(m_cancelButton);
}

// Runs the completion once, before the sheet starts to close.
void BVOneClickAffirmSheetBase::saveButtonAction() {
    if (m_saved) return;
    // Set before the completion runs, so that a second call made from inside it returns at once.
    // It is not cleared again, so one sheet confirms at most once.
    m_saved = true;
    if (completion) completion();
    dismiss(true);
}

#include "moc_BVOneClickSheetBase.cpp"
