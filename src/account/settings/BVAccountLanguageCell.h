#pragma once

#include "foundation/BVLanguageManager.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"

#include <QList>

namespace kit {
class ImagePicker;
class ImageView;
class Label;
} // namespace kit

// The Me page's language row: icon, title, the native name of the interface language and the
// arrow. The first row of its card: only its top corners are rounded.
class BVAccountLanguageCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("LanguageCell");
    explicit BVAccountLanguageCell(const QString& identifier = reuseIdentifier);

    // Shows the title and icon, and the name of the current language ("English" when the stored
    // code is none of the table's).
    void configure(const QString& title, const kit::ImagePicker& image);

    kit::View* bgView() const { return m_bgView; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::ImageView* arrowImageView() const { return m_arrowImageView; }
    kit::Label* languageLabel() const { return m_languageLabel; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    kit::View* m_bgView;
    kit::ImageView* m_iconImageView;
    kit::ImageView* m_arrowImageView;
    kit::Label* m_languageLabel;
    kit::Label* m_titleLabel;
    kit::View* m_lineView;
    QList<BVChooseLanguageModel> m_data;
};

// The Me page's arrow ("acc_arrow_right"), mirrored when the interface language is written right
// to left at the moment it is made.
kit::ImageView* makeRightArrowImageView();
