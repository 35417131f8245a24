/*
 * Sets the clipboard before the toast is raised, with no check on the text, so an empty one is
 * announced too.
 */
#include "account/checkout/BVBankCheckoutParts.h"

#include "base/alert/BVToastService.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QGuiApplication>

namespace BVBankCheckoutParts {

void copyWithToast(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    BVToastService::app()->show(BVToastService::Message, sys::localized(QStringLiteral("复制成功")));
}

} // namespace BVBankCheckoutParts
