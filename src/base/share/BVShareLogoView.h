#pragma once

#include "kit/View.h"

#include <QString>

namespace kit {
class ImageView;
}

// The band with the product logo that share pictures carry on top; the logo follows the
// interface language chosen when the band is made, and the theme.
class BVShareLogoView : public kit::View {
    Q_OBJECT
public:
    explicit BVShareLogoView(QWidget* parent = nullptr);
    kit::ImageView* logoImageView() const { return m_logoImageView; }
    // The logo's base name for a language code ("share_logo_en" and the like; the dark theme's
    // picture adds "_lt").
    static QString logoName(const QString& languageCode);
    void layoutSubviews() override;

private:
    kit::ImageView* m_logoImageView;
};
