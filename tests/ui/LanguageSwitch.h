// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program in English for one test: the windows' translator (as the
// program installs it) and the English sentences of report/, both taken
// back afterwards so that every other test sees the Japanese program. And
// what the user reads of a window, to look for Japanese left in it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Messages.h"

class TEnglishProgram {
public:
    TEnglishProgram() {
        if (const char* language = std::getenv("LANGUAGE"))
            savedLanguage_ = language;
        loaded_ = translator_.load(QStringLiteral("kelvara_en"), QStringLiteral(":/i18n"));
        if (loaded_)
            QApplication::installTranslator(&translator_);
        messages_ = UseEnglishMessages(KELVARA_LOCALE_DIR);
    }
    ~TEnglishProgram() {
        QApplication::removeTranslator(&translator_);
        UseJapaneseMessages();
        if (savedLanguage_)
            setenv("LANGUAGE", savedLanguage_->c_str(), 1);
        else
            unsetenv("LANGUAGE");
    }
    TEnglishProgram(const TEnglishProgram&) = delete;
    TEnglishProgram& operator=(const TEnglishProgram&) = delete;

    // Both halves found: the translations built into the program and the
    // catalogue the build made.
    bool Ready() const { return loaded_ && messages_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
    bool messages_ = false;
    std::optional<std::string> savedLanguage_;
};

// Kana, ideographs, Japanese punctuation (the ideographic space, 「」、。)
// and the full-width forms (Ｅ, ｍｅＶ, ！).
inline bool IsJapanese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
           || (u >= 0xFF00 && u <= 0xFFEF);
}

inline bool HasJapanese(const QString& text) {
    for (QChar c : text)
        if (IsJapanese(c))
            return true;
    return false;
}

// Every text root and its children show, except what the user typed into
// a line edit: labels, buttons, group boxes, tabs, menus and every action
// (menus, context commands), tool tips, window titles and table cells,
// each with where it was found.
inline QStringList ShownTexts(const QWidget& root) {
    QStringList texts;
    const auto add = [&texts](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts << where->objectName() + QStringLiteral(": ") + text;
    };
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        add(widget, widget->toolTip());
        if (widget->isWindow())
            add(widget, widget->windowTitle());
        if (auto* label = qobject_cast<const QLabel*>(widget))
            add(label, label->text());
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button, button->text());
        else if (auto* box = qobject_cast<const QGroupBox*>(widget))
            add(box, box->title());
        else if (auto* menu = qobject_cast<const QMenu*>(widget))
            add(menu, menu->title());
        else if (auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, tabs->tabText(i));
        } else if (auto* table = qobject_cast<const QTableWidget*>(widget)) {
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        add(table, item->text());
        }
    }
    for (const QAction* action : root.findChildren<QAction*>()) {
        add(action, action->text());
        add(action, action->toolTip());
    }
    return texts;
}

// The texts of root that hold a Japanese character, one a line.
inline std::string JapaneseLeftIn(const QWidget& root) {
    QStringList left;
    for (const QString& text : ShownTexts(root))
        if (HasJapanese(text))
            left << text;
    return left.join(QLatin1Char('\n')).toStdString();
}
