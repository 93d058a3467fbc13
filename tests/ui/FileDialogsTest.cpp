// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's file dialogs: built when first needed, listing folders
// without looking inside any file, keeping nothing for the next run, and
// leaving no completion popup behind.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMimeDatabase>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

#include "WindowProbe.h"
#include "ui/ChartView.h"
#include "ui/FileDialogs.h"
#include "ui/MainWindow.h"
#include "ui/NameOnlyIconProvider.h"
#include "ui_MainWindow.h"

namespace {

// The first bytes of a PNG file: enough for the MIME database to tell a
// PNG image by its contents alone.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

class FileDialogs : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MainWindow form;

    QString PathOf(const QString& name) const { return dir.filePath(name); }

    void MakeFifo(const QString& name) const {
        ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(name)).constData(), 0600), 0) << std::strerror(errno);
    }

    // True when something is waiting to read the named pipe, that is, when
    // opening it blocked. Opening it for writing lets such a reader go on.
    bool SomeoneIsReading(const QString& name) const {
        const int fd = ::open(QFile::encodeName(PathOf(name)).constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            return false; // ENXIO: no reader
        ::close(fd);
        return true;
    }
};

// ------------------------------------------------------------ type lookup

struct TypeCase {
    const char* name;
    const char* fileName;
    enum Kind { PngBytes, TextBytes, Folder, Fifo } kind;
    // The type the dialog shows: one of the program's own names, in
    // Japanese whatever the system's language.
    const char* expected;
};

void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }

class NameOnlyTypes : public FileDialogs, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(NameOnlyTypes, ComeFromTheNameAlone) {
    const TypeCase& c = GetParam();
    const QString path = PathOf(QString::fromUtf8(c.fileName));
    switch (c.kind) {
    case TypeCase::PngBytes: WriteAll(path, kPngSignature); break;
    case TypeCase::TextBytes: WriteAll(path, "10 1 2 3\n"); break;
    case TypeCase::Folder: ASSERT_TRUE(QDir().mkdir(path)); break;
    case TypeCase::Fifo: MakeFifo(QString::fromUtf8(c.fileName)); break;
    }
    const QFileInfo info(path);
    const TNameOnlyIconProvider lookup;
    const QFileIconProvider qtLookup;

    EXPECT_EQ(lookup.type(info), QString::fromUtf8(c.expected));
    EXPECT_NE(lookup.type(info), qtLookup.type(info));
    EXPECT_FALSE(lookup.icon(info).isNull());
    if (c.kind == TypeCase::Fifo) {
        EXPECT_FALSE(SomeoneIsReading(QString::fromUtf8(c.fileName)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FileDialogs, NameOnlyTypes,
    ::testing::Values(TypeCase{"TextFile", "results.txt", TypeCase::TextBytes, "テキスト ファイル"},
                      TypeCase{"TextFileInCapitals", "RESULTS.TXT", TypeCase::TextBytes, "テキスト ファイル"},
                      // Qt's own lookup reads this one and says "PNG image".
                      TypeCase{"PictureWithoutExtension", "picture", TypeCase::PngBytes, "ファイル"},
                      TypeCase{"PictureNamedAsText", "picture.txt", TypeCase::PngBytes, "テキスト ファイル"},
                      TypeCase{"Folder", "folder.txt", TypeCase::Folder, "フォルダー"},
                      TypeCase{"NamedPipe", "pipe.txt", TypeCase::Fifo, "ファイル"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FileDialogs, QtsOwnLookupWouldHaveReadTheFile) {
    // What makes the case above worth having.
    WriteAll(PathOf(QStringLiteral("picture")), kPngSignature);
    const QFileInfo info(PathOf(QStringLiteral("picture")));
    EXPECT_EQ(QFileIconProvider().type(info), QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment());
    EXPECT_NE(TNameOnlyIconProvider().type(info), QFileIconProvider().type(info));
}

TEST_F(FileDialogs, EveryFileDialogListsAFolderWithAPipeWithoutOpeningIt) {
    WriteAll(PathOf(QStringLiteral("picture")), kPngSignature);
    MakeFifo(QStringLiteral("results.txt"));
    const QString pngType = QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment();

    // The chart's picture dialog is built the first time the user saves a
    // picture; a cancelled save builds it.
    TChartView* chartView = form.controls().Chart1;
    {
        ModalDriver driver;
        driver.ThenCancel();
        driver.Run([&] { chartView->SaveImage(); });
    }
    ASSERT_NE(chartView->ImageDialog(), nullptr);

    for (QFileDialog* dialog : {form.SaveDialog1.Get(), form.OpenDialog1.Get(), chartView->ImageDialog()}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_NE(dynamic_cast<TNameOnlyIconProvider*>(dialog->iconProvider()), nullptr);
        auto* model = dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
        ASSERT_NE(model, nullptr);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        // All files, as the user would pick them where the dialog offers
        // that, so that "picture" shows (the picture dialog lists only its
        // own formats, so it is given the same filter here).
        const QStringList filters = dialog->nameFilters();
        if (!filters.isEmpty() && filters.constLast().endsWith(QLatin1String("(*)")))
            dialog->selectNameFilter(filters.constLast());
        else if (!filters.isEmpty())
            dialog->setNameFilter(QStringLiteral("(*)"));
        dialog->setViewMode(QFileDialog::Detail); // with its type column
        dialog->setDirectory(dir.path());
        dialog->show();
        // Each entry's type is looked up as the listing comes in, before
        // the folder is reported loaded.
        ASSERT_TRUE(WaitUntil([&] { return loaded.contains(QVariantList{dir.path()}); }));
        QTest::qWait(50);

        const QModelIndex picture = model->index(PathOf(QStringLiteral("picture")));
        ASSERT_TRUE(picture.isValid());
        EXPECT_NE(model->type(picture), pngType);
        EXPECT_EQ(model->type(picture), TNameOnlyIconProvider().type(QFileInfo(PathOf(QStringLiteral("picture")))));
        EXPECT_FALSE(SomeoneIsReading(QStringLiteral("results.txt")));
        dialog->hide();
    }
}

// Sizes and dates in the program's language (QLocale(), which the program
// sets with its translations), whatever the system's: the Japanese program
// under C showed "9 bytes" and "15 Dec", and under de_DE German, cut short
// in columns too narrow for them.
TEST_F(FileDialogs, ListSizesAndDatesInTheProgramsLanguageAndWhole) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Japanese));
    WriteAll(PathOf(QStringLiteral("results.txt")), "10 1 2 3\n");
    QFileDialog* dialog = form.OpenDialog1.Get();
    auto* files = dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    ASSERT_NE(files, nullptr);
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setDirectory(dir.path());
    dialog->show();
    ASSERT_TRUE(WaitUntil([&] { return loaded.contains(QVariantList{dir.path()}); }));
    QTest::qWait(50);

    const QModelIndex name = dialog->proxyModel()->mapFromSource(files->index(PathOf(QStringLiteral("results.txt"))));
    ASSERT_TRUE(name.isValid());
    EXPECT_EQ(name.siblingAtColumn(1).data().toString(), QStringLiteral("9 バイト"));
    const QDateTime modified = QFileInfo(PathOf(QStringLiteral("results.txt"))).lastModified();
    const QString date = name.siblingAtColumn(3).data().toString();
    EXPECT_EQ(date, QLocale(QLocale::Japanese).toString(modified, QLocale::ShortFormat));
    EXPECT_TRUE(date.startsWith(QString::number(modified.date().year()) + QLatin1Char('/'))) << date.toStdString();
    EXPECT_EQ(name.siblingAtColumn(2).data().toString(), QStringLiteral("テキスト ファイル"));

    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QFontMetrics metrics(view->font());
    for (int column = 1; column <= 3; ++column) {
        const QString text = name.siblingAtColumn(column).data().toString();
        EXPECT_GT(view->header()->sectionSize(column), metrics.horizontalAdvance(text))
            << "column " << column << " cuts " << text.toStdString();
    }
    dialog->hide();
    QLocale::setDefault(before);
}

// ------------------------------------------------------------ life

TEST_F(FileDialogs, AreBuiltOnFirstUseAndThenKept) {
    EXPECT_EQ(form.findChild<QFileDialog*>(QStringLiteral("SaveDialog1")), nullptr);
    EXPECT_EQ(form.findChild<QFileDialog*>(QStringLiteral("OpenDialog1")), nullptr);
    EXPECT_TRUE(form.findChildren<QFileDialog*>().isEmpty());

    QList<QFileDialog*> shown;
    for (int opening = 0; opening < 2; ++opening) {
        ModalDriver driver;
        driver.Then([&](QWidget* modal) {
            shown << qobject_cast<QFileDialog*>(modal);
            static_cast<QDialog*>(modal)->reject();
        });
        driver.Run([&] { form.controls().Save1->trigger(); });
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_NE(form.findChild<QFileDialog*>(QStringLiteral("SaveDialog1")), nullptr);
    EXPECT_EQ(shown[0], form.SaveDialog1.Get());
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shown[0]->parentWidget(), &form);
    EXPECT_EQ(shown[0]->objectName(), QStringLiteral("SaveDialog1"));
    EXPECT_EQ(form.findChild<QFileDialog*>(QStringLiteral("OpenDialog1")), nullptr);
    EXPECT_TRUE(shown[0]->testOption(QFileDialog::DontUseNativeDialog));
}

TEST_F(FileDialogs, QtsOwnSettingsAreNeitherReadNorWritten) {
    form.SaveDialog1.Get(); // the dialogs set this up before they first read them
    QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
    // (Checked first: the write below must not reach a real file.)
    ASSERT_TRUE(qtSettings.fileName().startsWith(QStringLiteral(":/"))) << qtSettings.fileName().toStdString();
    EXPECT_TRUE(qtSettings.allKeys().isEmpty());
    qtSettings.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///tmp"));
    qtSettings.sync();
    EXPECT_EQ(qtSettings.status(), QSettings::AccessError);
}

TEST_F(FileDialogs, TheCompletionPopupClosesWithTheDialogAndHasNothingLeftToComplete) {
    // The popup coming up late, after the dialog closed, needs a window
    // system that hands the focus back later (tests/e2e/keyboard_only.sh
    // shows it on X); here it is open when the dialog closes.
    for (int i = 0; i < 3; ++i)
        WriteAll(PathOf(QStringLiteral("result-%1.txt").arg(i)), "x");
    QFileDialog* dialog = form.SaveDialog1.Get();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name && name->completer());
    QCompleter* completer = name->completer();

    ModalDriver driver;
    bool popupWasOpen = false;
    driver.Then([&](QWidget*) {
        name->setFocus();
        name->setText(PathOf(QStringLiteral("res")));
        completer->setCompletionPrefix(name->text());
        popupWasOpen = WaitUntil([&] {
            completer->complete();
            return completer->popup()->isVisible() && completer->completionCount() == 3;
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    QString chosen;
    driver.Run([&] { chosen = AskForFile(dialog); });
    ASSERT_TRUE(popupWasOpen);
    EXPECT_EQ(chosen, PathOf(QStringLiteral("res.txt")));

    EXPECT_FALSE(completer->popup()->isVisible());
    EXPECT_TRUE(completer->completionPrefix().isEmpty());
}

} // namespace
