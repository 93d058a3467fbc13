// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FileDialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

#include "ui/NameOnlyIconProvider.h"

namespace {

// One lookup for both dialogs, for the program's whole life: each dialog's
// model keeps a plain pointer to it until the very end.
TNameOnlyIconProvider* IconProvider() {
    static auto* const provider = new TNameOnlyIconProvider;
    return provider;
}

// The file name field's completion list belongs to the dialog, but it is a
// window of its own: when the folder of a typed path finishes loading after
// the dialog was closed, it would open over the main window, and the next
// click would only close it. It is closed with the dialog, and with no text
// left to complete it has no reason to come back.
void CloseNameCompletion(QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QCompleter* completer = edit ? edit->completer() : nullptr;
    if (!completer)
        return;
    completer->setCompletionPrefix(QString());
    if (QAbstractItemView* popup = completer->popup())
        popup->hide();
}

// The listing's sizes and dates in the program's language (QLocale(), set
// with the translations) rather than the system's: under C or de_DE Qt
// writes "0 bytes" and "15 Dec", or German, into a Japanese dialog.
class TFileDetailsInProgramLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        enum { kSize = 1, kDate = 3 }; // QFileSystemModel's columns
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || (index.column() != kSize && index.column() != kDate))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kSize)
            return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
};

// The detail view's size, type and date columns as wide as the longest
// text each can hold, set once: sizing them to what is listed would
// measure every row again as each one comes in, which stalled a folder of
// thousands of files. The name takes the rest.
int WidestText(const QFontMetrics& metrics, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

void ShowDetailsWhole(QFileDialog* dialog) {
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr || view->model() == nullptr)
        return;
    const QLocale locale;
    QStringList sizes;
    for (const qint64 bytes : {999LL, 1023LL, 1023LL << 10, 1023LL << 20, 1023LL << 30, 1023LL << 40})
        sizes << locale.formattedDataSize(bytes);
    // Wide digits, a two-digit month and day, and the afternoon.
    const QStringList dates{locale.toString(QDateTime(QDate(2088, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
                            locale.toString(QDateTime(QDate(2088, 10, 20), QTime(10, 58)), QLocale::ShortFormat)};
    const QStringList columns[] = {{}, sizes, TNameOnlyIconProvider::TypeNames(), dates};

    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    const QFontMetrics metrics(view->font());
    // The padding a cell and a header section put around their text.
    const int padding = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 12;
    for (int column = 1; column < 4 && column < header->count(); ++column) {
        QStringList texts = columns[column];
        texts << view->model()->headerData(column, Qt::Horizontal).toString();
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, WidestText(metrics, texts) + padding);
    }
}

} // namespace

QFileDialog* CreateFileDialog(QWidget* parent, const QString& objectName, const QString& title) {
    auto* dialog = new QFileDialog(parent, title);
    dialog->setObjectName(objectName);
    // Qt's own dialog rather than a desktop's: only Qt's takes the lookup
    // below, and the desktops' ones keep recent files and folders of their
    // own in the user's configuration.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The listing the constructor started is read back in this thread's
    // event loop, which has not run yet: no entry has been looked at with
    // Qt's default lookup.
    dialog->setIconProvider(IconProvider());
    dialog->setProxyModel(new TFileDetailsInProgramLanguage(dialog));
    ShowDetailsWhole(dialog);
    return dialog;
}

QFileDialog* CreateSaveFileDialog(QWidget* parent, const QString& objectName, const QString& title,
                                  const QStringList& filters, const QString& defaultSuffix) {
    QFileDialog* dialog = CreateFileDialog(parent, objectName, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(defaultSuffix);
    return dialog;
}

QFileDialog* CreateSaveDialog(QWidget* parent) {
    // "All files" is "*" here: "*.*" would hide names without a dot.
    return CreateSaveFileDialog(parent, QStringLiteral("SaveDialog1"),
                                QCoreApplication::translate("FileDialogs", "名前を付けて保存"),
                                {QCoreApplication::translate("FileDialogs", "テキストファイル (*.txt)"),
                                 QCoreApplication::translate("FileDialogs", "すべてのファイル (*)")},
                                QStringLiteral("txt"));
}

QFileDialog* CreateOpenDialog(QWidget* parent) {
    QFileDialog* dialog = CreateFileDialog(parent, QStringLiteral("OpenDialog1"),
                                           QCoreApplication::translate("FileDialogs", "ファイルを開く"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

QFileDialog* CreateMeasuredDataDialog(QWidget* parent) {
    QFileDialog* dialog = CreateFileDialog(parent, QStringLiteral("OpenMeasuredDialog1"),
                                           QCoreApplication::translate("FileDialogs", "測定データを開く"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({QCoreApplication::translate("FileDialogs", "測定データ (*.txt *.csv *.dat *.tsv)"),
                            QCoreApplication::translate("FileDialogs", "すべてのファイル (*)")});
    return dialog;
}

QString AskForFile(QFileDialog* dialog) {
    const int result = dialog->exec();
    CloseNameCompletion(dialog);
    if (result != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

QFileDialog* TFileDialogSlot::Get() {
    if (!dialog_)
        dialog_ = factory_(parent_);
    return dialog_;
}
