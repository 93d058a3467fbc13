// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QBoxLayout;
class QDialog;
class QLayoutItem;

// Keeps a dialog laid out in a box layout within the screen's available
// area (the screen less its panels), its buttons always on it. Everything
// the layout holds but the button row moves into a scroll area that is
// exactly as large as its content where the screen has room, so that the
// dialog looks as laid out, and only as large as the room where it has
// not (a small screen, a large QT_SCALE_FACTOR): the content then scrolls,
// as the main window's does, and the button row stays below it. The room is
// worked out from the screen the dialog is shown on, less the frame the
// window manager draws round it, each time it is shown and whenever its
// content asks for another size. A dialog that shows off the screen's
// available area is moved into it.
//
// buttons: the item of the dialog's layout that holds its buttons (OK,
// キャンセル, …). Call once, right after setupUi().
void KeepDialogOnScreen(QDialog* dialog, QLayoutItem* buttons);
