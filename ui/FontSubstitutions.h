// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The layouts name the faces the program was designed with; these map them
// to the Debian faces that look alike (fonts-ipafont-gothic,
// fonts-ipafont-mincho, fonts-aoyagi-kouzan-t). Call once, after the
// application object and before any window is created.
//
// A widget given a designed face gets the installed one at once, before it
// or a child inheriting its font lays out any text. Qt applies a
// substitution by itself too, but only after asking fontconfig for a whole
// fallback list for the missing name, once per face, size and script: some
// twenty such searches were a fifth of the main window's start-up. Fonts
// that are not a widget's (chart text, say) still go that way.
void InstallFontSubstitutions();

// The installed face a designed one maps to ("ＭＳ Ｐゴシック" gives
// "IPAPGothic"); any other name comes back as it is.
QString InstalledFace(const QString& designedFace);
