/*
 * Builds a themed search field and passes its settled text on through a relay. The constructor
 * makes the subviews, binds their colours to the theme and connects the typed texts to searchText;
 * frames, fonts and placeholder come later, from layoutSubviews(). Layout works inwards: the plate
 * takes its size from the view's width, then the icon and the text field are placed inside the
 * plate.
 */
#include "base/recordfilter/BVDetailBreedSearchView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SettledSearchText.h"
#include "base/palette/BasePalette.h"
#include "kit/control/TextField.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {
// Design lengths of the field, scaled to the screen's width.
struct BreedSearchStyle {
    double side = Design::sideInset;
    double top = 12;
    double plateHeight = 32;
    double plateRadius = 10;
    double iconInset = 10;
    double icon = 12;
    double textTrailing = 12;
    double textFont = Design::captionFont;
};
constexpr BreedSearchStyle breedSearchStyle;
} // namespace

BVDetailBreedSearchView::BVDetailBreedSearchView(QWidget* parent)
    : kit::View(parent), m_bgView(new kit::View), m_iconImageView(new kit::ImageView), m_textField(new kit::TextField) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundSearchBar());
    m_bgView->setClipsToBounds(true);
    m_textField->setClearButtonMode(kit::ViewMode::WhileEditing);
    // Index 0 takes the dark keyboard and the "country_search_lt" icon, any other index the light
    // keyboard and "country_search".
    kit::Theme::bind(m_textField, QStringLiteral("breedSearch"), [this](int index) {
        m_textField->setTextColor(GlobalPicker::themeTextPrimary().at(index));
        m_textField->setPlaceholderColor(GlobalPicker::themeTextPlaceholder().at(index));
        m_textField->setKeyboardAppearance(index == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light);
        m_iconImageView->setImage(kit::Image::named(index == 0 ? QStringLiteral("country_search_lt") : QStringLiteral("country_search")));
    });
    addSubview(m_bgView);
    m_bgView->addSubview(m_iconImageView);
    m_bgView->addSubview(m_textField);
    settledSearchText(m_textField->textValues()).bind(searchText).disposed(objectDisposeBag(this));
}

BVDetailBreedSearchView::~BVDetailBreedSearchView() = default;

// Fonts, placeholder and lengths again at every pass, so that a new width or language shows.
void BVDetailBreedSearchView::layoutSubviews() {
    const BreedSearchStyle& s = breedSearchStyle;
    m_textField->setFont(appFont(scaledToWidth(s.textFont), kit::FontWeight::Medium));
    m_textField->setPlaceholderFont(appFont(scaledToWidth(s.textFont)));
    m_textField->setPlaceholder(sys::localized(QStringLiteral("输入品种名称/代码搜索")));
    const bool rtl = isInterfaceRightToLeft();
    m_textField->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
    const double width = bounds().width();
    // The limit at zero matters while the view is narrower than its two side margins, as before it
    // gets its first size.
    m_bgView->setFrame({scaledToWidth(s.side), scaledToWidth(s.top), std::max(0.0, width - 2 * scaledToWidth(s.side)), scaledToWidth(s.plateHeight)});
    m_bgView->setCornerRadius(scaledToWidth(s.plateRadius));
    // Read after the frame is set, so the children follow the new plate size.
    const QRectF plate = m_bgView->bounds();
    const double icon = scaledToWidth(s.icon), inset = scaledToWidth(s.iconInset);
    // Measures from the leading edge: on a plate 300 wide, a 12-wide icon 10 in stands at x 10, or
    // at 300 - 10 - 12 = 278 right to left.
    const kit::LeadingPlacer place{plate.width(), rtl};
    place(m_iconImageView, inset, (plate.height() - icon) / 2, icon, icon);
    // Unscaled, the text starts at 10 + 12 + 10 = 32 and stops 12 before the end, so a plate of
    // 300 leaves it 256.
    const double lead = inset + icon + inset, trail = scaledToWidth(s.textTrailing);
    const double textWidth = std::max(0.0, plate.width() - lead - trail);
    place(m_textField, lead, 0, textWidth, plate.height());
}

#include "moc_BVDetailBreedSearchView.cpp"
