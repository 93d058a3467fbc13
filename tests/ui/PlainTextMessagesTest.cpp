// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text that comes from outside (a doping field quoted by the conversion
// error, an exception's message) is shown exactly as given: never read as markup, never
// cut at a NUL, and never in a box bigger than the screen.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

#include "WindowProbe.h"
#include "support/PipeRescuer.h"
#include "ui/ExceptionDisplay.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

struct HostileText {
    const char* name;
    QString typed;
    QString quoted; // how the box quotes it
};

void PrintTo(const HostileText& c, std::ostream* out) { *out << c.name; }

const QString kNulInside = QStringLiteral("1") + QChar(0) + QStringLiteral("e16");

const HostileText kHostileTexts[] = {
    {"Heading", QStringLiteral("<h1>big</h1>"), QStringLiteral("<h1>big</h1>")},
    {"ImageOfAnEndlessDevice", QStringLiteral("<img src=\"%ZERO%\">"), QStringLiteral("<img src=\"%ZERO%\">")},
    {"ImageOfAPipe", QStringLiteral("<img src=\"%PIPE%\">x"), QStringLiteral("<img src=\"%PIPE%\">x")},
    {"Entity", QStringLiteral("&lt;b&gt;&amp;"), QStringLiteral("&lt;b&gt;&amp;")},
    {"NulInside", kNulInside, QStringLiteral("1\\0e16")},
    {"LongestLineEditText", QString(32767, QLatin1Char('9')) + QLatin1Char('x'), QString()},
};

struct SeenBox {
    bool shown = false;
    QString text;
    QString detailed;
    Qt::TextFormat format = Qt::AutoText;
    QSize size;
};

// The nodes the image cases name, in the test's own folder: a named pipe,
// and an endless device with /dev/zero's numbers (where mknod is allowed,
// as root; elsewhere the name stays missing and the pipe case remains).
// Rendering the text as markup would open the pipe and wait for a writer;
// should that ever happen, the rescuer opens the writing end after a while
// so the test fails instead of hanging.
class TImageNodes {
public:
    TImageNodes() {
        mkfifo(pipe_.constData(), 0600);
        mknod(zero_.constData(), S_IFCHR | 0666, makedev(1, 5));
    }
    QString Pipe() const { return QFile::decodeName(pipe_); }
    QString Zero() const { return QFile::decodeName(zero_); }

private:
    QTemporaryDir dir_;
    QByteArray pipe_ = QFile::encodeName(dir_.filePath(QStringLiteral("pipe")));
    QByteArray zero_ = QFile::encodeName(dir_.filePath(QStringLiteral("zero")));
    TPipeRescuer rescuer_{{pipe_.toStdString()}, std::chrono::seconds(5)};
};

class PlainTextMessages : public ::testing::TestWithParam<HostileText> {
protected:
    TImageNodes nodes;
    MainWindow form;
};

TEST_P(PlainTextMessages, TheConversionErrorQuotesTheFieldLiterallyInABoundedBox) {
    HostileText c = GetParam();
    for (QString* text : {&c.typed, &c.quoted}) {
        text->replace(QStringLiteral("%PIPE%"), nodes.Pipe());
        text->replace(QStringLiteral("%ZERO%"), nodes.Zero());
    }
    form.show();
    QLineEdit* field = form.controls().Edit2;
    field->setMaxLength(32767 + 1);
    field->setText(c.typed);
    ASSERT_EQ(field->text(), c.typed);
    const QStringList before = Snapshot(form);

    SeenBox seen;
    ModalDriver driver;
    driver.Then([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = {true, box->text(), box->detailedText(), box->textFormat(), box->size()};
        box->done(QMessageBox::Ok);
    });
    driver.Run([&] { form.controls().Button1->click(); });

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.format, Qt::PlainText);
    // Named by its field, as every message about a field is.
    const QString message = QStringLiteral("ドナー密度 N_D1: '%1' は浮動小数点数ではありません");
    if (!c.quoted.isEmpty()) {
        EXPECT_EQ(seen.text, message.arg(c.quoted));
    } else {
        // Too long for the box itself: it starts the message and the whole
        // of it is one click away, as plain text too.
        EXPECT_TRUE(seen.text.startsWith(QStringLiteral("ドナー密度 N_D1: '999")));
        EXPECT_LT(seen.text.size(), 2000);
        EXPECT_EQ(seen.detailed, message.arg(c.typed));
    }
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_LE(seen.size.width(), screen.width());
    EXPECT_LE(seen.size.height(), screen.height());
    EXPECT_EQ(Snapshot(form), before);
}

INSTANTIATE_TEST_SUITE_P(Fields, PlainTextMessages, ::testing::ValuesIn(kHostileTexts),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace

namespace {

// Whatever an exception says is shown as plain text too, and the library's
// English text for running out of memory is replaced by a Japanese one.
TEST(ExceptionBox, ShowsTheMessageAsPlainTextAndOutOfMemoryInJapanese) {
    struct Seen {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
    };
    const auto shown = [](const std::exception& error) {
        Seen seen;
        ModalDriver driver;
        driver.Then([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen = {box->text(), box->textFormat()};
            box->done(QMessageBox::Ok);
        });
        driver.Run([&] { ShowException(error); });
        return seen;
    };

    const Seen markup = shown(std::runtime_error("<b>bold</b> & <i>more</i>"));
    EXPECT_EQ(markup.text, QStringLiteral("<b>bold</b> & <i>more</i>"));
    EXPECT_EQ(markup.format, Qt::PlainText);
    EXPECT_EQ(shown(std::bad_alloc()).text, QStringLiteral("メモリが足りません。"));
}

} // namespace
