#include "ExceptionDisplay.h"

#include "MessageDialogs.h"

void ShowException(const std::exception& error) {
    ShowMessageBox(QMessageBox::Critical, QApplication::activeWindow(), QString::fromUtf8(error.what()));
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}
