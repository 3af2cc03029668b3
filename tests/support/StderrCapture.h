#pragma once
// Captures what reaches standard error during its life, for checking console lines.

#include "framework/app/Console.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace tarnvale::test {

class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        mSaved = dup(STDERR_FILENO);
        mFile = std::tmpfile();
        dup2(fileno(mFile), STDERR_FILENO);
    }
    ~StderrCapture()
    {
        if (mFile)
            finish();
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // What has reached standard error so far, without flushing this thread's console.
    std::string peek() const
    {
        std::string text;
        std::FILE* reader = std::fopen(("/proc/self/fd/" + std::to_string(fileno(mFile))).c_str(), "r");
        if (!reader)
            return text;
        for (int c; (c = std::fgetc(reader)) != EOF;)
            text.push_back(char(c));
        std::fclose(reader);
        return text;
    }

    // Flushes this thread's console, stops capturing and returns everything captured.
    std::string finish()
    {
        fw::app::flushConsole();
        const std::string text = peek();
        dup2(mSaved, STDERR_FILENO);
        close(mSaved);
        std::fclose(mFile);
        mFile = nullptr;
        return text;
    }

private:
    int mSaved = -1;
    std::FILE* mFile = nullptr;
};

} // namespace tarnvale::test
