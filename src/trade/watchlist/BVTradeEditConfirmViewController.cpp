/*
 * Shows a question with two stacked buttons and passes the choice to completion. Both taps end in
 * answer, which closes the sheet first and reports afterwards, so the receiver can navigate or
 * present something without the sheet in the way. The layout is a chain from top to bottom: the
 * title hangs from the sheet's top, the save button from the title, the cancel button from the
 * save button.
 */
#include "trade/watchlist/BVTradeEditConfirmViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVSheetButton.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the unsaved-changes sheet, scaled to the screen width where used.
struct TradeEditConfirmStyle {
    double sheetHeight = 226;
    double titleFontSize = Design::titleFont;
    double titleTop = 40;
    double buttonsGap = 32;          // between the title and the first button
    // Covers both sides together, 22 on each. On a screen 375 wide with a scale of 1, a button is
    // 375 - 44 = 331 wide.
    double buttonMargins = 44;       // the screen's width not taken by a button
    double buttonHeight = Design::buttonHeight;
};
constexpr TradeEditConfirmStyle kTradeEditConfirm{};

} // namespace

BVTradeEditConfirmViewController::BVTradeEditConfirmViewController(QObject* parent) : kit::ViewController(parent) {}

BVTradeEditConfirmViewController::~BVTradeEditConfirmViewController() = default;

BVPanModalFormHeight BVTradeEditConfirmViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kTradeEditConfirm.sheetHeight)); }

// The callback is copied to a local and captured by value, so the closing block does not touch
// this controller, which may no longer exist by then. It is read at the moment of the tap, so
// completion can be set at any time before that. If none is set, the sheet just closes.
void BVTradeEditConfirmViewController::answer(bool save) {
    const std::function<void(bool)> done = completion;
    dismiss(true, [done, save] {
        if (done) done(save);
    });
}

void BVTradeEditConfirmViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("有修改提示语")));
    m_titleLabel->setFont(appFont(scaledToWidth(kTradeEditConfirm.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    view()->addSubview(m_titleLabel);
    // A question longer than the screen is wide (most languages) wraps within the buttons' width
    // rather than running off both edges.
    const double width = screenWidth() - scaledToWidth(kTradeEditConfirm.buttonMargins);
    // Zero means any number of lines. The preferred width then tells the label where to wrap, and
    // so how tall it is.
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setPreferredMaxLayoutWidth(width);
    m_titleLabel->makeConstraints([width](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kTradeEditConfirm.titleTop));
        make.centerX().equalToSuperview();
        // An upper limit only: a short question keeps its natural width and stays centred.
        make.width().lessThanOrEqualTo(width);
    });
    m_saveButton = makeSheetButton(sys::localized(QStringLiteral("保存")), true, kit::FontWeight::Semibold);
    m_cancelButton = makeSheetButton(sys::localized(QStringLiteral("取消")), false, kit::FontWeight::Semibold);
    view()->addSubview(m_saveButton);
    view()->addSubview(m_cancelButton);
    // Tied to the title's bottom, so each extra line of the question moves both buttons down.
    m_saveButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kTradeEditConfirm.buttonsGap));
        make.centerX().equalToSuperview();
        make.width().equalTo(screenWidth() - scaledToWidth(kTradeEditConfirm.buttonMargins));
        make.height().equalTo(scaledToWidth(kTradeEditConfirm.buttonHeight));
    });
    // Follows the save button with no gap between them. Width and height repeat the save button's,
    // which keeps the two the same size.
    m_cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_saveButton->anchors().bottom());
        make.centerX().equalToSuperview();
        make.width().equalTo(screenWidth() - scaledToWidth(kTradeEditConfirm.buttonMargins));
        make.height().equalTo(scaledToWidth(kTradeEditConfirm.buttonHeight));
    });
    // The tap handlers hold the controller weakly and do nothing once it has been destroyed.
    QPointer<BVTradeEditConfirmViewController> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    m_saveButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->answer(true);
    }).disposed(bag);
    m_cancelButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->answer(false);
    }).disposed(bag);
}

#include "moc_BVTradeEditConfirmViewController.cpp"
