// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

class QLineEdit;

// Ctrl+Z (the platform's undo key) in one of fields undoes the field's own
// typing while it has any to undo, as in any field; once it has none, the
// key goes on to the window's 元に戻す. A line edit otherwise takes the key
// whether or not it has anything to undo, and the window's command would
// never be reached from a field, where the focus mostly is.
void ShareUndoKeyWithFields(std::initializer_list<QLineEdit*> fields);
