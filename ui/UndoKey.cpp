// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/UndoKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class TUndoKeyFilter : public QObject {
public:
    explicit TUndoKeyFilter(QLineEdit* field) : QObject(field), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Before a shortcut fires, the focus widget is asked whether it
        // wants the key itself: left unanswered, it is the window's.
        if (watched == field_ && event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Undo) && !field_->isUndoAvailable()) {
                key->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* field_;
};

} // namespace

void ShareUndoKeyWithFields(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields)
        field->installEventFilter(new TUndoKeyFilter(field));
}
