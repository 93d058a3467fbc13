// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's worked fit as a user makes it in the window, pictured: the
// 4H-SiC preset chosen in 詳細設定…, the example's file opened with
// 測定データを開く…, a second donor added in フィット… and the five
// parameters fitted. Saves OUTDIR/fit-chart<suffix>.png (the window with the
// fitted curve over the markers) and OUTDIR/fit-dialog<suffix>.png (the
// dialog with its results and residuals), suffix "-en" in English
// (LANGUAGE=en).
//   fit_shots EXAMPLE OUTDIR
// Runs on whatever platform Qt is given (xvfb-run for a real X server).

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

#include "platform/Messages.h"
#include "ui/FitDialog.h"
#include "ui/FontSubstitutions.h"
#include "ui/MainWindow.h"
#include "ui/ModelDialog.h"
#include "ui/NoQtSettings.h"
#include "ui/QtTranslations.h"
#include "ui_MainWindow.h"
#include "ui_ModelDialog.h"

namespace {

bool Save(QWidget& widget, const QString& path) {
    for (int turn = 0; turn < 5; ++turn)
        QApplication::processEvents();
    if (!widget.grab().toImage().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    UseLanguageOfEnvironment();
    QApplication application(argc, argv);
    StoreNoQtSettings();
    InstallFontSubstitutions();
    const TLanguage language = InstallTranslations(application);
    if (argc != 3) {
        std::fprintf(stderr, "usage: fit_shots EXAMPLE OUTDIR\n");
        return 2;
    }
    const QString example = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    const QString suffix = language == TLanguage::English ? QStringLiteral("-en") : QString();

    MainWindow form;
    form.show();
    Ui::MainWindow& ui = form.controls();
    // 設定 → 詳細設定…: the 4H-SiC preset, chosen in the window's own
    // dialog once it is up (it is modal).
    QTimer::singleShot(0, &form, [] {
        if (auto* dialog = qobject_cast<ModelDialog*>(QApplication::activeModalWidget())) {
            dialog->controls().SiC4HMaterial->click();
            dialog->accept();
        }
    });
    ui.ModelSettings1->trigger();
    ui.Edit1->setText(QStringLiteral("50"));
    ui.Edit2->setText(QStringLiteral("5e15"));
    ui.Edit3->setText(QStringLiteral("200"));
    ui.Edit4->setText(QStringLiteral("1e15"));
    if (!form.loadMeasuredFile(example))
        return 1;
    ui.Fit1->trigger();
    FitDialog* dialog = form.fitDialog();
    if (!dialog)
        return 1;
    dialog->addDonorButton()->click();
    dialog->setValueText({TFitQuantity::Density, TSpeciesKind::Donor, 2}, QStringLiteral("5e15"));
    dialog->fitButton()->click();
    dialog->waitForFit();
    dialog->resize(dialog->sizeHint().expandedTo(dialog->size()));
    const bool saved = Save(form, out + QStringLiteral("/fit-chart") + suffix + QStringLiteral(".png"))
                       && Save(*dialog, out + QStringLiteral("/fit-dialog") + suffix + QStringLiteral(".png"));
    return saved ? 0 : 1;
}
