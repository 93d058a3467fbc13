#include "ui/MessageDialogs.h"

void ShowMessageBox(QMessageBox::Icon icon, QWidget* parent, const QString& text) {
    QMessageBox box(icon, kProgramTitle, text, QMessageBox::Ok, parent);
    box.exec();
}
