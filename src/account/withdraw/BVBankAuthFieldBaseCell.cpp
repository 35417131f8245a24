/*
 * Lays out what the form rows have in common: a title and, below it, an empty container for
 * subclasses to fill. The constructor sets the fonts, colours and constraints once, and
 * prepareForReuse clears what a single use leaves behind, the subscriptions and the corner
 * rounding. Subclasses put their subscriptions into the shared bag, so that these end there too.
 */
#include "account/withdraw/BVBankAuthFieldBaseCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a form row, scaled to the screen width where used.
struct BankAuthRowStyle {
    double titleTop = 14;
    double side = Design::sideInset; // the title and the container from the row's sides
    double containerGap = 8;         // the container under the title
    double containerHeight = 50;
    double font = 14;
};
constexpr BankAuthRowStyle kAuthRow{};

} // namespace

BVBankAuthFieldBaseCell::BVBankAuthFieldBaseCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    // Kept clear so that the themed colour of the cell behind it shows.
    contentView()->setBackgroundColor(Qt::transparent);
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kAuthRow.font)));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_container = new kit::View;
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_container);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kAuthRow.titleTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kAuthRow.side));
        make.trailing().lessThanOrEqualToSuperview();
    });
    // Fixed height and a tied bottom edge let the row's height follow from its parts: a title 17
    // high gives 14 + 17 + 8 + 50 = 89 before scaling.
    m_container->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kAuthRow.containerGap));
        make.leading().equalToSuperview().offset(scaledToWidth(kAuthRow.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAuthRow.side));
        make.height().equalTo(scaledToWidth(kAuthRow.containerHeight));
        make.bottom().equalToSuperview();
    });
}

// An override in a subclass must call this, or the bag keeps the subscriptions of the earlier use.
void BVBankAuthFieldBaseCell::prepareForReuse() {
    kit::TableViewCell::prepareForReuse();
    bag = rx::DisposeBag();
    setCornerRadius(0);
    setMaskedCorners(kit::AllCorners);
}

#include "moc_BVBankAuthFieldBaseCell.cpp"
