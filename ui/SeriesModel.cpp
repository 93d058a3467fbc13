#include "ui/SeriesModel.h"

#include <algorithm>

void TSeriesModel::Append(double x, double y) {
    // upper_bound puts an equal x after the points already there. A NaN x
    // compares false with everything and simply lands at the end.
    const auto at = std::upper_bound(points_.begin(), points_.end(), x,
                                     [](double value, const TChartPoint& p) { return value < p.x; });
    points_.insert(at, TChartPoint{x, y});
}
