#include "base/picker/BVBottomPickerSheet.h"

#include "base/display/DesignValues.h"
#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>

namespace {

struct PickerSheetStyle {
    static constexpr double buttonInset = 12;    // scaled
    static constexpr double buttonTop = 8;       // fixed
    static constexpr double buttonPadding = 10;  // fixed
    static constexpr double buttonHeight = 20;   // scaled
    static constexpr double titleBarHeight = 44; // scaled
    static constexpr double wheelHeight = 216;   // scaled
    static constexpr double buttonFontSize = 15; // scaled
    static constexpr double buttonMeasureFontSize = Design::bodyFont; // scaled: the font a button's width is measured in
};

double pickerButtonWidth(const QString& title) {
    return QFontMetricsF(appFont(scaledToWidth(PickerSheetStyle::buttonMeasureFontSize))).horizontalAdvance(title) + PickerSheetStyle::buttonPadding;
}

} // namespace

BVBottomPickerSheet::BVBottomPickerSheet(QObject* parent) : kit::ViewController(parent), m_theme(kit::Theme::index()) {}

BVBottomPickerSheet::~BVBottomPickerSheet() = default;

QColor BVBottomPickerSheet::textColor() const { return GlobalPicker::themeTextPrimary().at(m_theme); }
QColor BVBottomPickerSheet::backgroundColor() const { return GlobalPicker::themeBackgroundSheet().at(m_theme); }
QColor BVBottomPickerSheet::separatorColor() const { return GlobalPicker::themePickerSeparator().at(m_theme); }

double BVBottomPickerSheet::contentHeight() const { return scaledToWidth(PickerSheetStyle::wheelHeight); }

BVPanModalFormHeight BVBottomPickerSheet::longForm() const {
    return BVPanModalFormHeight::content(scaledToWidth(PickerSheetStyle::titleBarHeight) + contentHeight());
}

void BVBottomPickerSheet::viewDidLoad() {
    view()->setBackgroundColor(backgroundColor());
    m_titleBar = new kit::View;
    m_titleBar->setBackgroundColor(backgroundColor());
    // The bar fills the sheet's top, so it rounds the sheet's corners too.
    m_titleBar->setCornerRadius(topCornerRadius());
    m_titleBar->setMaskedCorners(kit::TopCorners);
    const auto makeButton = [this](const QString& source, const QColor& color) {
        auto* button = new kit::Button(sys::localized(source));
        button->titleLabel()->setFont(appFont(scaledToWidth(PickerSheetStyle::buttonFontSize)));
        button->setTitleColor(color);
        m_titleBar->addSubview(button);
        return button;
    };
    m_cancelButton = makeButton(QStringLiteral("取消"), GlobalPicker::themePickerCancelTitle().at(m_theme));
    m_doneButton = makeButton(QStringLiteral("确定"), GlobalPicker::themeBlueColor());
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { cancel(); });
    m_doneButton->addAction(kit::ControlEvent::TouchUpInside, [this] { confirm(); });
    m_content = makeContent();
    view()->addSubview(m_titleBar);
    if (m_content) view()->addSubview(m_content);
}

void BVBottomPickerSheet::viewWillLayoutSubviews() {
    const double width = view()->bounds().width();
    const double barHeight = scaledToWidth(PickerSheetStyle::titleBarHeight);
    m_titleBar->setFrame({0, 0, width, barHeight});
    const double cancelWidth = pickerButtonWidth(m_cancelButton->currentTitle());
    const double doneWidth = pickerButtonWidth(m_doneButton->currentTitle());
    const double inset = scaledToWidth(PickerSheetStyle::buttonInset);
    const double buttonHeight = scaledToWidth(PickerSheetStyle::buttonHeight);
    const kit::LeadingPlacer place{width, view()->isRightToLeft()};
    place(m_cancelButton, inset, PickerSheetStyle::buttonTop, cancelWidth, buttonHeight);
    place.trailing(m_doneButton, inset, PickerSheetStyle::buttonTop, doneWidth, buttonHeight);
    if (m_content) m_content->setFrame({0, barHeight, width, contentHeight()});
}

void BVBottomPickerSheet::confirm() {
    if (m_closing) return;
    m_closing = true;
    confirmed();
    dismissPanModal(this);
}

void BVBottomPickerSheet::cancel() {
    if (m_closing) return;
    m_closing = true;
    dismissPanModal(this);
}

bool BVBottomPickerSheet::showOverTopScreen() {
    kit::ViewController* front = topViewControllerOfKeyWindow();
    if (!front) {
        deleteLater();
        return false;
    }
    presentPanModal(front, this);
    return true;
}

#include "moc_BVBottomPickerSheet.cpp"
