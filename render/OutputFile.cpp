#include "render/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMostLinkHops = 40;  // the kernel's own limit on the links of one path
constexpr const char* kTemporaryPattern = ".quadrel-render-XXXXXX";
// Links into /proc name open descriptors (/dev/stdout is /proc/self/fd/1): no file to replace.
constexpr std::string_view kDescriptorFolder = "/proc/";

// What the signal handler needs, kept where it can read it without a call: the temporary file of
// the open output (changed only with the guarded signals blocked), the messages and the status.
const char* volatile g_temporaryName = nullptr;
volatile std::sig_atomic_t g_lineOpen = 0;
int g_exitStatus = 4;

struct GuardedSignal {
    int number;
    const char* name;
};
constexpr GuardedSignal kGuardedSignals[] = {
    {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
constexpr std::size_t kGuardedCount = sizeof kGuardedSignals / sizeof kGuardedSignals[0];
char g_signalMessages[kGuardedCount][8192];

struct CauseRow {
    int error;
    const char* russian;
    const char* english;
};

constexpr CauseRow kCauses[] = {
    {kEncoderFailed, "кодировщик не смог записать картинку", "the encoder failed"},
    {ENOSPC, "нет места на устройстве", "no space left on the device"},
    {EDQUOT, "превышена дисковая квота", "disk quota exceeded"},
    {EFBIG, "файл больше допустимого размера", "file too large"},
    {EIO, "ошибка ввода-вывода", "input/output error"},
    {EACCES, "нет прав на запись", "permission denied"},
    {EPERM, "нет прав на запись", "permission denied"},
    {EROFS, "файловая система только для чтения", "read-only file system"},
    {ENOENT, "нет такой папки", "no such folder"},
    {ENOTDIR, "часть пути - не папка", "a part of the path is not a folder"},
    {EISDIR, "это папка", "it is a folder"},
    {ENAMETOOLONG, "слишком длинное имя", "name too long"},
    {ELOOP, "слишком много символических ссылок", "too many symbolic links"},
    {EPIPE, "читающая сторона канала закрыта", "the reading end of the pipe is closed"},
};

extern "C" void StopOnSignal(int number) {
    const char* temporary = g_temporaryName;
    if (temporary != nullptr) {
        unlink(temporary);
    }
    if (g_lineOpen != 0) {
        (void)!write(STDERR_FILENO, "\n", 1);
    }
    for (std::size_t i = 0; i < kGuardedCount; ++i) {
        if (kGuardedSignals[i].number == number) {
            (void)!write(STDERR_FILENO, g_signalMessages[i], strlen(g_signalMessages[i]));
        }
    }
    _exit(g_exitStatus);
}

// Holds the guarded signals back while the temporary file's name and its existence differ.
class SignalBlock {
public:
    SignalBlock() {
        sigset_t guarded;
        sigemptyset(&guarded);
        for (const GuardedSignal& signal : kGuardedSignals) {
            sigaddset(&guarded, signal.number);
        }
        sigprocmask(SIG_BLOCK, &guarded, &m_before);
    }
    ~SignalBlock() { sigprocmask(SIG_SETMASK, &m_before, nullptr); }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

private:
    sigset_t m_before{};
};

// The folder part of a name, with its last slash; empty for a name in the working directory.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows `path` through its symbolic links to the name of the file it stands for. `descriptor`
// is set when a link leads into /proc, whose links name open descriptors, not files. False, with
// errno set, on a link that cannot be read or a loop.
bool FollowLinks(std::string path, std::string& target, bool& descriptor) {
    for (int hop = 0; hop <= kMostLinkHops; ++hop) {
        descriptor = path.starts_with(kDescriptorFolder);
        struct stat status {};
        if (descriptor || lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            target = path;
            return true;
        }
        std::string link(4096, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length < 0) {
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        if (link.starts_with('/')) {
            path = link;
        } else {
            path = FolderOf(path);
            path += link;
        }
    }
    errno = ELOOP;
    return false;
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Makes the folder's new entry durable; a file system that cannot sync a folder is left so.
void SyncFolder(const std::string& folder) {
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

OutputFile::~OutputFile() {
    Discard();
}

bool OutputFile::Open(const std::string& path) {
    if (path == kStandardOutputName) {
        m_straight = true;
        m_descriptor = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        return m_descriptor >= 0 || Fail(errno);
    }
    std::string target;
    bool descriptor = false;
    if (!FollowLinks(path, target, descriptor)) {
        return Fail(errno);
    }
    struct stat status {};
    if (!descriptor && stat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return Fail(EISDIR);
    }
    if (descriptor || (stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode))) {
        return OpenStraight(path);
    }
    return OpenTemporary(target);
}

bool OutputFile::OpenStraight(const std::string& path) {
    m_straight = true;
    m_descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    return m_descriptor >= 0 || Fail(errno);
}

bool OutputFile::OpenTemporary(const std::string& target) {
    struct stat existing {};
    const bool replaces = stat(target.c_str(), &existing) == 0;
    m_target = target;
    std::string temporary = FolderOf(target) + kTemporaryPattern;
    {
        const SignalBlock block;
        m_descriptor = mkostemp(temporary.data(), O_CLOEXEC);
        if (m_descriptor < 0) {
            return Fail(errno);
        }
        m_temporary = std::move(temporary);
        g_temporaryName = m_temporary.c_str();
    }
    // The new file gets the mode of the one it replaces, or that of a file made afresh.
    fchmod(m_descriptor, replaces ? existing.st_mode & 07777 : 0666 & ~CurrentUmask());
    return true;
}

bool OutputFile::Write(const void* data, std::size_t size) {
    if (m_error != 0) {
        return false;
    }
    if (m_descriptor < 0) {
        return Fail(EBADF);
    }
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(m_descriptor, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Fail(written < 0 ? errno : EIO);
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool OutputFile::Commit() {
    if (m_error != 0 || m_descriptor < 0) {
        Discard();
        return Fail(EBADF);
    }
    if (!m_straight && fsync(m_descriptor) != 0) {
        Fail(errno);
        Discard();
        return false;
    }
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (close(descriptor) != 0 && errno != EINTR) {
        Fail(errno);
        Discard();
        return false;
    }
    if (m_straight) {
        return true;
    }
    {
        const SignalBlock block;
        if (rename(m_temporary.c_str(), m_target.c_str()) != 0) {
            Fail(errno);
            Discard();
            return false;
        }
        g_temporaryName = nullptr;
        m_temporary.clear();
    }
    SyncFolder(FolderOf(m_target));
    return true;
}

void OutputFile::Abandon(int cause) {
    Fail(cause);
    Discard();
}

bool OutputFile::Fail(int error) {
    if (m_error == 0) {
        m_error = error;
    }
    return false;
}

void OutputFile::Discard() {
    if (m_descriptor >= 0) {
        close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.empty()) {
        const SignalBlock block;
        unlink(m_temporary.c_str());
        g_temporaryName = nullptr;
        m_temporary.clear();
    }
}

FailureCause DescribeCause(int error) {
    for (const CauseRow& row : kCauses) {
        if (row.error == error) {
            return FailureCause{row.russian, row.english};
        }
    }
    const std::string system = std::strerror(error);
    return FailureCause{system, system};
}

void GuardOutputAgainstSignals(int exitStatus, const char* russian, const char* english) {
    g_exitStatus = exitStatus;
    struct sigaction action {};
    action.sa_handler = StopOnSignal;
    sigemptyset(&action.sa_mask);
    for (const GuardedSignal& signal : kGuardedSignals) {
        sigaddset(&action.sa_mask, signal.number);
    }
    for (std::size_t i = 0; i < kGuardedCount; ++i) {
        const char* name = kGuardedSignals[i].name;
        std::snprintf(g_signalMessages[i], sizeof g_signalMessages[i],
                      "quadrel-render: %s: прервано сигналом %s\n"
                      "quadrel-render: %s: stopped by the signal %s\n",
                      russian, name, english, name);
        struct sigaction before {};
        sigaction(kGuardedSignals[i].number, nullptr, &before);
        if (before.sa_handler != SIG_IGN) {  // a program started in the background keeps SIGINT off
            sigaction(kGuardedSignals[i].number, &action, nullptr);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void SetTerminalLineOpen(bool open) {
    g_lineOpen = open ? 1 : 0;
}
