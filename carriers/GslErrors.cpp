// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/GslErrors.h"

#include <gsl/gsl_errno.h>

void TurnGslAbortOff() {
    // Once, on the first call from any file (a thread-safe static), so no
    // caller can forget it and none pays for it twice.
    static const bool off = [] {
        gsl_set_error_handler_off();
        return true;
    }();
    (void)off;
}
