// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's file dialogs: how each is built, and asking one for a file.

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// Qt's own file dialog as every dialog of the program needs it: a type
// column that never opens a file, and no settings kept between runs. The
// caller sets the mode, the filters and the suffix.
QFileDialog* CreateFileDialog(QWidget* parent, const QString& objectName, const QString& title);

// A dialog that asks for a name to save under: any name, existing or new,
// the first filter chosen, and the suffix added to a name without one.
QFileDialog* CreateSaveFileDialog(QWidget* parent, const QString& objectName, const QString& title,
                                  const QStringList& filters, const QString& defaultSuffix);

// "保存": default suffix "txt", text files first, then all files.
QFileDialog* CreateSaveDialog(QWidget* parent);
// "開く": any existing file, no filter.
QFileDialog* CreateOpenDialog(QWidget* parent);
// "測定データを開く…": any existing file, measured data's usual suffixes
// first, then all files.
QFileDialog* CreateMeasuredDataDialog(QWidget* parent);

// Shows dialog modally: the file the user picked, or an empty string when
// the dialog was cancelled.
QString AskForFile(QFileDialog* dialog);

// One of the window's file dialogs, built the first time it is asked for:
// building one takes longer than the rest of the window, and many runs never
// open either. Used like the pointer it stands for (dialog->selectFile()).
class TFileDialogSlot {
public:
    using TFactory = QFileDialog* (*)(QWidget* parent);
    TFileDialogSlot(QWidget* parent, TFactory factory) : parent_(parent), factory_(factory) {}
    TFileDialogSlot(const TFileDialogSlot&) = delete;
    TFileDialogSlot& operator=(const TFileDialogSlot&) = delete;

    QFileDialog* Get();
    QFileDialog* operator->() { return Get(); }

private:
    QWidget* parent_;
    TFactory factory_;
    QFileDialog* dialog_ = nullptr; // a child of parent_, which deletes it
};
