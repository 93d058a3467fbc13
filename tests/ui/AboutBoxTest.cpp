// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <iterator>

#include "WindowProbe.h"
#include "platform/ProjectInfo.h"
#include "ui/AboutBox.h"
#include "ui/Application.h"
#include "ui/FontSubstitutions.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

template <typename T>
T* Control(const QWidget& box, const char* name) {
    return box.findChild<T*>(QString::fromLatin1(name));
}

struct LabelCase {
    const char* name;
    const char* text;
    QPoint position; // inside Panel1
};

const LabelCase kLabels[] = {
    {"ProductName", "Kelvara", {88, 16}},
    {"Version", "Version1.0", {88, 40}},
    {"Copyright", "Copyright © 2026 Kelvara developers", {8, 80}},
    {"Comments", "Comments\u3000\u3000", {8, 104}},
};

TEST(AboutBox, HoldsTheDesignedControlsAndTexts) {
    AboutBox box;
    EXPECT_EQ(box.objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(box.size(), QSize(298, 213));
    EXPECT_EQ(box.minimumSize(), QSize(298, 213)); // fixed: nothing to resize
    EXPECT_EQ(box.maximumSize(), QSize(298, 213));
    // The layout's "ＭＳ Ｐゴシック", as the face it maps to.
    EXPECT_EQ(box.font().family(), InstalledFace(QStringLiteral("ＭＳ Ｐゴシック")));
    EXPECT_NE(box.font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(box.font().pointSize(), 9);
    EXPECT_FALSE(box.isVisible());

    auto* panel = Control<QFrame>(box, "Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 281, 161));
    EXPECT_EQ(panel->frameShape(), QFrame::Box);
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);

    for (const LabelCase& c : kLabels) {
        SCOPED_TRACE(c.name);
        auto* label = Control<QLabel>(box, c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(label->pos(), c.position);
    }
    auto* comments = Control<QLabel>(box, "Comments");
    EXPECT_TRUE(comments->wordWrap());
    EXPECT_EQ(comments->height(), 24);
    EXPECT_GE(comments->width(), 54);

    auto* icon = Control<QLabel>(box, "ProgramIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parentWidget(), panel);
    EXPECT_EQ(icon->geometry(), QRect(8, 8, 65, 57));
    EXPECT_TRUE(icon->hasScaledContents());
    EXPECT_FALSE(icon->pixmap().isNull());

    auto* ok = Control<QPushButton>(box, "OKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(111, 180, 75, 25));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
}

TEST(AboutBox, EveryTextFitsItsLabelInTheSubstitutedFace) {
    // The layout was drawn for a different face; a label too small for the
    // face actually used cuts its text off.
    AboutBox box;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        EXPECT_LE(metrics.height(), room.height());
        // simplified() also takes the ideographic spaces off "Comments".
        const QStringList words =
            label->wordWrap() ? label->text().simplified().split(QLatin1Char(' ')) : QStringList{label->text()};
        for (const QString& word : words)
            EXPECT_LE(metrics.horizontalAdvance(word), room.width()) << word.toStdString();
    }
}

TEST(AboutBox, UsesTheProgramIconAtEverySize) {
    QIcon icon; // every size the program's resources hold
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/kelvara-%1.png").arg(size), QSize(size, size));
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : kIconSizes)
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    for (const QSize& size : sizes)
        EXPECT_FALSE(icon.pixmap(size).isNull()) << size.width();

    // A window carries the sizes a frame or a switcher draws, each one
    // drawn, and none of the large ones it would only decode and send.
    AboutBox box;
    const QIcon windowIcon = box.windowIcon();
    QList<QSize> windowSizes;
    for (int size : kIconSizes)
        if (size <= kLargestWindowIcon)
            windowSizes << QSize(size, size);
    ASSERT_TRUE(windowSizes.contains(QSize(16, 16)));
    ASSERT_TRUE(windowSizes.contains(QSize(48, 48)));
    EXPECT_EQ(windowIcon.availableSizes(), windowSizes);
    for (const QSize& size : windowSizes)
        EXPECT_EQ(windowIcon.pixmap(size).toImage(), icon.pixmap(size).toImage()) << size.width();
}

// One way the user can put the dialog away, and what exec() then returns.
struct Dismissal {
    const char* name;
    std::function<void(QDialog*)> dismiss;
    QDialog::DialogCode result;
};

const Dismissal kDismissals[] = {
    {"OK", [](QDialog* box) { Control<QPushButton>(*box, "OKButton")->click(); }, QDialog::Accepted},
    {"Return", [](QDialog* box) { QTest::keyClick(box, Qt::Key_Return); }, QDialog::Accepted},
    {"KeypadEnter", [](QDialog* box) { QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier); }, QDialog::Accepted},
    {"CloseBox", [](QDialog* box) { box->close(); }, QDialog::Rejected},
};

class AboutFromTheMenu : public ::testing::Test {
protected:
    MainWindow form;
    AboutBox box{&form};
    Ui::MainWindow& ui = form.controls();

    void SetUp() override { form.setAboutBox(&box); }

    // What the user can see of the main window.
    QStringList MainWindowState() const {
        QStringList state{ui.Edit1->text(),
                          ui.Edit2->text(),
                          ui.Edit3->text(),
                          ui.Edit4->text(),
                          QString::number(ui.PageControl1->currentIndex()),
                          form.windowTitle()};
        for (TSeries s : kAllSeries)
            state << QString::number(ChartPointCount(form.chart(s)));
        return state + TableTexts(form);
    }

    // What the open dialog shows.
    static QStringList DialogState(QWidget* modal) {
        QStringList state{modal->metaObject()->className(), modal->windowTitle(), QString::number(modal->width()),
                          QString::number(modal->height())};
        for (QLabel* label : modal->findChildren<QLabel*>())
            state << label->objectName() << label->text() << QString::number(label->isVisible());
        auto* ok = Control<QPushButton>(*modal, "OKButton");
        state << QString::number(ok->isVisible()) << QString::number(ok->isDefault());
        return state;
    }
};

TEST_F(AboutFromTheMenu, EachOpeningShowsTheSameDialogAndEveryDismissalLeavesTheMainWindowAlone) {
    form.show();
    ui.Edit2->setText(QStringLiteral("2e16"));
    ui.Button1->click();
    ui.PageControl1->setCurrentIndex(1);
    const QStringList before = MainWindowState();

    QList<QStringList> seen;
    for (const Dismissal& d : kDismissals) {
        SCOPED_TRACE(d.name);
        ModalDriver driver; // one per opening: a driver steps each dialog once
        driver.Then([&](QWidget* modal) {
            seen << DialogState(modal);
            d.dismiss(static_cast<QDialog*>(modal));
        });
        driver.Run([&] { ui.N1->trigger(); });

        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), d.result);
        EXPECT_EQ(MainWindowState(), before);
        EXPECT_TRUE(form.isVisible());
    }
    ASSERT_EQ(seen.size(), std::size(kDismissals));
    EXPECT_EQ(seen.front().value(0), QStringLiteral("AboutBox"));
    EXPECT_TRUE(seen.front().contains(QStringLiteral("Version1.0")));
    for (const QStringList& state : seen)
        EXPECT_EQ(state, seen.front());
}

TEST_F(AboutFromTheMenu, OpensInTheMiddleOfTheScreenEvenAfterBeingMoved) {
    // Away from the middle, so centring on the main window would show.
    form.move(300, 250);
    form.show();
    const QPoint middle = form.screen()->geometry().center();

    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ModalDriver driver;
        QPoint centre;
        driver.Then([&](QWidget* modal) {
            centre = modal->frameGeometry().center();
            modal->move(0, 0); // the user drags it aside before closing it
            static_cast<QDialog*>(modal)->accept();
        });
        driver.Run([&] { form.showAbout(); });
        ASSERT_TRUE(driver.AllStepsRan());
        EXPECT_LE((centre - middle).manhattanLength(), 1);
    }
}

// As the program starts it: no dialog given, so the window builds its own
// on first use, one the main window owns, and shows that one every time.
TEST(AboutOnFirstUse, TheWindowBuildsTheVersionDialogOnceAndShowsItEachTime) {
    MainWindow form;
    form.show();
    EXPECT_EQ(form.findChild<AboutBox*>(), nullptr);

    QList<QPointer<QWidget>> shown;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ModalDriver driver;
        QString version;
        driver.Then([&](QWidget* modal) {
            shown << modal;
            if (auto* label = modal->findChild<QLabel*>(QStringLiteral("Version")))
                version = label->text();
            static_cast<QDialog*>(modal)->accept();
        });
        driver.Run([&] { form.controls().N1->trigger(); });
        ASSERT_TRUE(driver.AllStepsRan());
        EXPECT_EQ(version, QStringLiteral("Version1.0"));
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_NE(qobject_cast<AboutBox*>(shown.front().data()), nullptr);
    EXPECT_EQ(shown.front(), shown.back());
    EXPECT_EQ(shown.front()->parentWidget(), &form);
    EXPECT_EQ(form.findChildren<AboutBox*>().size(), 1);
}

} // namespace
