/*
 * Builds the captions of a detail card's rows and colours their state labels, taking the colours
 * from the list's cell so that a state looks the same in both places.
 */
#include "account/records/detail/BVRecordDetailParts.h"

#include "account/records/lists/BVDepositRecordCell.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/palette/TextColors.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

namespace BVRecordDetailParts {

QString captioned(const char* key) { return sys::localized(QString::fromUtf8(key)) + QStringLiteral(":"); }

std::optional<QColor> detailStateColor(const QString& status) {
    // stateColor answers an invalid QColor outside these four statuses, so "3" or an empty text
    // stops here and applyStateColor falls back to the theme's text colour.
    if (status == QLatin1String("1") || status == QLatin1String("2") || status == QLatin1String("0") || status == QLatin1String("-1"))
        return BVDepositRecordTableViewCell::stateColor(status);
    return std::nullopt;
}

void applyStateColor(kit::Label* label, const QString& status) {
    if (const auto colour = detailStateColor(status)) label->setTextColor(*colour);
    else kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
}

} // namespace BVRecordDetailParts
