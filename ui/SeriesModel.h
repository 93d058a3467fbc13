#pragma once

// Everything a chart series has ever been given. Points are only appended,
// kept in ascending x, and a point whose x equals existing ones goes after
// them. Zero, negative and non-finite values stay here even where a view
// cannot draw them; the view decides what it shows.

#include <cstddef>
#include <vector>

struct TChartPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const TChartPoint&, const TChartPoint&) = default;
};

class TSeriesModel {
public:
    void Append(double x, double y);
    const std::vector<TChartPoint>& Points() const { return points_; }
    std::size_t Count() const { return points_.size(); }

private:
    std::vector<TChartPoint> points_;
};
