#pragma once

#include <QString>
#include <QUrl>

// The analyst strategies' source, named in the disclaimers and the header.
namespace BVStrategyAnalysisSource {
QString providerName();
// The header's and report's chart picture on the broker's resource host, by theme (0 dark).
QUrl chartPictureUrl(int themeIndex);
} // namespace BVStrategyAnalysisSource
