#include "ui/ExceptionDisplay.h"

#include <QApplication>

#include "ui/MessageDialogs.h"

void ShowException(const std::exception& error) {
    ShowMessageBox(QMessageBox::Critical, QApplication::activeWindow(), QString::fromUtf8(error.what()));
}
