/*
 * Starts programs by fork and exec and talks to them through pipes. Spawn serves both the owned
 * and the detached kind, and learns of a failed exec through a pipe of its own. The output of an
 * owned child gathers in mUnread, from which ReadLine and ReadAll take it. Reap alone records the
 * exit status, and once that is set no more signals or waits go to the process id.
 */
#include "platform/system/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

namespace harvelle {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int SIGNALLED_STATUS = 128;

struct Pipe {
    Pipe() {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        reading = FileDescriptor(ends[0]);
        writing = FileDescriptor(ends[1]);
    }

    FileDescriptor reading;
    FileDescriptor writing;
};

FileDescriptor OpenNothing() {
    return FileDescriptor(open("/dev/null", O_RDWR | O_CLOEXEC));
}

enum class Lifetime { WithParent, Detached };

/// Returns once the program runs. `streams` are what become its stdin, stdout and stderr.
pid_t Spawn(const std::vector<std::string>& arguments, std::array<int, 3> streams, Lifetime lifetime) {
    const std::string& program = arguments.at(0);
    // Built before the fork, because the child may not allocate.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // A successful exec closes the write end, so the parent reads nothing; after a failed one the
    // child sends errno through it.
    Pipe failure;
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start " + program);
    if (child == 0) {
        // Other threads' locks were copied as they stood, so nothing here may allocate.
        if (lifetime == Lifetime::Detached) {
            // The middle process exits at once and is reaped by the parent below. The program is
            // then an orphan that the system adopts, so it leaves no zombie here.
            setsid();
            if (fork() > 0) _exit(0);
        } else if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
            // If the parent died before prctl took effect, its death signal would never come; a
            // changed parent id shows that.
            _exit(1);
        }
        // Blocked and ignored signals stay so across exec, so the program would otherwise inherit
        // ours.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        signal(SIGPIPE, SIG_DFL);
        for (int target = 0; const int stream : streams) dup2(stream, target++);
        // Marks descriptors from 3 up instead of closing them now, because the failure pipe is
        // still needed if execvp returns.
        close_range(streams.size(), ~0U, CLOSE_RANGE_CLOEXEC);
        execvp(argv[0], argv.data());
        const int error = errno;
        _exit(write(failure.writing.Get(), &error, sizeof error) > 0 ? 1 : 2);
    }

    // Our own copy of the write end has to go first, or the read would never see the end of the
    // pipe.
    failure.writing = {};
    int error = 0;
    const bool failed = TEMP_FAILURE_RETRY(read(failure.reading.Get(), &error, sizeof error)) > 0;
    if (failed || lifetime == Lifetime::Detached) TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
    if (failed) throw std::system_error(error, std::generic_category(), "cannot start " + program);
    return child;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, ChildPipes pipes) {
    Pipe input;
    Pipe output;
    const int outputStream = pipes.output ? output.writing.Get() : STDOUT_FILENO;
    // The child's ends of the pipes close here when the constructor returns, so the output can end
    // with the child. The input's write end closes too unless it was asked for, which gives the
    // child an empty input.
    mId = Spawn(arguments, {input.reading.Get(), outputStream, pipes.errorsToOutput ? outputStream : STDERR_FILENO},
                Lifetime::WithParent);
    if (pipes.input) {
        mInput = std::move(input.writing);
        // Film frames go through here, and the usual size would wake the child fifty times for each.
        constexpr int WIDE_PIPE = 1 << 20;
        fcntl(mInput.Get(), F_SETPIPE_SZ, WIDE_PIPE);
    }
    if (pipes.output) mOutput = std::move(output.reading);
}

ChildProcess::~ChildProcess() {
    // SIGKILL cannot be caught or ignored, so the wait does not depend on the child's cooperation.
    // Without the wait a zombie would remain.
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::StartDetached(const std::vector<std::string>& arguments) {
    const FileDescriptor nothing = OpenNothing();
    Spawn(arguments, {nothing.Get(), nothing.Get(), nothing.Get()}, Lifetime::Detached);
}

bool ChildProcess::Write(std::string_view bytes) {
    // Writing to a child that has gone raises SIGPIPE, which would end this process too.
    sigset_t brokenPipe;
    sigset_t before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    const bool written = mInput.WriteAll(bytes);
    const timespec now{};
    // The failed write may have left a SIGPIPE pending. Taking it with a zero timeout keeps it
    // from striking when the old mask returns.
    if (!written) sigtimedwait(&brokenPipe, nullptr, &now);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return written;
}

std::optional<std::string> ChildProcess::ReadLine(std::optional<Timeout> timeout) {
    Deadline deadline;
    if (timeout) deadline = SteadyClock::now() + *timeout;
    size_t end = 0;
    while ((end = mUnread.find('\n')) == std::string::npos) {
        if (ReadMore(deadline)) continue;
        // An output still open means that the time ran out, and a partial line stays for the next
        // call. At the end, a last line without a line feed is handed out: "ab\ncd" gives "ab",
        // "cd", then nothing.
        if (mOutput || mUnread.empty()) return std::nullopt;
        return std::exchange(mUnread, {});
    }
    std::string line = mUnread.substr(0, end);
    mUnread.erase(0, end + 1);
    return line;
}

std::string ChildProcess::ReadAll() {
    while (ReadMore(std::nullopt)) {
    }
    return std::exchange(mUnread, {});
}

bool ChildProcess::ReadMore(Deadline deadline) {
    if (!mOutput) return false;
    const auto millisecondsLeft = [&] {
        if (!deadline) return -1;
        // Rounded up, so 0.3 ms left becomes a wait of 1 ms. A deadline already past gives 0,
        // which still takes output that is ready.
        return std::max(0, static_cast<int>(std::chrono::ceil<Timeout>(*deadline - SteadyClock::now()).count()));
    };
    pollfd readable{.fd = mOutput.Get(), .events = POLLIN};
    if (TEMP_FAILURE_RETRY(poll(&readable, 1, millisecondsLeft())) == 0) return false;

    std::array<char, 1 << 16> buffer;
    const ssize_t count = TEMP_FAILURE_RETRY(read(mOutput.Get(), buffer.data(), buffer.size()));
    if (count <= 0) {
        // Closing our end is how ReadLine tells the end of the output from a timeout.
        mOutput = {};
        return false;
    }
    mUnread.append(buffer.data(), static_cast<size_t>(count));
    return true;
}

int ChildProcess::Wait() {
    // A child that reads its input to the end would not exit while we held it open.
    CloseInput();
    Reap(0);
    return mStatus.value_or(-1);
}

std::optional<int> ChildProcess::WaitFor(Timeout timeout) {
    const auto deadline = SteadyClock::now() + timeout;
    // Reaps once before looking at the time, so a timeout of 0 simply asks whether the child has
    // ended.
    for (Reap(WNOHANG); !mStatus && SteadyClock::now() < deadline; Reap(WNOHANG)) {
        std::this_thread::sleep_for(Timeout(2));
    }
    return mStatus;
}

void ChildProcess::Signal(int signal) {
    // Once reaped, the id may be another process's.
    if (!mStatus) kill(mId, signal);
}

void ChildProcess::Reap(int flags) {
    int status = 0;
    // With WNOHANG, waitpid returns 0 for a running child, and the status stays empty.
    if (mStatus || TEMP_FAILURE_RETRY(waitpid(mId, &status, flags)) != mId) return;
    // An exit code is kept as it is; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
    mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED_STATUS + WTERMSIG(status);
}

}  // namespace harvelle
