/*
 * Draws the leverage button and runs the trip to its sheet and back. A tap copies the button's
 * choices, deposit and selected index into a new sheet, and the sheet's pick comes back through
 * the `selectMultis` relay. The pick alone changes neither the text nor the index here: both move
 * when `setSelectedMultiple` is called. `multis` has to be filled before that call, since the
 * index is looked up at that moment.
 */
#include "trade/strategies/order/BVAIStrategyLevelButton.h"

#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "base/orderform/BVSelectLevelView.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// The value's font size, a design length that the label maker scales.
constexpr double kLevelButtonFontSize = 13;
// Unscaled: the button's corner radius, its padding before the value and after the triangle, the triangle's gap and side.
constexpr double kLevelButtonCornerRadius = 6;
constexpr double kLevelButtonPadding = 8;
constexpr double kLevelButtonIconGap = 3;
constexpr double kLevelButtonIconSide = 8;

} // namespace

BVAIStrategyLevelButton::BVAIStrategyLevelButton(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kLevelButtonCornerRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillSubtle());
    m_value = BVStrategyViews::makePrimaryLabel(kLevelButtonFontSize, kit::FontWeight::Medium);
    m_value->setText(QStringLiteral("100X"));
    // Together with the padding, gap and icon side, the text's natural width sets the button's: 8
    // + text + 3 + 8 + 8, so a 40-wide value gives 67.
    m_value->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_value->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);
    auto* icon = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(icon, GlobalPicker::themeTextPrimary());
    addSubview(m_value);
    addSubview(icon);
    m_value->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(kLevelButtonPadding);
        make.centerY().equalToSuperview();
    });
    icon->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_value->anchors().trailing()).offset(kLevelButtonIconGap);
        make.trailing().equalToSuperview().offset(-kLevelButtonPadding);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(kLevelButtonIconSide);
    });
    auto* tap = new kit::TapGestureRecognizer(this);
    tap->addAction([this](kit::GestureRecognizer*) { tapped(); });
    addGestureRecognizer(tap);
}

void BVAIStrategyLevelButton::setSelectedMultiple(const QString& multiple) {
    // With `multis` {"50", "100"}, "100" shows "100X" and stores 1. An absent multiple stores -1,
    // so the optional is then set, not empty.
    m_value->setText(multiple + QLatin1Char('X'));
    selectIndex = int(multis.indexOf(multiple));
}

void BVAIStrategyLevelButton::tapped() {
    // Ends editing in a neighbouring field before the sheet opens; this happens even if no owner
    // is found below.
    if (superview()) {
        if (QWidget* focused = superview()->focusWidget()) focused->clearFocus();
    }
    kit::ViewController* owner = owningViewController(this);
    // Checked before the sheet is allocated, so nothing is left unowned on this return.
    if (!owner) return;
    auto* sheet = new BVTradeLevelViewController;
    sheet->multis = multis;
    sheet->cashDeposit = cashDeposit;
    sheet->selectIndex = selectIndex;
    // The sheet may outlast the button; the pointer then turns null and the pick is dropped.
    QPointer<BVAIStrategyLevelButton> weak(this);
    sheet->callBack = [weak](const QString& picked) {
        if (weak) weak->selectMultis.accept(picked);
    };
    presentPanModal(owner, sheet);
}

#include "moc_BVAIStrategyLevelButton.cpp"
