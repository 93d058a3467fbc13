// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/Messages.h"

namespace {

void Install(QCoreApplication& application, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallQtTranslations(QCoreApplication& application, TLanguage language) {
    // Dates and sizes in Qt's dialogs in the same language; numbers the
    // program reads and writes keep the system's locale (QLocale::system()).
    QLocale::setDefault(QLocale(language == TLanguage::English ? QLocale::English : QLocale::Japanese));
    if (language == TLanguage::English)
        Install(application, QStringLiteral("kelvara_en"), QStringLiteral(":/i18n"));
    else
        Install(application, QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

TLanguage InstallTranslations(QCoreApplication& application) {
    const TLanguage language = UseLanguageOfEnvironment();
    // The command lines bind the catalogue on their first text; the window
    // binds it now, while it has one thread, for the fit's thread may ask
    // for the first text, and gettext sets the locale and LANGUAGE.
    MessageLanguage();
    InstallQtTranslations(application, language);
    return language;
}
