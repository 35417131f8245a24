/*
 * Builds the menu's search box, an icon and a text field on a rounded background, and publishes
 * what is typed through searchText. The constructor sets looks, theme bindings and the text stream
 * once; layoutSubviews works out the frames from the current bounds each time it runs.
 */
#include "trade/instrument/menu/BVTradeMenuHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SettledSearchText.h"
#include "trade/palette/TradePalette.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the menu's search box, scaled to the screen width where used.
struct MenuSearchBoxStyle {
    double textFont = Design::captionFont;
    double iconSize = 12;
    double inset = 10;               // the icon from the leading edge, and on either side of the field
};
constexpr MenuSearchBoxStyle kMenuSearchBox{};

// Unscaled: the box's corners.
constexpr double kMenuSearchBoxRadius = 10;

} // namespace

BVTradeMenuHeaderView::BVTradeMenuHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundSearch());
    setCornerRadius(kMenuSearchBoxRadius);
    // Keeps the subviews inside the rounded corners.
    setClipsToBounds(true);
    m_iconImageView = new kit::ImageView;
    kit::themeImage(m_iconImageView, {QStringLiteral("country_search_lt"), QStringLiteral("country_search")});
    m_textField = new kit::TextField;
    m_textField->setFont(appFont(scaledToWidth(kMenuSearchBox.textFont), kit::FontWeight::Medium));
    m_textField->setPlaceholder(sys::localized(QStringLiteral("输入品种名称/代码搜索")));
    m_textField->setPlaceholderFont(appFont(scaledToWidth(kMenuSearchBox.textFont)));
    m_textField->setClearButtonMode(kit::ViewMode::WhileEditing);
    kit::themeKeyboardAppearance(m_textField);
    // One binding sets both colours from the same theme index, so text and placeholder change
    // together.
    kit::Theme::bind(m_textField, QStringLiteral("searchColours"), [field = m_textField](int index) {
        field->setTextColor(GlobalPicker::themeTextPrimary().at(index));
        field->setPlaceholderColor(GlobalPicker::themeTextPlaceholder().at(index));
    });
    addSubview(m_iconImageView);
    addSubview(m_textField);
    // The raw field values pass through settledSearchText first, so listeners of searchText get
    // its output and not the field's own stream. The view's dispose bag ends the binding along
    // with the view.
    settledSearchText(m_textField->textValues()).bind(searchText).disposed(objectDisposeBag(this));
}

BVTradeMenuHeaderView::~BVTradeMenuHeaderView() = default;

// The icon at the leading inset, the field an inset after it and an inset before the trailing edge.
void BVTradeMenuHeaderView::layoutSubviews() {
    const QRectF b = bounds();
    // Positions below are measured from the leading edge; the placer needs the full width to
    // mirror them for right-to-left.
    const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
    const double icon = scaledToWidth(kMenuSearchBox.iconSize);
    const double inset = scaledToWidth(kMenuSearchBox.inset);
    // Centred vertically: in a box 32 high, a 12-point icon starts at 10.
    place(m_iconImageView, inset, (b.height() - icon) / 2, icon, icon);
    const double leading = inset + icon + inset;
    // At a scale of 1 the field starts at 10 + 12 + 10 = 32, and a box 300 wide leaves it 300 - 32
    // - 10 = 258. In a box narrower than 42 the width would turn negative, so it is held at 0.
    place(m_textField, leading, 0, std::max(0.0, b.width() - leading - inset), b.height());
}

#include "moc_BVTradeMenuHeaderView.cpp"
