// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AboutBox.h"

#include "ui_AboutBox.h"

#include "platform/ProjectInfo.h"
#include "ui/Application.h"
#include "ui/FontSubstitutions.h"

#include <QFontMetricsF>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <QtMath>

namespace {

// Decorations the window manager draws around w; zero until w has been on
// screen once.
QMargins FrameMargins(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::AboutBox>()) {
    {
        const TInstalledFacesWhileBuilding faces;
        ui->setupUi(this);
    }
    UseInstalledFaces(this);
    setWindowIcon(KelvaraWindowIcon());
    ui->Version->setText(QStringLiteral("Version") + QLatin1String(kProgramVersion));

    // "Comments" was laid out for a narrower face than the IPA one it is
    // shown in. Rather than cut the word, the label widens to fit it; the
    // trailing ideographic spaces may still wrap onto its second line.
    QLabel* comments = ui->Comments;
    const QString word = comments->text().trimmed();
    const int wordWidth = qCeil(QFontMetricsF(comments->font()).horizontalAdvance(word));
    if (wordWidth > comments->contentsRect().width())
        comments->resize(comments->width() + wordWidth - comments->contentsRect().width(), comments->height());
}

AboutBox::~AboutBox() = default;

void AboutBox::showEvent(QShowEvent* event) {
    // Every time it is opened, not only the first: the user may have moved
    // it, or the main window to another screen, in between.
    if (!event->spontaneous())
        CentreOnScreen();
    QDialog::showEvent(event);
}

void AboutBox::CentreOnScreen() {
    // Before its first appearance the dialog's own frame is unknown; the
    // main window's, from the same window manager, is a close estimate.
    QMargins frame = FrameMargins(this);
    if (frame.isNull() && parentWidget())
        frame = FrameMargins(parentWidget()->window());

    const QScreen* target = parentWidget() ? parentWidget()->window()->screen() : screen();
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(target->geometry().center());
    // Placed by its client area: move() would count a frame the window
    // system has not told this window about yet.
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
}
