// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FontSubstitutions.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QWidget>

#include <array>
#include <utility>

namespace {

const std::array<std::pair<const char16_t*, const char16_t*>, 3> kSubstitutions{{
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},
    {u"HGS行書体", u"AoyagiKouzanFontT"},
}};

} // namespace

void InstallFontSubstitutions() {
    for (const auto& [designed, installed] : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf16(designed), QString::fromUtf16(installed));

    // Message boxes and file dialogs take the application font: give them
    // the same Japanese face as the windows.
    QFont font(InstalledFace(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

namespace {

// A font of widget's own in a layout's face, named as the installed face.
void NameInstalledFace(QWidget* widget) {
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget->font();
    const QString face = InstalledFace(font.family());
    if (face != font.family()) {
        font.setFamily(face);
        widget->setFont(font);
    }
}

} // namespace

void UseInstalledFaces(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // Parents come before their children, so a child that inherits its
    // parent's font has it already when its turn comes; only a font of a
    // widget's own is named again.
    for (QWidget* widget : widgets)
        NameInstalledFace(widget);
}

TInstalledFacesWhileBuilding::TInstalledFacesWhileBuilding() { QCoreApplication::instance()->installEventFilter(this); }

TInstalledFacesWhileBuilding::~TInstalledFacesWhileBuilding() { QCoreApplication::instance()->removeEventFilter(this); }

bool TInstalledFacesWhileBuilding::eventFilter(QObject* watched, QEvent* event) {
    // setFont() sends the widget its FontChange at once: naming the face
    // here (which sends another, with the installed face) comes before the
    // widget lays out any text in the designed one.
    if (event->type() == QEvent::FontChange && watched->isWidgetType())
        NameInstalledFace(static_cast<QWidget*>(watched));
    return false;
}

QString InstalledFace(const QString& designedFace) {
    for (const auto& [designed, installed] : kSubstitutions)
        if (designedFace == QString::fromUtf16(designed))
            return QString::fromUtf16(installed);
    return designedFace;
}
