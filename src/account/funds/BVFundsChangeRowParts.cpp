#include "account/funds/BVFundsChangeRowParts.h"

#include "base/display/RightToLeft.h"
#include "kit/View.h"
#include "sys/Localization.h"

namespace BVFundsChangeRowParts {

QString titled(const char* key) { return sys::localized(QString::fromUtf8(key)) + QStringLiteral(":"); }

void placeRow(kit::View* view, const QRectF& frame, double width) {
    view->setFrame(isInterfaceRightToLeft() ? QRectF(width - frame.right(), frame.y(), frame.width(), frame.height()) : frame);
}

} // namespace BVFundsChangeRowParts
