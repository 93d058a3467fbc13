// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the program's start-up: a plain QMainWindow of the
// main window's shape (a menu bar, four tabs holding three empty chart
// views and a 4 x 102 table) with nothing of the program's own: no fonts,
// translations, icon, dialogs or charts set up. bench/startup.sh starts it
// side by side with the program.
//   bare_window [title]     (default title "BareWindow")

#include <QApplication>
#include <QChartView>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("BareWindow"));
    window.setGeometry(182, 100, 837, 600);

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("ファイル"));
    file->addAction(QStringLiteral("開く"));
    file->addAction(QStringLiteral("保存"));
    file->addAction(QStringLiteral("終わり"));
    window.menuBar()->addMenu(QStringLiteral("ヘルプ"))->addAction(QStringLiteral("バージョン"));

    auto* central = new QWidget;
    auto* tabs = new QTabWidget(central);
    tabs->setGeometry(272, 24, 537, 521);
    for (const QString& title :
         {QStringLiteral("電子濃度"), QStringLiteral("正孔濃度"), QStringLiteral("フェルミ準位")}) {
        auto* page = new QWidget;
        (new QChartView(page))->setGeometry(8, 8, 513, 481);
        tabs->addTab(page, title);
    }
    auto* page = new QWidget;
    (new QTableWidget(102, 4, page))->setGeometry(8, 8, 513, 481);
    tabs->addTab(page, QStringLiteral("データ"));
    tabs->setCurrentIndex(3);
    window.setCentralWidget(central);

    window.show();
    return QApplication::exec();
}
