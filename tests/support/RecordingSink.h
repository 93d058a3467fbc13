// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A result-row sink that keeps everything it is sent, for tests of the
// sweep and of loading.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "report/ResultRows.h"

struct TFlaggedRow {
    int row = 0;
    double x = 0.0;
    std::string why;
    friend bool operator==(const TFlaggedRow&, const TFlaggedRow&) = default;
};

struct TRecordedPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const TRecordedPoint&, const TRecordedPoint&) = default;
};

class TRecordingSink final : public TResultRowSink {
public:
    void AppendPoint(TSeries series, double x, double y) override { series_[series].push_back({x, y}); }
    void WriteCell(TColumn column, int row, const std::string& text) override {
        cells_[{column, row}] = text;
        ++cellWrites_;
    }
    void FlagRow(int row, double x, const std::string& why) override { flagged_.push_back({row, x, why}); }

    const std::vector<TRecordedPoint>& Series(TSeries series) { return series_[series]; }
    // The last text written to the cell, empty if none was.
    std::string Cell(TColumn column, int row) const {
        const auto found = cells_.find({column, row});
        return found == cells_.end() ? std::string() : found->second;
    }
    bool WasWritten(TColumn column, int row) const { return cells_.count({column, row}) != 0; }
    std::size_t DistinctCells() const { return cells_.size(); }
    int CellWrites() const { return cellWrites_; }
    // The rows flagged, in the order they were.
    const std::vector<TFlaggedRow>& Flagged() const { return flagged_; }

private:
    std::map<TSeries, std::vector<TRecordedPoint>> series_;
    std::map<std::pair<TColumn, int>, std::string> cells_;
    int cellWrites_ = 0;
    std::vector<TFlaggedRow> flagged_;
};
