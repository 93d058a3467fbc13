// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The sizes a window's frame, a task bar or a window switcher asks for.
// Every size a window is given is decoded and sent to the X server when the
// window first shows, and the two largest cost more than all the others
// together; menus and docks take the large pictures from the installed
// icon theme (the desktop file names it).
QIcon KelvaraWindowIcon();
inline constexpr int kLargestWindowIcon = 64;
