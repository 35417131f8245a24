/*
 * Gives the analyst provider's display name and the address of one fixed chart picture in a dark
 * and a plain variant.
 */
#include "trade/strategies/analyst/BVStrategyAnalysisSource.h"

#include "network/BVBaseURLManager.h"

namespace BVStrategyAnalysisSource {

QString providerName() { return QStringLiteral("Northgate Market Analytics"); }

QUrl chartPictureUrl(int themeIndex) {
    const QString path = themeIndex == 0 ? QStringLiteral("/pmsync/images/strategy/20240710/180_20240710133516.darktheme.gif")
                                         : QStringLiteral("/pmsync/images/strategy/20240710/180_20240710133516.gif");
    // The path starts with a slash, so it replaces any path of the base URL and keeps its host.
    return BVBaseURLManager::shared().currentURL().resolved(QUrl(path));
}

} // namespace BVStrategyAnalysisSource
