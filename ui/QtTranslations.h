// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// Qt's own texts (file dialog buttons, the "replace?" question) in Japanese
// like the rest of the program, whatever the user's locale. Without the
// translations package installed they stay in English; nothing else changes.
void InstallJapaneseQtTranslations(QCoreApplication& application);
