<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>AboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>Version information</translation>
    </message>
    <message>
        <source>Comments&#x3000;&#x3000;</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>実行はまだありません</source>
        <translation>No runs yet</translation>
    </message>
    <message>
        <source>ドナー準位 E_D1（meV）</source>
        <translation>Donor level E_D1 (meV)</translation>
    </message>
    <message>
        <source>ドナー密度 N_D1（cm⁻³）</source>
        <translation>Donor density N_D1 (cm⁻³)</translation>
    </message>
    <message>
        <source>アクセプタ準位 E_A1（meV）</source>
        <translation>Acceptor level E_A1 (meV)</translation>
    </message>
    <message>
        <source>アクセプタ密度 N_A1（cm⁻³）</source>
        <translation>Acceptor density N_A1 (cm⁻³)</translation>
    </message>
    <message>
        <source>4 つの値で 10 K から 1000 K まで計算し、グラフに線を加えて表に値を示します（Enter でも）</source>
        <translation>Computes 10 K to 1000 K with the four values, adds the run to the charts and shows its values in the table (Enter does too)</translation>
    </message>
    <message>
        <source>ウィンドウを閉じて終わります</source>
        <translation>Closes the window and ends the program</translation>
    </message>
    <message>
        <source>ページ</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>電子濃度のグラフ</source>
        <translation>Electron density chart</translation>
    </message>
    <message>
        <source>電子濃度 n（cm⁻³、対数目盛）を 1000/T（1/K）に対して描いています。</source>
        <translation>Electron density n (cm⁻³, logarithmic scale) against 1000/T (1/K).</translation>
    </message>
    <message>
        <source>正孔濃度のグラフ</source>
        <translation>Hole density chart</translation>
    </message>
    <message>
        <source>正孔濃度 p（cm⁻³、対数目盛）を 1000/T（1/K）に対して描いています。</source>
        <translation>Hole density p (cm⁻³, logarithmic scale) against 1000/T (1/K).</translation>
    </message>
    <message>
        <source>フェルミ準位のグラフ</source>
        <translation>Fermi level chart</translation>
    </message>
    <message>
        <source>フェルミ準位 Ef（eV、価電子帯の上端から）を 1000/T（1/K）に対して描いています。</source>
        <translation>Fermi level Ef (eV, from the top of the valence band) against 1000/T (1/K).</translation>
    </message>
    <message>
        <source>データの表</source>
        <translation>Data table</translation>
    </message>
    <message>
        <source>列: %1。1 行目が見出しで、10 K から 1000 K までの値が続きます。Ctrl+C で選んだセルをコピーします</source>
        <translation>Columns: %1. The first row holds the headers, then the values from 10 K to 1000 K follow. Ctrl+C copies the selected cells</translation>
    </message>
    <message numerus="yes">
        <source>実行 %n 件</source>
        <comment>runs on a chart</comment>
        <translation>
            <numerusform>%n run</numerusform>
            <numerusform>%n runs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>（うち %n 件は非表示）</source>
        <comment>runs hidden</comment>
        <translation>
            <numerusform> (%n of them hidden)</numerusform>
            <numerusform> (%n of them hidden)</numerusform>
        </translation>
    </message>
    <message>
        <source>電子濃度 n のグラフ</source>
        <translation>The electron density n chart</translation>
    </message>
    <message>
        <source>正孔濃度 p のグラフ</source>
        <translation>The hole density p chart</translation>
    </message>
    <message>
        <source>フェルミ準位 Ef のグラフ</source>
        <translation>The Fermi level Ef chart</translation>
    </message>
    <message>
        <source>温度ごとの Ef、n、p の表</source>
        <translation>Ef, n and p at every temperature, as a table</translation>
    </message>
    <message>
        <source>電子濃度、正孔濃度、フェルミ準位のグラフと、データの表、測定データの表</source>
        <translation>The electron density, hole density and Fermi level charts, the data table and the measured data table</translation>
    </message>
    <message>
        <source>開いた測定データの点と、フィットの残差の表</source>
        <translation>The measured points opened, and the fit&apos;s residuals</translation>
    </message>
    <message>
        <source>測定データの表</source>
        <translation>Measured data table</translation>
    </message>
    <message>
        <source>「測定データを開く…」で開いた点: ファイルの行、温度、密度、不確かさと、フィットの後は残差。Ctrl+C で選んだセルをコピーします</source>
        <translation>The points opened with Open Measured Data…: the file&apos;s line, the temperature, the density, the uncertainty and, after a fit, the residual. Ctrl+C copies the cells chosen</translation>
    </message>
</context>
<context>
    <name>ChartImageSave</name>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PNG 画像・2 倍の大きさ (*.png)</source>
        <translation>PNG image, twice the size (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>画像を保存</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>画像の保存に失敗しました。</source>
        <translation>The picture could not be saved.</translation>
    </message>
</context>
<context>
    <name>DetailColumns</name>
    <message>
        <source>読み込んだファイルにはこの値がありません</source>
        <translation>A loaded file does not hold this value</translation>
    </message>
</context>
<context>
    <name>ExceptionDisplay</name>
    <message>
        <source>メモリが足りません。</source>
        <translation>Not enough memory.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>テキストファイル (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>測定データを開く</source>
        <translation>Open Measured Data</translation>
    </message>
    <message>
        <source>測定データ (*.txt *.csv *.dat *.tsv)</source>
        <translation>Measured data (*.txt *.csv *.dat *.tsv)</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>ドナー %1</source>
        <translation>donor %1</translation>
    </message>
    <message>
        <source>アクセプタ %1</source>
        <translation>acceptor %1</translation>
    </message>
    <message>
        <source>%1 の準位（伝導帯の下端から下へ）</source>
        <translation>The level of %1 (down from the conduction band edge)</translation>
    </message>
    <message>
        <source>%1 の準位（価電子帯の上端から上へ）</source>
        <translation>The level of %1 (up from the valence band edge)</translation>
    </message>
    <message>
        <source>%1 の密度</source>
        <translation>The density of %1</translation>
    </message>
    <message>
        <source>%1 の縮退因子</source>
        <translation>The degeneracy factor of %1</translation>
    </message>
    <message>
        <source>Hall 因子: 本当の密度 = r_H × 測った Hall 密度</source>
        <translation>Hall factor: the true density = r_H × the Hall density measured</translation>
    </message>
    <message>
        <source>フィット</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>フィットするもの</source>
        <translation>What to fit</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>初期値・固定値</source>
        <translation>Start or held value</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>チェックしたパラメータをフィットし、ほかは値のまま固定します</source>
        <translation>The parameters checked are fitted; the others are held at their values</translation>
    </message>
    <message>
        <source>測ったキャリア:</source>
        <translation>Carrier measured:</translation>
    </message>
    <message>
        <source>電子 n</source>
        <translation>Electrons n</translation>
    </message>
    <message>
        <source>正孔 p</source>
        <translation>Holes p</translation>
    </message>
    <message>
        <source>範囲:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>この温度 [K] より低い点はフィットしません（空なら限りなし）</source>
        <translation>Points below this temperature [K] are not fitted (empty: no bound)</translation>
    </message>
    <message>
        <source>この温度 [K] より高い点はフィットしません（空なら限りなし）</source>
        <translation>Points above this temperature [K] are not fitted (empty: no bound)</translation>
    </message>
    <message>
        <source>フィット(&amp;F)</source>
        <translation>&amp;Fit</translation>
    </message>
    <message>
        <source>中止(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>始点 %v / %m</source>
        <translation>Start %v of %m</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>フィットした変数の相関係数 r</source>
        <translation>The correlation coefficients r of the variables fitted</translation>
    </message>
    <message>
        <source>残差 ln 測定 − ln フィット（白抜きは範囲の外の点）</source>
        <translation>Residuals ln measured − ln fitted (hollow: points outside the range)</translation>
    </message>
    <message>
        <source>入力欄に反映(&amp;A)</source>
        <translation>&amp;Apply to the fields</translation>
    </message>
    <message>
        <source>フィットした値を入力欄と詳細設定に入れます</source>
        <translation>Puts the fitted values into the fields and the model settings</translation>
    </message>
    <message>
        <source>結果をコピー(&amp;Y)</source>
        <translation>Cop&amp;y results</translation>
    </message>
    <message>
        <source>結果をタブ区切りのテキストでクリップボードに</source>
        <translation>Copies the results to the clipboard as tab-separated text</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>測定データ: %1（%2 点、%3 K、不確かさ付き）</source>
        <translation>Measured data: %1 (%2 points, %3 K, with uncertainties)</translation>
    </message>
    <message>
        <source>測定データ: %1（%2 点、%3 K、不確かさなし）</source>
        <translation>Measured data: %1 (%2 points, %3 K, without uncertainties)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; は 0 K より大きくしてください</source>
        <translation>%1: &apos;%2&apos; must be above 0 K</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; は 0 より大きく %3 以下の数にしてください</source>
        <translation>%1: &apos;%2&apos; must be a number above 0 and at most %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; は 0 以上にしてください</source>
        <translation>%1: &apos;%2&apos; must be 0 or more</translation>
    </message>
    <message>
        <source>範囲の下限</source>
        <translation>Lower end of the range</translation>
    </message>
    <message>
        <source>範囲の上限</source>
        <translation>Upper end of the range</translation>
    </message>
    <message>
        <source>範囲の下限は上限より小さくしてください</source>
        <translation>The lower end of the range must be below the upper end</translation>
    </message>
    <message>
        <source>測定データがありません。「ファイル」→「測定データを開く…」で開いてください</source>
        <translation>There are no measured data. Open them with File → Open Measured Data…</translation>
    </message>
    <message>
        <source>フィットしています…</source>
        <translation>Fitting…</translation>
    </message>
    <message>
        <source>中止しています…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>フィットを中止しました</source>
        <translation>The fit was cancelled</translation>
    </message>
    <message>
        <source>フィットしました（始点 %1 個）</source>
        <translation>Fitted (%1 starts)</translation>
    </message>
    <message>
        <source>収束しませんでした</source>
        <translation>Did not converge</translation>
    </message>
    <message>
        <source>ドナーを加える</source>
        <translation>Add a donor</translation>
    </message>
    <message>
        <source>ドナーの種をもう一つ加えます（E_D2、N_D2、g_D2 …。8 種まで）</source>
        <translation>Adds another donor species (E_D2, N_D2, g_D2 …; up to 8)</translation>
    </message>
    <message>
        <source>アクセプタを加える</source>
        <translation>Add an acceptor</translation>
    </message>
    <message>
        <source>アクセプタの種をもう一つ加えます（E_A2、N_A2、g_A2 …。8 種まで）</source>
        <translation>Adds another acceptor species (E_A2, N_A2, g_A2 …; up to 8)</translation>
    </message>
    <message>
        <source>選んだ種を除く</source>
        <translation>Remove the species chosen</translation>
    </message>
    <message>
        <source>表で選んだ行の種（2 種目から）を除きます</source>
        <translation>Removes the species of the row chosen in the table (from the second one on)</translation>
    </message>
    <message>
        <source>フィットするパラメータ</source>
        <translation>Parameters to fit</translation>
    </message>
    <message>
        <source>フィットの結果</source>
        <translation>Results of the fit</translation>
    </message>
    <message>
        <source>相関行列</source>
        <translation>Correlation matrix</translation>
    </message>
    <message>
        <source>残差のグラフ</source>
        <translation>Chart of the residuals</translation>
    </message>
    <message>
        <source>範囲の下限 [K]</source>
        <translation>Lower end of the range [K]</translation>
    </message>
    <message>
        <source>範囲の上限 [K]</source>
        <translation>Upper end of the range [K]</translation>
    </message>
</context>
<context>
    <name>GridClipboard</name>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>すべて選択(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>qrc:/help/usage.ja.html</source>
        <comment>the built-in help page in this language</comment>
        <translation>qrc:/help/usage.en.html</translation>
    </message>
    <message>
        <source>Kelvara の使い方</source>
        <translation>How to use Kelvara</translation>
    </message>
    <message>
        <source>入力、グラフ、メニュー、状態の表示、コマンドラインとマニュアルの説明</source>
        <translation>On the inputs, the charts, the menus, the status line, the command line and the manual pages</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ドナーのイオン化エネルギー（伝導帯の下端から測る）[meV]</source>
        <translation>Donor ionisation energy (measured down from the conduction band) [meV]</translation>
    </message>
    <message>
        <source>ドナーの密度 [cm⁻³]</source>
        <translation>Donor density [cm⁻³]</translation>
    </message>
    <message>
        <source>アクセプタのイオン化エネルギー（価電子帯の上端から測る）[meV]</source>
        <translation>Acceptor ionisation energy (measured up from the valence band) [meV]</translation>
    </message>
    <message>
        <source>アクセプタの密度 [cm⁻³]</source>
        <translation>Acceptor density [cm⁻³]</translation>
    </message>
    <message>
        <source>保存しました: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>画像を保存しました: %1</source>
        <translation>Picture saved: %1</translation>
    </message>
    <message>
        <source>画像をコピーしました</source>
        <translation>Picture copied</translation>
    </message>
    <message>
        <source>グラフを消去しました（データの表はそのままです）</source>
        <translation>Charts cleared (the data table stays as it is)</translation>
    </message>
    <message>
        <source>入力が変わりました。「実 行」で計算し直します</source>
        <translation>The inputs have changed. Press Run to compute again</translation>
    </message>
    <message>
        <source>ドナー準位&#x3000;Ｅ</source>
        <translation>Donor level E</translation>
    </message>
    <message>
        <source>ドナー密度&#x3000;Ｎ</source>
        <translation>Donor density N</translation>
    </message>
    <message>
        <source>アクセプタ準位&#x3000;Ｅ</source>
        <translation>Acceptor level E</translation>
    </message>
    <message>
        <source>アクセプタ密度&#x3000;Ｎ</source>
        <translation>Acceptor density N</translation>
    </message>
    <message>
        <source>Ｄ1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>Ａ1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>ｍｅＶ</source>
        <translation>meV</translation>
    </message>
    <message>
        <source>ｃｍ</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>－３</source>
        <translation>−3</translation>
    </message>
    <message>
        <source>実 行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>電子濃度</source>
        <translation>Electron density</translation>
    </message>
    <message>
        <source>正孔濃度</source>
        <translation>Hole density</translation>
    </message>
    <message>
        <source>フェルミ準位</source>
        <translation>Fermi level</translation>
    </message>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>電子濃度の温度依存性
</source>
        <translation>Electron density vs. temperature
</translation>
    </message>
    <message>
        <source>正孔濃度の温度依存性</source>
        <translation>Hole density vs. temperature</translation>
    </message>
    <message>
        <source>フェルミ準位の温度依存性</source>
        <translation>Fermi level vs. temperature</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>グラフ(&amp;G)</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>終わり(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>使い方(&amp;H)</source>
        <translation>&amp;How to Use</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>詳細設定(&amp;M)…</source>
        <translation>&amp;Model…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>最後の実行を消しました</source>
        <translation>Removed the last run</translation>
    </message>
    <message>
        <source>最後の実行を消しました: %1</source>
        <translation>Removed the last run: %1</translation>
    </message>
    <message>
        <source>表と入力は起動時に戻りました（Ctrl+Z で元に戻せます）</source>
        <translation>The table and the fields are back as at start-up (Ctrl+Z brings the run back)</translation>
    </message>
    <message>
        <source>表と入力は一つ前の実行に戻りました（Ctrl+Z で元に戻せます）</source>
        <translation>The table and the fields are back at the run before it (Ctrl+Z brings the run back)</translation>
    </message>
    <message numerus="yes">
        <source>グラフを元に戻しました（実行 %n 件）</source>
        <comment>runs brought back</comment>
        <translation>
            <numerusform>Charts brought back (%n run)</numerusform>
            <numerusform>Charts brought back (%n runs)</numerusform>
        </translation>
    </message>
    <message>
        <source>最後の実行を元に戻しました</source>
        <translation>Brought the last run back</translation>
    </message>
    <message>
        <source>元に戻しました: %1</source>
        <translation>Brought back: %1</translation>
    </message>
    <message>
        <source>測定データ</source>
        <translation>Measured data</translation>
    </message>
    <message>
        <source>解析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>測定データを開く(&amp;M)…</source>
        <translation>Open &amp;Measured Data…</translation>
    </message>
    <message>
        <source>フィット(&amp;F)…</source>
        <translation>&amp;Fit…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>測定データがありません。「ファイル」→「測定データを開く…」で開いてください</source>
        <translation>There are no measured data. Open them with File → Open Measured Data…</translation>
    </message>
    <message>
        <source>フィットが収束しませんでした。曲線は描いていません</source>
        <translation>The fit did not converge; no curve was drawn</translation>
    </message>
    <message>
        <source>フィットしました（換算 χ² = %1、点 %2 個）。曲線をグラフに描きました</source>
        <translation>Fitted (reduced χ² = %1, %2 points); the curve is drawn on the chart</translation>
    </message>
    <message>
        <source>フィットした値を入力欄に入れました。「実 行」で計算します</source>
        <translation>The fitted values are in the fields. Press Run to compute</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>T [K]</source>
        <translation>T [K]</translation>
    </message>
    <message>
        <source>密度 [cm⁻³]</source>
        <translation>Density [cm⁻³]</translation>
    </message>
    <message>
        <source>不確かさ [cm⁻³]</source>
        <translation>Uncertainty [cm⁻³]</translation>
    </message>
    <message>
        <source>残差 ln 測定 − ln フィット</source>
        <translation>Residual ln measured − ln fitted</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>フィット</source>
        <translation>Fit</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ファイルのオープンに失敗しました。！！</source>
        <translation>The file could not be opened!!</translation>
    </message>
    <message>
        <source>ファイルの書き込みに失敗しました。</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>ファイルの読み込みに失敗しました。</source>
        <translation>The file could not be read.</translation>
    </message>
</context>
<context>
    <name>ModelDialog</name>
    <message>
        <source>詳細設定</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>物質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>標準（Eg 1.12 eV、mₑ 0.33、mₕ 0.55）</source>
        <translation>Standard (Eg 1.12 eV, mₑ 0.33, mₕ 0.55)</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>バンドギャップの温度変化（Varshni の式 Eg(T) = Eg(0) − αT²/(T + β)）</source>
        <translation>Band gap changing with temperature (Varshni&apos;s equation Eg(T) = Eg(0) − αT²/(T + β))</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>ボルツマン</source>
        <translation>Boltzmann</translation>
    </message>
    <message>
        <source>フェルミ・ディラック（n = Nc·F₁/₂(η)、F₁/₂ は正規化したフェルミ・ディラック積分）</source>
        <translation>Fermi–Dirac (n = Nc·F₁/₂(η), F₁/₂ the normalised Fermi–Dirac integral)</translation>
    </message>
    <message>
        <source>縮退因子</source>
        <translation>Degeneracy factors</translation>
    </message>
    <message>
        <source>N_D⁺ = N_D / (1 + g_D·exp((E_F − E_D)/kT))、N_A⁻ = N_A / (1 + g_A·exp((E_A − E_F)/kT))
浅い準位ではふつう g_D = 2、g_A = 4 です（標準は 1）。</source>
        <translation>N_D⁺ = N_D / (1 + g_D·exp((E_F − E_D)/kT)), N_A⁻ = N_A / (1 + g_A·exp((E_A − E_F)/kT))
Shallow levels usually have g_D = 2 and g_A = 4 (the standard is 1).</translation>
    </message>
    <message>
        <source>収束条件</source>
        <translation>Stop rule</translation>
    </message>
    <message>
        <source>標準（|残差| ≤ 1e10 cm⁻³）</source>
        <translation>Standard (|residual| ≤ 1e10 cm⁻³)</translation>
    </message>
    <message>
        <source>精密（フェルミ準位を倍精度まで求める）</source>
        <translation>Precise (the Fermi level to double precision)</translation>
    </message>
    <message>
        <source>標準以外のモデルでは、フェルミ準位を Ev − 1 eV〜Ec + 1 eV の範囲で探します。
変更は次の「実 行」から使われます。</source>
        <translation>A model other than the standard one looks for the Fermi level between Ev − 1 eV and Ec + 1 eV.
Changes take effect from the next Run.</translation>
    </message>
    <message>
        <source>標準に戻す</source>
        <translation>Reset to Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>オン: バンドギャップが温度とともに Varshni の式で変わる。オフ: 温度によらず一定の Eg</source>
        <translation>On: the band gap changes with temperature by Varshni&apos;s equation. Off: a constant Eg</translation>
    </message>
    <message>
        <source>電荷の釣り合いの残差が 1e10 cm⁻³ 以下になったら止める</source>
        <translation>Stops once the charge balance&apos;s residual is at most 1e10 cm⁻³</translation>
    </message>
    <message>
        <source>フェルミ準位が倍精度の数で数桁の幅に決まるまで解く。ドープしていない試料も正しく解ける</source>
        <translation>Solves until the Fermi level is known to within a few units of double precision. Undoped samples are solved correctly too</translation>
    </message>
    <message>
        <source>n = Nc·exp(η)、η = (E_F − Ec)/kT</source>
        <translation>n = Nc·exp(η), η = (E_F − Ec)/kT</translation>
    </message>
    <message>
        <source>n = Nc·F₁/₂(η)。バンドが縮退する高濃度の試料で意味がある</source>
        <translation>n = Nc·F₁/₂(η). It matters for heavily doped samples whose bands are degenerate</translation>
    </message>
    <message>
        <source>（単位: %1）</source>
        <translation> (unit: %1)</translation>
    </message>
    <message>
        <source>（単位なし）</source>
        <translation> (no unit)</translation>
    </message>
    <message>
        <source>ほかのドナーとアクセプタ</source>
        <translation>Further donors and acceptors</translation>
    </message>
    <message>
        <source>詳しい列を表示</source>
        <translation>Show More Columns</translation>
    </message>
    <message>
        <source>「データ」の表に、イオン化したドナーとアクセプタの濃度 N_D⁺、N_A⁻、真性キャリア濃度 n_i、真性フェルミ準位 Ei の列を加えます。「保存」は 4 列のままです</source>
        <translation>Adds columns to the Data table: the ionised donor and acceptor densities N_D⁺ and N_A⁻, the intrinsic carrier density n_i and the intrinsic Fermi level Ei. Save still writes the four columns</translation>
    </message>
    <message>
        <source>1 種目のドナーとアクセプタは主画面の 4 つの欄です。
ここでは 2 種目から、それぞれ 8 種まで加えられます。</source>
        <translation>The first donor and acceptor are the main window&apos;s four fields;
add the second and more here, up to 8 of each kind.</translation>
    </message>
    <message>
        <source>Si は Sze・Ng（第 3 版、2007 年）、Ge と GaAs は Sze（第 2 版、1981 年）、
4H-SiC と GaN（ウルツ鉱）は Levinshtein ほか編（2001 年）の Eg(T) と 300 K の Nc、Nv です。</source>
        <translation>Eg(T), and Nc and Nv at 300 K: Si from Sze and Ng (3rd ed., 2007),
Ge and GaAs from Sze (2nd ed., 1981), 4H-SiC and GaN (wurtzite)
from Levinshtein et al., eds. (2001).</translation>
    </message>
    <message>
        <source>Eg(300 K) = ― eV</source>
        <translation>Eg(300 K) = — eV</translation>
    </message>
    <message>
        <source>Nc(300 K) = ― cm⁻³、Nv(300 K) = ― cm⁻³</source>
        <translation>Nc(300 K) = — cm⁻³, Nv(300 K) = — cm⁻³</translation>
    </message>
    <message>
        <source>Eg(300 K) = %1 eV</source>
        <translation>Eg(300 K) = %1 eV</translation>
    </message>
    <message>
        <source>Nc(300 K) = %1 cm⁻³、Nv(300 K) = %2 cm⁻³</source>
        <translation>Nc(300 K) = %1 cm⁻³, Nv(300 K) = %2 cm⁻³</translation>
    </message>
    <message>
        <source>物理定数: 標準の値（k = 8.617e-5 eV/K）
Nc = 4.83e15·(m·T)^1.5 cm⁻³（m は m₀ 単位、T は K）</source>
        <translation>Constants: the standard ones (k = 8.617e-5 eV/K)
Nc = 4.83e15·(m·T)^1.5 cm⁻³ (m in m₀, T in K)</translation>
    </message>
    <message>
        <source>物理定数: CODATA 2018（k = 8.617333262e-5 eV/K）
Nc = 2(2π m m₀ kT/h²)^1.5 = 4.8294e15·(m·T)^1.5 cm⁻³</source>
        <translation>Constants: CODATA 2018 (k = 8.617333262e-5 eV/K)
Nc = 2(2π m m₀ kT/h²)^1.5 = 4.8294e15·(m·T)^1.5 cm⁻³</translation>
    </message>
</context>
<context>
    <name>NameOnlyIconProvider</name>
    <message>
        <source>フォルダー</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>テキスト ファイル</source>
        <translation>Text file</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>SpeciesTable</name>
    <message>
        <source>ドナー</source>
        <translation>Donor</translation>
    </message>
    <message>
        <source>アクセプタ</source>
        <translation>Acceptor</translation>
    </message>
    <message>
        <source>%1: 伝導帯の下端から測ったイオン化エネルギー（単位: meV）</source>
        <translation>%1: ionisation energy below the conduction band edge (unit: meV)</translation>
    </message>
    <message>
        <source>%1: 価電子帯の上端から測ったイオン化エネルギー（単位: meV）</source>
        <translation>%1: ionisation energy above the valence band edge (unit: meV)</translation>
    </message>
    <message>
        <source>%1（単位: cm⁻³）</source>
        <translation>%1 (unit: cm⁻³)</translation>
    </message>
    <message>
        <source>%1（単位なし）</source>
        <translation>%1 (no unit)</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>準位 [meV]</source>
        <translation>Level [meV]</translation>
    </message>
    <message>
        <source>密度 [cm⁻³]</source>
        <translation>Density [cm⁻³]</translation>
    </message>
    <message>
        <source>縮退因子 g</source>
        <translation>Degeneracy g</translation>
    </message>
    <message>
        <source>ドナーは伝導帯の下端から、アクセプタは価電子帯の上端から測ります</source>
        <translation>A donor&apos;s is measured from the conduction band edge, an acceptor&apos;s from the valence band edge</translation>
    </message>
    <message>
        <source>新しい種は「縮退因子」の g_D または g_A から始まります</source>
        <translation>A new species starts from g_D or g_A of Degeneracy factors</translation>
    </message>
    <message>
        <source>ほかのドナーとアクセプタ</source>
        <translation>Further donors and acceptors</translation>
    </message>
    <message>
        <source>1 行に 1 種: 種類、準位 [meV]、密度 [cm⁻³]、縮退因子</source>
        <translation>One species a row: kind, level [meV], density [cm⁻³], degeneracy factor</translation>
    </message>
    <message>
        <source>ドナーを追加</source>
        <translation>Add Donor</translation>
    </message>
    <message>
        <source>アクセプタを追加</source>
        <translation>Add Acceptor</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>選んだ行の種を除きます（Delete キー）</source>
        <translation>Removes the species of the chosen row (Delete key)</translation>
    </message>
    <message>
        <source>%1 種まで入れられます</source>
        <translation>Up to %1 species</translation>
    </message>
</context>
<context>
    <name>TChartCommands</name>
    <message>
        <source>画像を保存(&amp;S)…</source>
        <translation>&amp;Save Picture…</translation>
    </message>
    <message>
        <source>画像をコピー(&amp;C)</source>
        <translation>&amp;Copy Picture</translation>
    </message>
    <message>
        <source>全体を表示(&amp;A)</source>
        <translation>Show &amp;All</translation>
    </message>
    <message>
        <source>温度目盛を表示(&amp;T)</source>
        <translation>Show &amp;Temperature Scale</translation>
    </message>
    <message>
        <source>準位を表示(&amp;L)</source>
        <translation>Show &amp;Levels</translation>
    </message>
    <message>
        <source>最後の実行を消す(&amp;R)</source>
        <translation>&amp;Remove Last Run</translation>
    </message>
    <message>
        <source>グラフを消去(&amp;E)</source>
        <translation>Cl&amp;ear Charts</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>最後の実行を消す、またはグラフを消去を取り消します</source>
        <translation>Brings back what Remove Last Run or Clear Charts removed</translation>
    </message>
    <message>
        <source>すべてのグラフを消去しますか？
（データの表はそのまま残ります）</source>
        <translation>Clear all charts?
(The data table stays as it is.)</translation>
    </message>
</context>
<context>
    <name>TResidualChart</name>
    <message>
        <source>1000/T [1/K]</source>
        <translation>1000/T [1/K]</translation>
    </message>
    <message>
        <source>残差</source>
        <translation>Residual</translation>
    </message>
</context>
</TS>
