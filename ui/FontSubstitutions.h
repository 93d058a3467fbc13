// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QWidget;

// The layouts name the faces the program was designed with; these map them
// to the Debian faces that look alike (fonts-ipafont-gothic,
// fonts-ipafont-mincho, fonts-aoyagi-kouzan-t). Call once, after the
// application object and before any window is created.
//
// Qt applies a substitution by itself, but only after asking fontconfig for
// a whole fallback list for the missing name, once per face, size and
// script: some twenty such searches were a fifth of the main window's
// start-up. Widgets from a layout are therefore given the installed faces
// by name (UseInstalledFaces), and message boxes and file dialogs the
// application font, which this sets to the installed Gothic face.
void InstallFontSubstitutions();

// Names the installed face in every font root and its children were given
// by their layout: call right after setupUi(), before any text is laid
// out. Fonts set later are the caller's to name (see InstalledFace).
void UseInstalledFaces(QWidget* root);

// While one lives, a widget given a font of its own in a layout's face has
// it named as the installed face the moment it is set, before the widget
// itself sees the change. Held for the time of a setupUi(): line edits lay
// out their text as they are built and given their fonts, so after it
// would be too late for them, and each face name Qt has to look up costs
// the fontconfig searches described above (the main window's line edits
// took a tenth of its start-up that way). UseInstalledFaces afterwards
// then finds nothing left to do.
class TInstalledFacesWhileBuilding : public QObject {
public:
    TInstalledFacesWhileBuilding();
    ~TInstalledFacesWhileBuilding() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The installed face a designed one maps to ("ＭＳ Ｐゴシック" gives
// "IPAPGothic"); any other name comes back as it is.
QString InstalledFace(const QString& designedFace);
