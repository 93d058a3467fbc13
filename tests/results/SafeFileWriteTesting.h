// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For the save tests: a fresh folder of the test's own under /tmp, the
// working folder while the test runs (a name a broken save takes as
// relative lands there too) and removed afterwards; the two looks at it they take, a file's bytes and the names in
// a folder (a temporary file left behind shows up there); and an attempt
// printed readably when an expectation fails.

#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

#include "results/SafeFileWrite.h"

inline void PrintTo(const TWriteAttempt& attempt, std::ostream* out) {
    static const char* const kOutcomes[] = {"Written", "OpenFailed", "WriteFailed"};
    *out << kOutcomes[static_cast<int>(attempt.outcome)] << " (" << std::strerror(attempt.error) << ")";
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
}

inline std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(d))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        closedir(d);
    }
    return names;
}

class TScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/kelvara-write.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir_ = folder;
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(before_);
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    std::string dir_;

private:
    std::filesystem::path before_;
};
