// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on screens it fits and on screens it does not: its outer
// frame always lies on the screen, and its controls keep their places,
// scrolled to where they are out of sight.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "WindowProbe.h"
#include "ui/FramePlacement.h"

namespace {

struct TPlaceCase {
    const char* name;
    QRect available;
    QRect expected;
};

void PrintTo(const TPlaceCase& c, std::ostream* out) { *out << c.name; }

const QRect kStated(182, 100, 837, 600);

class FramePlace : public ::testing::TestWithParam<TPlaceCase> {};

TEST_P(FramePlace, LiesOnTheAvailableArea) {
    const TPlaceCase& c = GetParam();
    const QRect place = PlaceFrame(kStated, c.available);
    EXPECT_EQ(place, c.expected) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    EXPECT_TRUE(c.available.contains(place));
}

INSTANTIATE_TEST_SUITE_P(Screens, FramePlace,
                         ::testing::Values(
                             // Where it fits, at the stated place.
                             TPlaceCase{"Fits", QRect(0, 0, 1280, 900), kStated},
                             TPlaceCase{"FitsBelowAPanel", QRect(0, 30, 1280, 870), kStated},
                             TPlaceCase{"FitsExactlyAtItsPlace", QRect(182, 100, 837, 600), kStated},
                             // Where it fits elsewhere, moved just far enough inside.
                             TPlaceCase{"MovedLeft", QRect(0, 0, 1000, 768), QRect(163, 100, 837, 600)},
                             TPlaceCase{"MovedUp", QRect(0, 0, 1280, 650), QRect(182, 50, 837, 600)},
                             TPlaceCase{"BelowATallPanel", QRect(0, 200, 1280, 800), QRect(182, 200, 837, 600)},
                             TPlaceCase{"OnASecondScreen", QRect(1280, 0, 1024, 768), QRect(1280, 100, 837, 600)},
                             TPlaceCase{"OnAScreenToTheLeft", QRect(-1024, 0, 1024, 768), QRect(-837, 100, 837, 600)},
                             // Where it is larger, as large as the area, at its edge.
                             TPlaceCase{"Small", QRect(0, 0, 640, 480), QRect(0, 0, 640, 480)},
                             TPlaceCase{"Medium", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
                             TPlaceCase{"ScaledByTwo", QRect(0, 0, 640, 450), QRect(0, 0, 640, 450)},
                             TPlaceCase{"ScaledByOneAndAHalf", QRect(0, 0, 853, 600), QRect(16, 0, 837, 600)},
                             TPlaceCase{"TooNarrowOnly", QRect(0, 0, 700, 1000), QRect(0, 100, 700, 600)},
                             TPlaceCase{"TooLowOnly", QRect(0, 0, 1280, 500), QRect(182, 0, 837, 500)},
                             TPlaceCase{"SmallSecondScreen", QRect(1280, 24, 640, 456), QRect(1280, 24, 640, 456)}),
                         [](const ::testing::TestParamInfo<TPlaceCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(FramePlace, NoAreaAtAllLeavesTheStatedPlace) { EXPECT_EQ(PlaceFrame(kStated, QRect()), kStated); }

// At a fractional scale factor the frame keeps a pixel of the area in hand
// on the right and at the bottom (the inside and the frame are rounded to
// the screen's pixels each); at a whole one it may fill the area.
TEST(FramePlace, AtAFractionalScaleFactorAPixelIsKeptInHand) {
    const QRect scaled(0, 0, 853, 600); // 1280 x 900 at 1.5
    EXPECT_EQ(PlaceFrame(kStated, scaled, 1.5), QRect(15, 0, 837, 599));
    EXPECT_EQ(PlaceFrame(kStated, scaled, 1.25), QRect(15, 0, 837, 599));
    EXPECT_EQ(PlaceFrame(kStated, scaled, 1.0), QRect(16, 0, 837, 600));
    EXPECT_EQ(PlaceFrame(kStated, scaled, 2.0), QRect(16, 0, 837, 600));
    // Where it fits with a pixel to spare, it stays at the stated place.
    EXPECT_EQ(PlaceFrame(kStated, QRect(0, 0, 1020, 701), 1.5), kStated);
    EXPECT_EQ(PlaceFrame(kStated, QRect(0, 0, 1019, 700), 1.5), QRect(181, 99, 837, 600));
}

// The test program's second offscreen screen, 640 x 480 (ui_test_main).
QScreen* SmallScreen() {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == QSize(640, 480))
            return screen;
    return nullptr;
}

TEST(FramePlacement, OnAScreenTooSmallTheFrameFillsItAndTheContentScrolls) {
    QScreen* small = SmallScreen();
    ASSERT_NE(small, nullptr) << "the tests' small screen is missing";
    MainWindow form;
    form.move(small->geometry().topLeft() + QPoint(100, 50)); // as a user would drag it there
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(WaitUntil([&] { return form.frameGeometry() == small->availableGeometry(); }))
        << "frame at " << form.frameGeometry().x() << "," << form.frameGeometry().y() << " size "
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();

    // The controls keep their stated places and sizes, in a scrolled area.
    Ui::MainWindow& ui = form.controls();
    EXPECT_EQ(ui.Button1->geometry(), QRect(48, 232, 193, 89));
    EXPECT_EQ(ui.PageControl1->geometry(), QRect(272, 24, 537, 521));
    auto* scroll = qobject_cast<QScrollArea*>(form.centralWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());

    // 「実 行」 is in sight and a click on it runs the sweep.
    const QRect button(ui.Button1->mapTo(scroll->viewport(), QPoint()), ui.Button1->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(button));
    QTest::mouseClick(ui.Button1, Qt::LeftButton);
    EXPECT_TRUE(form.statusLine()->text().startsWith(QStringLiteral("全 100 点で中性条件を満たしました")));

    // The far corner of the tab control is reached by scrolling to the end.
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const QPoint corner = ui.PageControl1->mapTo(scroll->viewport(), QPoint(536, 520));
    EXPECT_TRUE(scroll->viewport()->rect().contains(corner));
}

} // namespace
