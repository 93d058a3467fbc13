// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FitRunner.h"

#include <QThread>

TFitRunner::TFitRunner(QObject* parent) : QObject(parent) { qRegisterMetaType<TFitResult>("TFitResult"); }

TFitRunner::~TFitRunner() {
    if (!thread_)
        return;
    control_->cancel = true;
    thread_->wait();
    delete thread_;
}

bool TFitRunner::Start(const TFitRequest& request) {
    if (thread_)
        return false;
    // The thread owns copies of what it reads and writes: nothing of the
    // window is touched off its thread.
    control_ = std::make_shared<TFitControl>();
    result_ = std::make_shared<TFitResult>();
    thread_ = QThread::create(
        [request, control = control_, result = result_] { *result = FitMeasurement(request, control.get()); });
    // Delivered once, for this thread only: after Wait() has delivered it
    // (and another fit may have started), its own late signal does nothing.
    connect(thread_, &QThread::finished, this, [this, thread = thread_] {
        if (thread_ == thread)
            Deliver();
    });
    thread_->start();
    return true;
}

void TFitRunner::Cancel() {
    if (control_)
        control_->cancel = true;
}

int TFitRunner::StartsDone() const { return control_ ? control_->startsDone.load() : 0; }

int TFitRunner::StartsTotal() const { return control_ ? control_->startsTotal.load() : 0; }

void TFitRunner::Wait() {
    if (!thread_)
        return;
    thread_->wait();
    Deliver();
}

void TFitRunner::Deliver() {
    thread_->wait();
    thread_->deleteLater();
    thread_ = nullptr;
    const TFitResult result = *result_;
    emit Finished(result);
}
