// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives the modal dialogs a handler opens: before the handler runs, queue
// what to do with each dialog as it becomes QApplication::activeModalWidget().
// Every step records what it saw so the test can check it afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>

class ModalDriver {
public:
    using Step = std::function<void(QWidget* modal)>;

    // Each step runs once, on the next modal widget that appears.
    void Then(Step step) { steps_.push_back(std::move(step)); }

    // Records a message box's text, then presses its OK/Escape button.
    void ThenCloseMessageBox(QString* text) {
        Then([text](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (text)
                *text =
                    box ? box->text() : QStringLiteral("<not a message box: %1>").arg(modal->metaObject()->className());
            if (box)
                box->done(QMessageBox::Ok);
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
    }

    // Types path into a file dialog's name field and accepts it, as a user
    // would. (selectFile() resolves against the directory the dialog is still
    // loading, which makes it unreliable for a freshly shown dialog.)
    void ThenChooseFile(const QString& path) {
        Then([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept is protected
        });
    }

    // Presses one button of a message box (the file dialog's "replace?" question).
    void ThenPress(QMessageBox::StandardButton which) {
        Then([which](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->button(which), nullptr);
            box->button(which)->click();
        });
    }

    void ThenCancel() {
        Then([](QWidget* modal) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
    }

    // Runs action (which opens the dialogs) while polling for modal widgets.
    void Run(const std::function<void()>& action) {
        QTimer timer;
        timer.setInterval(10);
        QElapsedTimer clock;
        QPointer<QWidget> waitingFor;
        QObject::connect(&timer, &QTimer::timeout, [this, &clock, &waitingFor] {
            QWidget* modal = QApplication::activeModalWidget();
            // A dialog nobody answers would hang the test run: fail instead.
            // The clock runs per dialog, so a long run of answered ones is fine.
            if (modal != waitingFor) {
                waitingFor = modal;
                clock.start();
            }
            if (modal && clock.elapsed() > kGiveUpMs) {
                ADD_FAILURE() << "unanswered modal " << modal->metaObject()->className() << " "
                              << (qobject_cast<QMessageBox*>(modal)
                                      ? qobject_cast<QMessageBox*>(modal)->text().toStdString()
                                      : "");
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
                return;
            }
            if (!modal || handled_.contains(modal) || !modal->isVisible() || steps_.empty())
                return;
            handled_.append(modal);
            Step step = std::move(steps_.front());
            steps_.pop_front();
            // Answering a dialog can open another one inside it (the file
            // dialog's "replace?" question). Answer from a timer of its own,
            // so this poll keeps running meanwhile.
            QTimer::singleShot(0, modal, [step = std::move(step), target = QPointer<QWidget>(modal)] {
                if (target)
                    step(target);
            });
        });
        timer.start();
        action();
        timer.stop();
    }

    bool AllStepsRan() const { return steps_.empty(); }

private:
    static constexpr qint64 kGiveUpMs = 10000;
    std::deque<Step> steps_;
    // Each dialog gets one step: one already answered can stay the active
    // modal widget for a while (until the event loop hides it, or while a
    // question it asked is being answered).
    QList<QPointer<QWidget>> handled_;
};
