#include "chart/host/BVKLineIndicatorCell.h"

#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

BVKLineIndicatorCell::BVKLineIndicatorCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent), m_titleLabel(new kit::Label) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    contentView()->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVKLineIndicatorCell::configure(const QString& title, bool isSelected) {
    m_titleLabel->setText(title);
    m_titleLabel->setAlpha(isSelected ? 1.0 : Opacity::unchosenOption);
    m_titleLabel->setFont(appFont(10, isSelected ? kit::FontWeight::Medium : kit::FontWeight::Regular));
    if (isSelected) {
        kit::Theme::unbind(m_titleLabel, QStringLiteral("textColor"));
        m_titleLabel->setTextColor(GlobalPicker::themeBlueColor());
    } else {
        kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    }
}

#include "moc_BVKLineIndicatorCell.cpp"
