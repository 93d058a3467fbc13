// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kelvara: carrier densities and the Fermi level of a doped semiconductor
// from 10 K to 1000 K.

#include "platform/ProjectInfo.h"
#include "ui/Application.h"
#include "ui/ExceptionDisplay.h"
#include "ui/FontSubstitutions.h"
#include "ui/QtTranslations.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TApplication::setApplicationName(QStringLiteral("kelvara"));
    TApplication::setApplicationVersion(QLatin1String(kProgramVersion));
    InstallFontSubstitutions();
    InstallJapaneseQtTranslations(application);
    TApplication::setWindowIcon(KelvaraWindowIcon());
    TApplication::setDesktopFileName(QStringLiteral("kelvara")); // the installed kelvara.desktop

    try {
        TForm1 Form1;
        TAboutBox AboutBox(&Form1);
        Form1.SetAboutBox(&AboutBox);
        Form1.show();
        return TApplication::exec();
    } catch (const std::exception& error) {
        ShowException(error);
        return 0;
    }
}
