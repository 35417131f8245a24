/*
 * Keeps the searches as one string list under a single settings key; a change reads the whole list
 * and writes it back.
 */
#include "trade/watchlist/BVSearchHistory.h"

#include "foundation/keys/BVUserDefaults.h"
#include "sys/UserDefaults.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

namespace BVSearchHistory {

QStringList stored() {
    return sys::UserDefaults::standard().stringArray(BVUserDefaults::rawValue(BVUserDefaultsKey::searchHistory));
}

void remember(const QString& text) {
    QStringList texts = stored();
    if (texts.contains(text)) return;
    texts.prepend(text);
    while (texts.size() > 10) texts.removeLast();
    // Reached only for a new text, so a repeated one causes no write.
    BVUserDefaults::set(texts, BVUserDefaultsKey::searchHistory);
}

void clear() { BVUserDefaults::set(QStringList(), BVUserDefaultsKey::searchHistory); }

} // namespace BVSearchHistory
