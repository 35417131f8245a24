/*
 * Builds a rounded text field entry and keeps its look current. The constructor sets what stays
 * fixed and binds the colours to the theme, while applyLook sets the fonts, placeholder and
 * insets, once at the end of construction and then at the start of each layout pass. applyLook
 * compares each value with the one last in place and writes just what differs, so a pass over
 * unchanged values sets nothing.
 */
#include "account/withdraw/BVBankAuthBranchEntryView.h"

#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a form row's entry, scaled to the screen width where used.
struct BankAuthEntryStyle {
    double font = 14;
    double entryInset = 12;          // the text field from the entry's sides
};
constexpr BankAuthEntryStyle kAuthEntry{};

// Unscaled: the entry's corners.
constexpr double kAuthEntryCornerRadius = 12;

} // namespace

BVBankAuthBranchEntryView::BVBankAuthBranchEntryView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundWithdrawEntry());
    setCornerRadius(kAuthEntryCornerRadius);
    setClipsToBounds(true);
    m_textField = new kit::TextField;
    m_textField->setClearButtonMode(kit::ViewMode::WhileEditing);
    // Values start at the reading side, as the titles and the choice rows do.
    m_textField->setTextAlignment(isInterfaceRightToLeft() ? kit::TextAlignment::Right : kit::TextAlignment::Natural);
    kit::themeKeyboardAppearance(m_textField);
    // One binding sets both colours from the same theme index, so text and placeholder change
    // together.
    kit::Theme::bind(m_textField, QStringLiteral("entryText"), [field = m_textField](int theme) {
        field->setTextColor(GlobalPicker::themeTextPrimary().at(theme));
        field->setPlaceholderColor(GlobalPicker::themeTextWithdrawPlaceholder().at(theme));
    });
    // The field joins the view before applyLook runs, because the constraints set there refer to
    // its superview.
    addSubview(m_textField);
    applyLook();
}

void BVBankAuthBranchEntryView::layoutSubviews() {
    // Comes before the base layout, so that new insets count in the same pass.
    applyLook();
    kit::View::layoutSubviews();
}

void BVBankAuthBranchEntryView::applyLook() {
    const QFont text = appFont(scaledToWidth(kAuthEntry.font), kit::FontWeight::Medium);
    if (m_textField->font() != text) m_textField->setFont(text);
    const QFont placeholderFont = appFont(scaledToWidth(kAuthEntry.font));
    if (placeholderFont != m_placeholderFont) {
        m_placeholderFont = placeholderFont;
        m_textField->setPlaceholderFont(placeholderFont);
    }
    const QString placeholder = sys::localized(QStringLiteral("请输入"));
    if (m_textField->placeholder() != placeholder) m_textField->setPlaceholder(placeholder);
    const double inset = scaledToWidth(kAuthEntry.entryInset);
    // m_inset starts at -1, which no scaled inset equals, so the first call installs the
    // constraints; after that they are remade only when the scaled value changes.
    if (inset == m_inset) return;
    m_inset = inset;
    m_textField->remakeConstraints([inset](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
    });
}

#include "moc_BVBankAuthBranchEntryView.cpp"
