// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For tests where a fault would leave the test blocked in open() or read()
// on a named pipe: a watchdog thread that, once the test has made no
// progress for a while, opens the pipes' writing ends (which frees such a
// reader) and counts how often it had to. A fault then fails the test
// instead of hanging it.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class TPipeRescuer {
public:
    TPipeRescuer(std::vector<std::string> pipes, std::chrono::milliseconds patience)
        : pipes_(std::move(pipes)), thread_([this, patience] { Watch(patience); }) {}
    ~TPipeRescuer() {
        stop_ = true;
        thread_.join();
    }
    TPipeRescuer(const TPipeRescuer&) = delete;
    TPipeRescuer& operator=(const TPipeRescuer&) = delete;

    // Call after each step of the test that could have blocked.
    void Progress() { ++progress_; }
    int Rescues() const { return rescues_; }

private:
    void Watch(std::chrono::milliseconds patience) {
        int seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const auto now = std::chrono::steady_clock::now();
            if (progress_ != seen) {
                seen = progress_;
                since = now;
            } else if (now - since > patience) {
                for (const std::string& path : pipes_) {
                    // Succeeds only while a reader is waiting on the pipe.
                    const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (writer >= 0) {
                        ++rescues_;
                        close(writer);
                    }
                }
                since = now;
            }
        }
    }

    std::vector<std::string> pipes_;
    std::atomic<bool> stop_{false};
    std::atomic<int> progress_{0};
    std::atomic<int> rescues_{0};
    std::thread thread_;
};
