/*
 * Builds the time labels and the selected-time marker, in that order, for the period stored at the
 * moment of the call.
 */
#include "chart/host/ChartSetup.h"

#include "chart/overlays/SelectionIndicators.h"
#include "chart/render/ChartGroup.h"
#include "chart/render/TimeAnnotation.h"
#include "foundation/palette/FeatureColors.h"
#include "kit/theme/Theme.h"
#include "sys/UserDefaults.h"

std::vector<AnyChartRenderer> makeTimeAxisChartGroup() {
    const bool daily = sys::UserDefaults::standard().string(QStringLiteral("KLinePeriod")) == QStringLiteral("1d");
    // The zone decides the date: a bar stamped 16:00 UTC on 1 March is midnight in Shanghai and
    // reads "02/03".
    auto annotation = daily ? std::make_shared<TimeAnnotation>(QStringLiteral("dd/MM"), QTimeZone("Asia/Shanghai"))
                            : std::make_shared<TimeAnnotation>(QStringLiteral("HH:mm"), QTimeZone::systemTimeZone());
    const QColor background = GlobalPicker::themeChartTagFill().current();
    auto selected = std::make_shared<SelectedTimeIndicator>(background, GlobalPicker::chartLabelText());
    return ChartRendererBuilder().add(annotation).add(selected).build();
}
