// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kelvara: carrier densities and the Fermi level of a doped semiconductor
// from 10 K to 1000 K.

#include <cstdio>

#include "app/DisplayCheck.h"
#include "platform/Messages.h"
#include "platform/ProjectInfo.h"
#include "ui/Application.h"
#include "ui/ExceptionDisplay.h"
#include "ui/FontSubstitutions.h"
#include "ui/MainWindow.h"
#include "ui/NoQtSettings.h"
#include "ui/QtTranslations.h"

int main(int argc, char* argv[]) {
    // Without a display Qt would abort (status 134) after a few lines about
    // plugins; one line of ours says what is missing, in the user's language.
    UseLanguageOfEnvironment();
    if (const std::optional<std::string> problem = DisplayProblem(argc, argv)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    TApplication application(argc, argv);
    TApplication::setApplicationName(QStringLiteral("kelvara"));
    TApplication::setApplicationVersion(QLatin1String(kProgramVersion));
    // The program keeps no settings between runs, and nor do Qt's own
    // dialogs: before any of them is built.
    StoreNoQtSettings();
    InstallFontSubstitutions();
    // English for a user whose first language is English, Japanese for
    // everyone else: the windows, Qt's own dialogs and the sentences.
    InstallTranslations(application);
    TApplication::setWindowIcon(KelvaraWindowIcon());
    TApplication::setDesktopFileName(QStringLiteral("org.kelvara.kelvara")); // the installed menu entry

    try {
        MainWindow mainWindow;
        mainWindow.show();
        return TApplication::exec();
    } catch (const std::exception& error) {
        ShowException(error);
        return 0;
    }
}
