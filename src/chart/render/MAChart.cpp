#include "chart/render/MAChart.h"

template class LineIndicatorChart<MAConfiguration, MovingAverageAlgorithm>;
template class LineIndicatorChart<EMAConfiguration, ExponentialMovingAverageAlgorithm>;
template class LineIndicatorChart<VolumeConfiguration, VolumeAlgorithm>;
