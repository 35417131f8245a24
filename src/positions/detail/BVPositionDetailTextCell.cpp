/*
 * Builds a table row with a title and a value at the trailing side, optionally followed by a
 * button that copies the value. The constructor lays the row out once: it takes the two labels
 * from setUpDetailRow and adds the constraints that depend on the button. After that configure
 * only refreshes the texts and the dimming, so a reused cell keeps its layout.
 */
#include "positions/detail/BVPositionDetailTextCell.h"

#include "base/display/ScreenMetrics.h"
#include "base/palette/Opacities.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Design lengths of the copy button beside the rows' shared ones, scaled where used.
struct PositionDetailTextCellStyle {
    double copyHitVertical = 6;    // the copy button's touch area grown above and below
    double copyHitHorizontal = 16; // and before and after
    double copyGap = 4;            // between the value and the copy button
};
constexpr PositionDetailTextCellStyle kPositionDetailTextCell{};

} // namespace

BVPositionDetailTextCell::BVPositionDetailTextCell(const QString& reuseIdentifier, bool copies, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    using namespace BVPositionDetailRowParts;
    const DetailRowLabels labels = setUpDetailRow(this);
    m_titleLabel = labels.title;
    m_valueLabel = labels.value;
    kit::View* content = contentView();
    if (copies) {
        m_copyButton = new kit::Button;
        m_copyButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withRenderingMode(kit::Image::RenderingMode::Template));
        // The template image is drawn in the tint colour, which is picked from the palette by the
        // theme's index.
        kit::Theme::bind(m_copyButton, QStringLiteral("tintColor"), [copy = m_copyButton](int theme) {
            copy->setTintColor(GlobalPicker::themeTextPrimary().at(theme));
        });
        m_copyButton->setAlpha(Opacity::fadedIcon);
        const double hitVertical = scaledToWidth(kPositionDetailTextCell.copyHitVertical);
        const double hitHorizontal = scaledToWidth(kPositionDetailTextCell.copyHitHorizontal);
        // Negative insets grow the touch area beyond the icon: design lengths of 6 and 16 add 12
        // to its height and 32 to its width before scaling.
        m_copyButton->setHitAreaInsets({-hitVertical, -hitHorizontal, -hitVertical, -hitHorizontal});
        content->addSubview(m_copyButton);
        m_copyButton->makeConstraints([](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailRow.sideInset));
            make.centerY().equalToSuperview();
            make.width().equalTo(scaledToWidth(kDetailRow.iconSide));
            make.height().equalTo(scaledToWidth(kDetailRow.iconSide));
        });
        // The text is read from the label at the tap, so after a reuse the button copies the value
        // now shown.
        m_copyButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
            QGuiApplication::clipboard()->setText(m_valueLabel->text());
            BVProgressHUD::show(3, sys::localized(QStringLiteral("复制成功")));
        });
    }
    m_valueLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        // m_copyButton stays null without `copies` and so decides what the value ends against. The
        // button has to be in the content view before this constraint refers to it.
        if (m_copyButton) make.trailing().equalTo(m_copyButton->anchors().leading()).offset(-scaledToWidth(kPositionDetailTextCell.copyGap));
        else make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailRow.sideInset));
        make.centerY().equalToSuperview();
        // A minimum, not a fixed distance: a short value leaves free space, and a long one may not
        // run into the title.
        make.leading().greaterThanOrEqualTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(kDetailRow.valueGap));
    });
    detailRowHairline(content);
}

// A take-profit or stop-loss that is not set shows dimmed.
void BVPositionDetailTextCell::configure(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    m_valueLabel->setText(value);
    // The alpha is set in both cases because a reused cell may still be dimmed. The test compares
    // localized text, so the caller has to pass the same localized string for an unset level.
    m_valueLabel->setAlpha(value == sys::localized(QStringLiteral("未设置")) ? Opacity::fadedText : 1);
}

#include "moc_BVPositionDetailTextCell.cpp"
