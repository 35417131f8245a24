/*
 * Asks one question in a bottom sheet and reports the answer once the sheet has been dismissed.
 * The views are made once in viewDidLoad with their colours and actions, while fonts and frames
 * are left to viewDidLayoutSubviews, which recomputes them on each pass. Both buttons end in
 * choose(), the one place here that calls completion, so closing and reporting stay in a fixed
 * order.
 */
#include "trade/indicators/BVIndicationConfirmViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the keep-or-discard sheet, scaled to the screen width where used.
struct IndicationConfirmStyle {
    double sheetHeight = 226;
    double titleFontSize = Design::titleFont;
    double titleInset = 30;      // the title from the sheet's sides
    double titleTop = 40;
    double titleButtonGap = 32;  // under the title, above the save button
    double buttonFontSize = Design::bodyFont;
    double buttonInset = 22;     // the buttons from the sheet's sides
    double buttonHeight = Design::buttonHeight;
};
constexpr IndicationConfirmStyle kIndicationConfirm;

// Unscaled: the buttons' corners.
constexpr double kIndicationButtonRadius = 12;

} // namespace

BVIndicationConfirmViewController::BVIndicationConfirmViewController(QObject* parent) : kit::ViewController(parent) {}

// Worked out on each call, so it follows the current scale. The height is a fixed design length: a
// title with more lines moves the buttons down inside the sheet but does not make it taller.
BVPanModalFormHeight BVIndicationConfirmViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kIndicationConfirm.sheetHeight)); }

void BVIndicationConfirmViewController::choose(bool save) {
    // Copied out of the member so that the callback below captures no `this`: it can still run
    // when the controller is gone by the end of the dismissal. An unset completion is allowed and
    // simply skipped.
    const std::function<void(bool)> done = completion;
    dismissPanModal(this, true, [done, save] {
        if (done) done(save);
    });
}

void BVIndicationConfirmViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("有修改提示语")));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_saveButton = new kit::Button(sys::localized(QStringLiteral("保存")));
    m_saveButton->setTitleColor(GlobalPicker::textOnAccent());
    m_saveButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_saveButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("放弃")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setBackgroundColor(Qt::transparent);
    for (kit::Button* b : {m_saveButton, m_cancelButton}) b->setCornerRadius(kIndicationButtonRadius);
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [this] { choose(true); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { choose(false); });
    // The casts give the braced list a single element type; a label and two buttons could not be
    // deduced as one.
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_saveButton), static_cast<kit::View*>(m_cancelButton)})
        view()->addSubview(v);
}

// Fonts and places follow the width of the moment (rotation, split view).
void BVIndicationConfirmViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const IndicationConfirmStyle& st = kIndicationConfirm;
    // The title's font has to be set before the title is measured below, because its wrapped
    // height depends on it.
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFontSize), kit::FontWeight::Medium));
    for (kit::Button* b : {m_saveButton, m_cancelButton}) b->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFontSize), kit::FontWeight::Semibold));
    const double width = view()->bounds().width();
    const double titleWidth = width - 2 * scaledToWidth(st.titleInset);
    // The width is fixed and the height practically unbounded, so the result is the height the
    // wrapped text needs.
    const double titleHeight = m_titleLabel->sizeThatFits(QSizeF(titleWidth, 1e6)).height();
    m_titleLabel->setFrame(QRectF(scaledToWidth(st.titleInset), scaledToWidth(st.titleTop), titleWidth, titleHeight));
    // Stacks from the measured title: at scale 1 a title 24 high puts the save button at 40 + 24 +
    // 32 = 96.
    const double top = scaledToWidth(st.titleTop) + titleHeight + scaledToWidth(st.titleButtonGap);
    m_saveButton->setFrame(QRectF(scaledToWidth(st.buttonInset), top, width - 2 * scaledToWidth(st.buttonInset), scaledToWidth(st.buttonHeight)));
    // Begins exactly where the save button ends, with no gap between the two.
    m_cancelButton->setFrame(QRectF(scaledToWidth(st.buttonInset), top + scaledToWidth(st.buttonHeight), width - 2 * scaledToWidth(st.buttonInset), scaledToWidth(st.buttonHeight)));
}

#include "moc_BVIndicationConfirmViewController.cpp"
