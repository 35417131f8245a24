#include "chart/indicators/ChartSetup.h"

#include "chart/Model/ThemeColor.h"
#include "chart/Renderer/ChartGroup.h"
#include "chart/Renderer/TimeAnnotation.h"
#include "chart/indicators/SelectionIndicators.h"
#include "sys/UserDefaults.h"

std::vector<AnyChartRenderer> makeTimeAxisChartGroup() {
    const bool daily = sys::UserDefaults::standard().string(QStringLiteral("KLinePeriod")) == QStringLiteral("1d");
    auto annotation = daily ? std::make_shared<TimeAnnotation>(QStringLiteral("dd/MM"), QTimeZone("Asia/Shanghai"))
                            : std::make_shared<TimeAnnotation>(QStringLiteral("HH:mm"), QTimeZone::systemTimeZone());
    const QColor background = ChartTheme::currentIndex() != 0 ? QColor(122, 122, 122) : QColor(133, 133, 133);
    auto selected = std::make_shared<SelectedTimeIndicator>(background, QColor(Qt::white));
    return ChartRendererBuilder().add(annotation).add(selected).build();
}
