#include "base/orderform/BVLevelRowCell.h"

#include "base/orderform/OrderFormStyle.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

namespace {
// Design font sizes of the row, scaled to the screen width where used.
struct LevelRowStyle {
    double numberFont = 15;  // the leverage
    double valueFont = 11;   // the margin under it
};
constexpr LevelRowStyle kLevelRow{};

constexpr double kNumberAlpha = 0.8;  // unchecked
constexpr double kValueAlpha = 0.5;   // unchecked
} // namespace

BVLevelRowCell::BVLevelRowCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(kit::colors::clear());
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::View* content = contentView();
    m_state = new kit::ImageView(kit::Image::named(QStringLiteral("mg_sel")));
    content->addSubview(m_state);
    m_number = OrderFormStyle::addLabel(content, QStringLiteral("100X"), kLevelRow.numberFont, kit::FontWeight::Medium);
    m_number->setAlpha(kNumberAlpha);
    m_value = OrderFormStyle::addLabel(content, QString(), kLevelRow.valueFont);
    m_value->setAlpha(kValueAlpha);
}

void BVLevelRowCell::setCheck(bool on) {
    m_state->setImage(on ? kit::Image::named(QStringLiteral("mg_sel")) : kit::Image());
    m_number->setAlpha(on ? 1 : kNumberAlpha);
    m_value->setAlpha(on ? 1 : kValueAlpha);
    if (on) {
        kit::Theme::unbind(m_number, QStringLiteral("textColor"));
        m_number->setTextColor(GlobalPicker::themeBlueColor());
    } else {
        kit::themeTextColor(m_number, GlobalPicker::themeTextPrimary());
    }
}

#include "moc_BVLevelRowCell.cpp"
