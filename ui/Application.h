#pragma once

#include <QApplication>
#include <QIcon>

// The application object. Handlers are connected through Guarded(), which
// shows what they raise; this is the last line of defence for an exception
// from any other event handler, so none ever unwinds through Qt's frames.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The program's icon, at every size a title bar, a task bar or the version
// dialog asks for.
QIcon KelvaraIcon();
