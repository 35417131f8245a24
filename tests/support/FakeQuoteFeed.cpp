#include "support/FakeQuoteFeed.h"

#include "rx/Rx.h"

namespace bvtest {

rx::Disposable FakeQuoteFeed::holdCodes(const QSet<QString>& codes) {
    QStringList sorted(codes.begin(), codes.end());
    sorted.sort();
    for (const QString& code : sorted) {
        holds.append(QLatin1Char('+') + code);
        ++held[code];
    }
    return rx::Disposable::create([this, sorted] {
        for (const QString& code : sorted) {
            holds.append(QLatin1Char('-') + code);
            if (--held[code] == 0) held.remove(code);
        }
    });
}

} // namespace bvtest
