#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/system/file_descriptor.h"

namespace harvelle {

/// Which of a child's streams are pipes to its parent. Without one, its input is empty and its output and errors go
/// where the parent's do.
struct ChildPipes {
    bool input = false;
    bool output = false;
    bool errorsToOutput = false;
};

/// Another program, started from its arguments without a shell. It is killed when this object ends, and when the
/// thread that started it ends, however that happens.
class ChildProcess {
public:
    using Timeout = std::chrono::milliseconds;

    /// The first argument is the program, looked up in PATH unless it holds a slash.
    /// Throws `std::system_error` when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& arguments, ChildPipes pipes = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Starts a program that lives on by itself, with none of our streams. Throws as the constructor does.
    static void StartDetached(const std::vector<std::string>& arguments);

    pid_t Id() const { return mId; }

    /// Blocks until the child has taken the bytes; false when it no longer reads.
    bool Write(std::string_view bytes);
    void CloseInput() { mInput = {}; }

    /// The next line of output, without its line feed; nothing at the end of the output or when the time is up.
    std::optional<std::string> ReadLine(std::optional<Timeout> timeout = {});
    /// The rest of the output, up to its end.
    std::string ReadAll();

    /// Closes the input and waits for the exit status, which is 128 plus the signal when one ended the child.
    int Wait();
    /// The exit status, or nothing when the child still runs after `timeout`.
    std::optional<int> WaitFor(Timeout timeout);
    void Signal(int signal = SIGTERM);

private:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    /// False at the end of the output or when the time is up.
    bool ReadMore(Deadline deadline);
    void Reap(int flags);

    pid_t mId = -1;
    FileDescriptor mInput;
    FileDescriptor mOutput;
    std::string mUnread;
    std::optional<int> mStatus;
};

}  // namespace harvelle
