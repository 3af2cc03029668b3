#include "framework/app/Console.h"

#include <cerrno>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace fw::app {
namespace {

std::mutex& stderrMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Gathers one thread's text; sync() writes it to standard error in one piece.
class ThreadBuffer : public std::stringbuf {
public:
    ~ThreadBuffer() override { sync(); }

protected:
    int sync() override
    {
        const std::string text = str();
        if (text.empty())
            return 0;
        std::lock_guard lock(stderrMutex());
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(STDERR_FILENO, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;  // standard error is closed or gone: the text has nowhere to go and is dropped
            written += static_cast<std::size_t>(n);
        }
        str(std::string());
        return 0;
    }
};

struct ThreadConsole {
    ThreadBuffer buffer;
    std::ostream stream{&buffer};
};

ThreadConsole& threadConsole()
{
    thread_local ThreadConsole console;
    return console;
}

} // namespace

std::ostream& console()
{
    return threadConsole().stream;
}

void flushConsole()
{
    threadConsole().stream.flush();
}

} // namespace fw::app
