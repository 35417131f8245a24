#include "account/kyc/BVKycFormRows.h"

#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/control/TextField.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the entry row, scaled to the screen width where used.
struct KycEntryStyle {
    double fontSize = 14;            // the text and the placeholder
    double leadingInset = 16;
    double trailingInset = 12;
};
constexpr KycEntryStyle kKycEntry;

// Unscaled: the entry's corners.
constexpr double kKycEntryCornerRadius = 12;

} // namespace

BVAuthenAreaView::BVAuthenAreaView(QWidget* parent) : BVSelectRowView(parent) {
    setTappable(true);
    setTitleRunsUnderArrow(true);
}

BVAuthenAreaView::~BVAuthenAreaView() = default;

void BVAuthenAreaView::tapped() { selectTrigger.onNext(rx::Unit{}); }

BVUserVerifyEntryView::BVUserVerifyEntryView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundMuted());
    setClipsToBounds(true);
    setCornerRadius(kKycEntryCornerRadius);
    m_textField = new kit::TextField;
    m_textField->setFont(appFont(scaledToWidth(kKycEntry.fontSize), kit::FontWeight::Medium));
    m_textField->setPlaceholder(sys::localized(QStringLiteral("请输入")));
    m_textField->setPlaceholderFont(appFont(scaledToWidth(kKycEntry.fontSize)));
    m_textField->setClearButtonMode(kit::ViewMode::WhileEditing);
    kit::Theme::bind(m_textField, QStringLiteral("entryColors"), [field = m_textField](int theme) {
        field->setTextColor(GlobalPicker::themeTextPrimary().at(theme));
        field->setPlaceholderColor(GlobalPicker::themeTextKycPlaceholder().at(theme));
        field->setKeyboardAppearance(theme == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light);
    });
    addSubview(m_textField);
}

BVUserVerifyEntryView::~BVUserVerifyEntryView() = default;

void BVUserVerifyEntryView::layoutSubviews() {
    // The scale and the language of now: after a turn or a change of language.
    const QFont font = appFont(scaledToWidth(kKycEntry.fontSize), kit::FontWeight::Medium);
    if (m_textField->font() != font) {
        m_textField->setFont(font);
        m_textField->setPlaceholderFont(appFont(scaledToWidth(kKycEntry.fontSize)));
    }
    const QString placeholder = sys::localized(QStringLiteral("请输入"));
    if (m_textField->placeholder() != placeholder) m_textField->setPlaceholder(placeholder);
    const double width = bounds().width();
    const double leading = scaledToWidth(kKycEntry.leadingInset), trailing = scaledToWidth(kKycEntry.trailingInset);
    const double fieldWidth = std::max(0.0, width - leading - trailing);
    m_textField->setFrame({isRightToLeft() ? trailing : leading, 0, fieldWidth, bounds().height()});
}

#include "moc_BVKycFormRows.cpp"
