// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's file dialog keeps its history, last folder and column layout in the
// user's QtProject.conf: it reads the file when it is built and writes it
// when it is destroyed, so one run's folder turned up in the next. This
// program keeps no settings, and Qt has no switch for it, so the user-scope
// settings path of both formats is pointed into the program's resources
// (":/"), which hold no such file and cannot be written: every read finds
// nothing and every write fails quietly, without touching the disk.
//
// A change for the whole process: main() makes it once, after the
// application object and before any window. The program has no QSettings of
// its own, so only Qt's are affected.
void StoreNoQtSettings();
