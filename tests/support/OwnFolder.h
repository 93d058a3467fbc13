// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A test's own folder, made under /tmp and entered for as long as the
// object lives: a test that hands the code a file name, even one the code
// should refuse, names it in here (Path()), and whatever a broken check
// still writes under a relative name lands in here too, never where the
// test program was started. Names() shows what was left behind. The
// working folder is given back and the folder removed in the destructor,
// whatever path the test took.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

class TOwnFolder {
public:
    TOwnFolder() {
        char folder[] = "/tmp/kelvara-own.XXXXXX";
        if (mkdtemp(folder) == nullptr)
            return;
        path_ = folder;
        std::error_code error;
        before_ = std::filesystem::current_path(error);
        std::filesystem::current_path(path_, error);
        entered_ = !error;
    }
    ~TOwnFolder() {
        std::error_code error;
        if (entered_)
            std::filesystem::current_path(before_, error);
        if (!path_.empty())
            std::filesystem::remove_all(path_, error);
    }
    TOwnFolder(const TOwnFolder&) = delete;
    TOwnFolder& operator=(const TOwnFolder&) = delete;

    // Whether the folder was made and is the working folder now.
    bool Entered() const { return entered_; }
    const std::string& Folder() const { return path_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path_, error))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::string path_;
    std::filesystem::path before_;
    bool entered_ = false;
};
