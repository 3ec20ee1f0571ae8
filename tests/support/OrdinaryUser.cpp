#include "tests/support/OrdinaryUser.h"

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string DropToOrdinaryUser()
{
    if (::geteuid() != 0)
        return {};
    if (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryUid) != 0 || ::setuid(kOrdinaryUid) != 0)
        return "could not drop to uid " + std::to_string(kOrdinaryUid);
    if (::geteuid() == 0 || ::getuid() == 0)
        return "still root after dropping";
    return {};
}

void WriteAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

[[noreturn]] void RunChild(int verdictFd, const std::function<std::string()>& body)
{
    std::string verdict = DropToOrdinaryUser();
    if (verdict.empty()) {
        try {
            verdict = body();
        } catch (const std::exception& error) {
            verdict = std::string("exception: ") + error.what();
        } catch (...) {
            verdict = "unknown exception";
        }
    }
    WriteAll(verdictFd, verdict);
    ::_exit(0);  // no exit handlers of the test program in the child
}

}  // namespace

std::string AsOrdinaryUser(const std::function<std::string()>& body)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "no fork";
    }
    if (child == 0) {
        ::close(fds[0]);
        RunChild(fds[1], body);
    }
    ::close(fds[1]);
    const std::string verdict = ReadAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child did not end normally (status " + std::to_string(status) + ")" + (verdict.empty() ? "" : ": " + verdict);
    return verdict;
}
