// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AccessibleNames.h"

#include "ui_MainWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QTabBar>

#include "plot/RunSet.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"

namespace {

// A chart as a screen reader meets it: its name and what it shows, as set
// on the view, and then its runs, counted at the moment it is asked.
class TChartAccessible : public QAccessibleWidget {
public:
    explicit TChartAccessible(TChartView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Description)
            return text;
        const TLineChart* chart = static_cast<const TChartView*>(widget())->LineChart();
        if (chart == nullptr)
            return text;
        const TRunSet& all = chart->Runs();
        std::size_t hidden = 0;
        for (std::size_t run = 0; run < all.Count(); ++run)
            hidden += all.Visible(run) ? 0 : 1;
        const QString runs = RunsSentence(all.Count(), hidden);
        return text.isEmpty() ? runs : QCoreApplication::translate("AccessibleNames", "%1%2").arg(text, runs);
    }
};

QAccessibleInterface* ChartAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TChartView") && object != nullptr && object->isWidgetType())
        return new TChartAccessible(static_cast<TChartView*>(object));
    return nullptr;
}

void Name(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// The table's header row, as its cells show it.
QString ColumnList(const QTableWidget& table) {
    QStringList headers;
    for (int column = 0; column < table.columnCount(); ++column)
        if (const QTableWidgetItem* item = table.item(0, column))
            headers << item->text();
    return headers.join(QCoreApplication::translate("AccessibleNames", "、"));
}

} // namespace

QString RunsSentence(std::size_t runs, std::size_t hidden) {
    const int count = static_cast<int>(runs);
    const int hiddenCount = static_cast<int>(hidden);
    if (count == 0)
        return QCoreApplication::translate("AccessibleNames", "実行はまだありません");
    QString sentence = QCoreApplication::translate("AccessibleNames", "実行 %n 件", "runs on a chart", count);
    if (hiddenCount > 0)
        sentence +=
            QCoreApplication::translate("AccessibleNames", "（うち %n 件は非表示）", "runs hidden", hiddenCount);
    return sentence;
}

void NameControlsForScreenReaders(Ui::MainWindow& ui) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ChartAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;

    // The fields' tool tips say what each holds and where a level is
    // measured from; a screen reader gives them as the description.
    ui.Edit1->setAccessibleName(QCoreApplication::translate("AccessibleNames", "ドナー準位 E_D1（meV）"));
    ui.Edit2->setAccessibleName(QCoreApplication::translate("AccessibleNames", "ドナー密度 N_D1（cm⁻³）"));
    ui.Edit3->setAccessibleName(QCoreApplication::translate("AccessibleNames", "アクセプタ準位 E_A1（meV）"));
    ui.Edit4->setAccessibleName(QCoreApplication::translate("AccessibleNames", "アクセプタ密度 N_A1（cm⁻³）"));
    for (QLineEdit* field : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4})
        field->setAccessibleDescription(field->toolTip());

    ui.Button1->setAccessibleDescription(QCoreApplication::translate(
        "AccessibleNames", "4 つの値で 10 K から 1000 K まで計算し、グラフに線を加えて表に値を示します（Enter でも）"));
    ui.BitBtn1->setAccessibleDescription(
        QCoreApplication::translate("AccessibleNames", "ウィンドウを閉じて終わります"));
    // The tab control; its row of tabs is read as the tab in front, named
    // by its title and described by its tool tip.
    Name(ui.PageControl1, QCoreApplication::translate("AccessibleNames", "ページ"),
         QCoreApplication::translate("AccessibleNames",
                                     "電子濃度、正孔濃度、フェルミ準位のグラフと、データの表、測定データの表"));
    ui.PageControl1->setTabToolTip(0, QCoreApplication::translate("AccessibleNames", "電子濃度 n のグラフ"));
    ui.PageControl1->setTabToolTip(1, QCoreApplication::translate("AccessibleNames", "正孔濃度 p のグラフ"));
    ui.PageControl1->setTabToolTip(2, QCoreApplication::translate("AccessibleNames", "フェルミ準位 Ef のグラフ"));
    ui.PageControl1->setTabToolTip(3, QCoreApplication::translate("AccessibleNames", "温度ごとの Ef、n、p の表"));
    ui.PageControl1->setTabToolTip(
        4, QCoreApplication::translate("AccessibleNames", "開いた測定データの点と、フィットの残差の表"));

    Name(ui.Chart1, QCoreApplication::translate("AccessibleNames", "電子濃度のグラフ"),
         QCoreApplication::translate("AccessibleNames",
                                     "電子濃度 n（cm⁻³、対数目盛）を 1000/T（1/K）に対して描いています。"));
    Name(ui.Chart2, QCoreApplication::translate("AccessibleNames", "正孔濃度のグラフ"),
         QCoreApplication::translate("AccessibleNames",
                                     "正孔濃度 p（cm⁻³、対数目盛）を 1000/T（1/K）に対して描いています。"));
    Name(ui.Chart3, QCoreApplication::translate("AccessibleNames", "フェルミ準位のグラフ"),
         QCoreApplication::translate(
             "AccessibleNames", "フェルミ準位 Ef（eV、価電子帯の上端から）を 1000/T（1/K）に対して描いています。"));

    Name(ui.MeasuredGrid, QCoreApplication::translate("AccessibleNames", "測定データの表"),
         QCoreApplication::translate("AccessibleNames",
                                     "「測定データを開く…」で開いた点: ファイルの行、温度、密度、不確かさと、"
                                     "フィットの後は残差。Ctrl+C で選んだセルをコピーします"));

    DescribeResultTable(*ui.StringGrid1);
}

void DescribeResultTable(QTableWidget& table) {
    Name(&table, QCoreApplication::translate("AccessibleNames", "データの表"),
         QCoreApplication::translate(
             "AccessibleNames",
             "列: %1。1 行目が見出しで、10 K から 1000 K までの値が続きます。Ctrl+C で選んだセルをコピーします")
             .arg(ColumnList(table)));
}
