#pragma once

// Drives the modal dialogs a handler opens: before the handler runs, queue
// what to do with each dialog as it becomes QApplication::activeModalWidget().
// Every step records what it saw so the test can check it afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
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
                *text = box ? box->text() : QStringLiteral("<not a message box: %1>").arg(modal->metaObject()->className());
            if (box)
                box->done(QMessageBox::Ok);
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
    }

    // Picks path in a file dialog and accepts it.
    void ThenChooseFile(const QString& path) {
        Then([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept is protected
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
        QObject::connect(&timer, &QTimer::timeout, [this, &timer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_ || steps_.empty())
                return;
            last_ = modal;
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(modal);
            last_ = nullptr;
            if (steps_.empty())
                timer.stop();
        });
        timer.start();
        action();
        timer.stop();
    }

    bool AllStepsRan() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
    QWidget* last_ = nullptr;
};
