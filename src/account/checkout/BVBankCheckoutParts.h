#pragma once

#include <QString>

// What the bank checkout's header and body share.
namespace BVBankCheckoutParts {
// Puts `text` on the clipboard and says so in a toast.
void copyWithToast(const QString& text);
} // namespace BVBankCheckoutParts
