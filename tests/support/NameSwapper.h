// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For tests of a race: a thread that exchanges two directory entries under
// their names (renameat2 RENAME_EXCHANGE) as fast as it can, from
// construction until Stop() or destruction.

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <string>
#include <thread>

class TNameSwapper {
public:
    TNameSwapper(std::string first, std::string second)
        : first_(std::move(first)), second_(std::move(second)), thread_([this] { Swap(); }) {
        // On a busy machine the thread can take a while to start.
        while (swaps_ < 100)
            std::this_thread::yield();
    }
    ~TNameSwapper() { Stop(); }
    TNameSwapper(const TNameSwapper&) = delete;
    TNameSwapper& operator=(const TNameSwapper&) = delete;

    void Stop() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }

private:
    void Swap() {
        while (!stop_)
            if (renameat2(AT_FDCWD, first_.c_str(), AT_FDCWD, second_.c_str(), RENAME_EXCHANGE) == 0)
                ++swaps_;
    }

    std::string first_;
    std::string second_;
    std::atomic<bool> stop_{false};
    std::atomic<long> swaps_{0};
    std::thread thread_; // last: it starts once the members it uses exist
};
