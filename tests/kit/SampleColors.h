#pragma once

#include <QColor>

// The colours the kit's drawing tests paint with: plain, distinct values whose pixels are easy to tell
// apart, named once so a test says which it means.
namespace sample {
inline const QColor page{255, 255, 255};
inline const QColor ink{0, 0, 0};
inline const QColor red{255, 0, 0};
inline const QColor halfRed{255, 0, 0, 128};
inline const QColor clearRed{220, 40, 40, 0};
inline const QColor faintRed{220, 40, 40, 30};
inline const QColor blue{0, 0, 255};
inline const QColor halfMint{0, 200, 90, 128};
inline const QColor green{20, 160, 60};
inline const QColor rose{200, 30, 90};
inline const QColor night{30, 34, 40};
inline const QColor nightTranslucent{30, 34, 40, 200};
inline const QColor pale{230, 240, 255};
} // namespace sample
