#include "ui/FontSubstitutions.h"

#include <QApplication>
#include <QFont>

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("HGS行書体"), QStringLiteral("AoyagiKouzanFontT"));

    // Message boxes and file dialogs take the application font: give them
    // the same Japanese face as the windows.
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}
