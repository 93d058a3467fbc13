// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The charts' two landmarks options: 「準位を表示」 on the Fermi-level chart
// (the band edges, the impurity levels and the intrinsic level of the
// latest computed run) and 「温度目盛を表示」 (a kelvin axis along the top of
// all three charts). Off at first, so the charts look as they always did;
// on, in every picture of the chart as on the screen.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "ModalDriver.h"
#include "PictureCompare.h"
#include "WindowProbe.h"
#include "carriers/IntrinsicLevel.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui/ModelDialog.h"
#include "ui_MainWindow.h"
#include "ui_ModelDialog.h"

namespace {

class Landmarks : public ::testing::Test {
protected:
    Landmarks() {
        form.show();
        QApplication::processEvents();
    }
    TChartView* ViewOf(TSeries series) const { return ChartViewOf(ui, series); }
    // The chart menu's action of that object name, or null.
    static QAction* MenuAction(QMenu& menu, const char* name) {
        for (QAction* action : menu.actions())
            if (action->objectName() == QLatin1String(name))
                return action;
        return nullptr;
    }
    // Turns an option on or off from series' chart menu, as the user does.
    void Toggle(TSeries series, const char* name) {
        std::unique_ptr<QMenu> menu(ViewOf(series)->CreateContextMenu());
        QAction* action = MenuAction(*menu, name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    void Press(const char* donorLevel) {
        ui.Edit1->setText(QString::fromLatin1(donorLevel));
        ui.Button1->click();
        QApplication::processEvents();
    }
    const TLineChart& Fermi() const { return form.chart(TSeries::FermiLevel); }
    // The landmark named E with subscript, at x = 1000/T.
    double LevelAt(const QString& subscript, double x) const {
        for (const TLandmark& landmark : Fermi().Landmarks())
            if (landmark.subscript == subscript)
                for (const TChartPoint& p : landmark.points)
                    if (p.x == x)
                        return p.y;
        ADD_FAILURE() << "no E_" << subscript.toStdString() << " at " << x;
        return NAN;
    }

    MainWindow form;
    Ui::MainWindow& ui = form.controls();
};

TEST_F(Landmarks, AreOffAtFirstAndOnlyTheFermiLevelChartOffersTheLevels) {
    Press("39");
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        std::unique_ptr<QMenu> menu(ViewOf(s)->CreateContextMenu());
        QAction* kelvin = MenuAction(*menu, "ShowTemperatureAxis");
        ASSERT_NE(kelvin, nullptr);
        EXPECT_EQ(kelvin->text(), QStringLiteral("温度目盛を表示(&T)"));
        EXPECT_TRUE(kelvin->isCheckable());
        EXPECT_FALSE(kelvin->isChecked());
        QAction* levels = MenuAction(*menu, "ShowLevels");
        if (s == TSeries::FermiLevel) {
            ASSERT_NE(levels, nullptr);
            EXPECT_EQ(levels->text(), QStringLiteral("準位を表示(&L)"));
            EXPECT_TRUE(levels->isCheckable());
            EXPECT_FALSE(levels->isChecked());
        } else {
            EXPECT_EQ(levels, nullptr);
        }
        EXPECT_EQ(form.chart(s).TemperatureAxis(), nullptr);
        EXPECT_EQ(form.chart(s).Chart()->axes(Qt::Horizontal).size(), 1);
        EXPECT_FALSE(form.chart(s).LandmarksShown());
    }
}

TEST_F(Landmarks, TheLevelsAreThoseOfTheLatestComputedRunAndTheAxisMakesRoomForThem) {
    Press("39");
    const QList<double> dataOnly{Fermi().AxisY()->min(), Fermi().AxisY()->max()};
    Press("50");
    Toggle(TSeries::FermiLevel, "ShowLevels");
    ASSERT_TRUE(Fermi().LandmarksShown());
    QStringList names;
    for (const TLandmark& landmark : Fermi().Landmarks())
        names << landmark.symbol + landmark.subscript + (landmark.dotted ? QStringLiteral(":") : QStringLiteral("-"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ec-"), QStringLiteral("Ev-"), QStringLiteral("ED-"),
                                  QStringLiteral("EA-"), QStringLiteral("Ei:")}));
    for (double x : {1.0, 10.0, 100.0}) {
        EXPECT_DOUBLE_EQ(LevelAt(QStringLiteral("c"), x), 1.12);
        EXPECT_DOUBLE_EQ(LevelAt(QStringLiteral("v"), x), 0.0);
        EXPECT_NEAR(LevelAt(QStringLiteral("D"), x), 1.12 - 0.050, 1e-12);
        EXPECT_NEAR(LevelAt(QStringLiteral("A"), x), 0.045, 1e-12);
    }
    EXPECT_NEAR(LevelAt(QStringLiteral("i"), 1.0), 0.56 + 0.75 * 8.617e-5 * 1000 * std::log(0.55 / 0.33), 1e-12);
    // The axis holds the bands: Ev = 0 and Ec = 1.12 eV are in view.
    EXPECT_LE(Fermi().AxisY()->min(), 0.0);
    EXPECT_GE(Fermi().AxisY()->max(), 1.12);

    // The last run taken back: the levels of the one before.
    ViewOf(TSeries::Holes)->RemoveLastRun();
    EXPECT_NEAR(LevelAt(QStringLiteral("D"), 10.0), 1.12 - 0.039, 1e-12);
    // A loaded file says nothing of its doping: the computed run's stay.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.txt"));
    ASSERT_TRUE(form.saveFile(path));
    ASSERT_TRUE(form.loadFile(path));
    EXPECT_NEAR(LevelAt(QStringLiteral("D"), 10.0), 1.12 - 0.039, 1e-12);

    Toggle(TSeries::FermiLevel, "ShowLevels");
    EXPECT_FALSE(Fermi().LandmarksShown());
    EXPECT_EQ((QList<double>{Fermi().AxisY()->min(), Fermi().AxisY()->max()}), dataOnly);

    // Emptied charts have no run to show the levels of.
    Toggle(TSeries::FermiLevel, "ShowLevels");
    form.clearCharts();
    EXPECT_TRUE(Fermi().Landmarks().empty());
}

TEST_F(Landmarks, WithATemperatureDependentGapEcFollowsIt) {
    ModalDriver driver;
    driver.Then([](QWidget* modal) {
        auto* dialog = qobject_cast<ModelDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->controls().SiMaterial->click();
        dialog->controls().OKButton->click();
    });
    driver.Run([&] { ui.ModelSettings1->trigger(); });
    ASSERT_TRUE(form.model().varshni);
    Press("45");
    EXPECT_TRUE(Fermi().LegendTexts().isEmpty());
    Press("45");
    EXPECT_EQ(Fermi().LegendTexts().last(),
              QStringLiteral("E_D 45 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: Si（Eg(T)）、g_D = 2、g_A = 4"));
    Toggle(TSeries::FermiLevel, "ShowLevels");
    for (double T : {10.0, 300.0, 1000.0}) {
        SCOPED_TRACE(T);
        const double gap = GapAt(form.model(), T);
        EXPECT_DOUBLE_EQ(LevelAt(QStringLiteral("c"), 1000.0 / T), gap);
        EXPECT_DOUBLE_EQ(LevelAt(QStringLiteral("D"), 1000.0 / T), gap - 0.045);
        EXPECT_DOUBLE_EQ(LevelAt(QStringLiteral("i"), 1000.0 / T), IntrinsicLevel(form.model(), T));
    }
    EXPECT_GT(LevelAt(QStringLiteral("c"), 100.0) - LevelAt(QStringLiteral("c"), 1.0), 0.1);
}

TEST_F(Landmarks, TheKelvinAxisMarksTheBooksTemperaturesOnAllThreeCharts) {
    Press("39");
    Toggle(TSeries::Holes, "ShowTemperatureAxis");
    QApplication::processEvents();
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        const TLineChart& chart = form.chart(s);
        QCategoryAxis* kelvin = chart.TemperatureAxis();
        ASSERT_NE(kelvin, nullptr);
        EXPECT_EQ(kelvin->alignment(), Qt::AlignTop);
        EXPECT_EQ(kelvin->titleText(), QStringLiteral("T [K]"));
        EXPECT_EQ(kelvin->min(), chart.AxisX()->min());
        EXPECT_EQ(kelvin->max(), chart.AxisX()->max());
        // Over 0 … 100 the labels of 500, 300 and 200 K would touch 1000 K's.
        EXPECT_EQ(kelvin->categoriesLabels(),
                  (QStringList{QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("50"),
                               QStringLiteral("20"), QStringLiteral("10")}));
        EXPECT_EQ(kelvin->endValue(QStringLiteral("50")), 20.0);
        EXPECT_EQ(kelvin->endValue(QStringLiteral("10")), 100.0);
        std::unique_ptr<QMenu> menu(ViewOf(s)->CreateContextMenu());
        EXPECT_TRUE(MenuAction(*menu, "ShowTemperatureAxis")->isChecked());
    }

    // Zoomed in to 1000/T between 2 and 6, the labels there come back.
    TLineChart& electrons = *ViewOf(TSeries::Electrons)->LineChart();
    const QRectF area = electrons.Chart()->plotArea();
    const double perUnit = area.width() / (electrons.AxisX()->max() - electrons.AxisX()->min());
    electrons.ZoomTo(QRectF(area.left() + 1.5 * perUnit, area.top() + 10, 5 * perUnit, area.height() - 20));
    QApplication::processEvents();
    EXPECT_EQ(electrons.TemperatureAxis()->min(), electrons.AxisX()->min());
    const QStringList zoomed = electrons.TemperatureAxis()->categoriesLabels();
    EXPECT_TRUE(zoomed.contains(QStringLiteral("500")) && zoomed.contains(QStringLiteral("300"))
                && zoomed.contains(QStringLiteral("200")))
        << zoomed.join(QLatin1Char(' ')).toStdString();

    Toggle(TSeries::FermiLevel, "ShowTemperatureAxis");
    for (TSeries s : kAllSeries) {
        EXPECT_EQ(form.chart(s).TemperatureAxis(), nullptr) << SeriesName(s);
        EXPECT_EQ(form.chart(s).Chart()->axes(Qt::Horizontal).size(), 1) << SeriesName(s);
    }
}

TEST_F(Landmarks, PicturesShowTheOptionsTheLegendAndEveryRunAsOnTheScreen) {
    for (int run = 0; run < 11; ++run)
        Press(QByteArray::number(30 + 3 * run).constData());
    ui.PageControl1->setCurrentWidget(ui.TabSheet3);
    QApplication::processEvents();
    TChartView* view = ViewOf(TSeries::FermiLevel);
    const QImage plain = view->grab().toImage();
    Toggle(TSeries::FermiLevel, "ShowLevels");
    Toggle(TSeries::FermiLevel, "ShowTemperatureAxis");
    QApplication::processEvents();
    ASSERT_TRUE(Fermi().LegendShown());
    // The options change the picture (a check that they are drawn at all).
    EXPECT_FALSE(Agree(DifferenceAtSize(view->grab().toImage(), plain)));
    QTemporaryDir dir;
    ExpectEveryPictureAsOnScreen(*view, dir);
}

} // namespace
