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

// Sees every widget's font being set (a layout sets the window's font
// before it makes the first child) and names the installed face instead.
// Setting the font again from here is safe: the font change has already
// reached the widget's children, and the new one follows it down.
class TInstalledFaces : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // Only a font of its own: one it inherits changes with its parent.
            if (widget->testAttribute(Qt::WA_SetFont)) {
                QFont font = widget->font();
                const QString face = InstalledFace(font.family());
                if (face != font.family()) {
                    font.setFamily(face);
                    widget->setFont(font);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void InstallFontSubstitutions() {
    for (const auto& [designed, installed] : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf16(designed), QString::fromUtf16(installed));
    qApp->installEventFilter(new TInstalledFaces(qApp));

    // Message boxes and file dialogs take the application font: give them
    // the same Japanese face as the windows.
    QFont font(InstalledFace(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

QString InstalledFace(const QString& designedFace) {
    for (const auto& [designed, installed] : kSubstitutions)
        if (designedFace == QString::fromUtf16(designed))
            return QString::fromUtf16(installed);
    return designedFace;
}
