// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A fit run off the window's thread, so that the window stays responsive:
// the request is copied onto a thread of its own, which runs the plain
// FitMeasurement and hands the plain result back to the window's thread
// (Finished). How far it got and the way to stop it are the fit's own
// TFitControl. Destroyed while running, it stops the fit and waits for it.

#include <QObject>

#include <memory>

#include "fit/MeasurementFit.h"

class QThread;

class TFitRunner : public QObject {
    Q_OBJECT

public:
    explicit TFitRunner(QObject* parent = nullptr);
    ~TFitRunner() override;

    // Starts a fit; false while one is running.
    bool Start(const TFitRequest& request);
    bool Running() const { return thread_ != nullptr; }
    // Asks the running fit to stop; it finishes soon after, as Cancelled.
    void Cancel();
    // The starts finished of those to try, while running.
    int StartsDone() const;
    int StartsTotal() const;
    // Blocks until the running fit has finished and Finished was emitted
    // (for tests and for closing).
    void Wait();

signals:
    // On the window's thread, once per Start.
    void Finished(const TFitResult& result);

private:
    void Deliver();

    QThread* thread_ = nullptr;
    std::shared_ptr<TFitControl> control_;
    std::shared_ptr<TFitResult> result_;
};
