// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// GSL's default error handler aborts the process on any error, and a
// function GSL could not evaluate (F½ out of range, a root function that
// cannot be computed) is an error to it. Every file that calls GSL calls
// this first: an error then comes back as a status, never as an abort.
void TurnGslAbortOff();
