#include "render/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "render/MessageLanguages.h"

namespace {

constexpr int kMostLinkHops = 40;  // the kernel's own limit on the links of one path
constexpr const char* kTemporaryPattern = ".quadrel-render-XXXXXX";
constexpr int kMostNameTries = 100;
// Where the bytes of a file written in place wait, when its own folder takes no new file.
constexpr const char* kSpareFolder = "/tmp/";

// What the signal handler needs, kept where it can read it without a call: the temporary file of
// the open output (changed only with the guarded signals blocked), the messages and the status.
// Several outputs may be open at once (a worksheet and its gradebook): a slot for each.
constexpr std::size_t kTemporarySlots = 8;
const char* volatile g_temporaryNames[kTemporarySlots] = {};
volatile std::sig_atomic_t g_lineOpen = 0;
int g_exitStatus = 4;

struct GuardedSignal {
    int number;
    const char* name;
    bool ends;  // ends the program with the write failure's status; else dies as it would have
};
constexpr GuardedSignal kGuardedSignals[] = {
    {SIGINT, "SIGINT", true},   {SIGTERM, "SIGTERM", true},  {SIGHUP, "SIGHUP", true},
    {SIGQUIT, "SIGQUIT", true}, {SIGXCPU, "SIGXCPU", true},  {SIGUSR1, "SIGUSR1", true},
    {SIGUSR2, "SIGUSR2", true}, {SIGALRM, "SIGALRM", true},  {SIGVTALRM, "SIGVTALRM", true},
    {SIGPROF, "SIGPROF", true}, {SIGABRT, "SIGABRT", false},
};
constexpr std::size_t kGuardedCount = sizeof kGuardedSignals / sizeof kGuardedSignals[0];
char g_signalMessages[kGuardedCount][8192];

struct CauseRow {
    int error;
    TextId text;
};

constexpr CauseRow kCauses[] = {
    {kEncoderFailed, TextId::render_cause_encoder},
    {ENOSPC, TextId::render_cause_enospc},
    {EDQUOT, TextId::render_cause_edquot},
    {EFBIG, TextId::render_cause_efbig},
    {EIO, TextId::render_cause_eio},
    {EACCES, TextId::render_cause_eacces},
    {EPERM, TextId::render_cause_eacces},
    {EROFS, TextId::render_cause_erofs},
    {ENOENT, TextId::render_cause_enoent},
    {ENOTDIR, TextId::render_cause_enotdir},
    {EISDIR, TextId::render_cause_eisdir},
    {ENAMETOOLONG, TextId::render_cause_enametoolong},
    {ELOOP, TextId::render_cause_eloop},
    {EPIPE, TextId::render_cause_epipe},
    {EBADF, TextId::render_cause_ebadf},
    {ENOMEM, TextId::render_cause_enomem},
};

extern "C" void StopOnSignal(int number) {
    for (const char* volatile& slot : g_temporaryNames) {
        const char* temporary = slot;
        if (temporary != nullptr) {
            unlink(temporary);
        }
    }
    for (std::size_t i = 0; i < kGuardedCount; ++i) {
        if (kGuardedSignals[i].number != number) {
            continue;
        }
        if (!kGuardedSignals[i].ends) {
            signal(number, SIG_DFL);
            raise(number);
            return;
        }
        if (g_lineOpen != 0) {
            (void)!write(STDERR_FILENO, "\n", 1);
        }
        (void)!write(STDERR_FILENO, g_signalMessages[i], strlen(g_signalMessages[i]));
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

// Puts a temporary file's name where the signal handler removes it (the guarded signals blocked).
void Guard(const char* name) {
    for (const char* volatile& slot : g_temporaryNames) {
        if (slot == nullptr) {
            slot = name;
            return;
        }
    }
}

void Unguard(const char* name) {
    for (const char* volatile& slot : g_temporaryNames) {
        if (slot == name) {
            slot = nullptr;
        }
    }
}

// The folder part of a name, with its last slash; empty for a name in the working directory.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The number of `text`, all digits, or -1.
int DescriptorNumber(std::string_view text) {
    int number = -1;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    return fault == std::errc() && end == text.data() + text.size() && !text.empty() ? number : -1;
}

struct DescriptorName {
    const char* name;
    int number;  // -1: the number follows the name
};
const std::string& OwnDescriptorFolder() {
    static const std::string folder = "/proc/" + std::to_string(getpid()) + "/fd/";
    return folder;
}
constexpr DescriptorName kDescriptorNames[] = {
    {"/dev/stdin", STDIN_FILENO},   {"/dev/stdout", STDOUT_FILENO},
    {"/dev/stderr", STDERR_FILENO}, {"/dev/fd/", -1},
    {"/proc/self/fd/", -1},         {"/proc/thread-self/fd/", -1},
};

// The descriptor that `path` names, as the kernel's own links do, or -1 for another name.
int NamedDescriptor(const std::string& path) {
    for (const DescriptorName& row : kDescriptorNames) {
        if (row.number >= 0 ? path == row.name : path.starts_with(row.name)) {
            return row.number >= 0
                       ? row.number
                       : DescriptorNumber(std::string_view(path).substr(strlen(row.name)));
        }
    }
    if (path.starts_with(OwnDescriptorFolder())) {
        return DescriptorNumber(std::string_view(path).substr(OwnDescriptorFolder().size()));
    }
    return -1;
}

// Follows `path` through its symbolic links to the name of the file it stands for, or to the
// number of the open descriptor that a link names (`descriptor`, else -1). False, with errno
// set, on a link that cannot be read or a loop.
bool FollowLinks(std::string path, std::string& target, int& descriptor) {
    for (int hop = 0; hop <= kMostLinkHops; ++hop) {
        descriptor = NamedDescriptor(path);
        struct stat status {};
        if (descriptor >= 0 || lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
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

// Gives the new file the owner and group of the one it replaces; false when the caller may not.
bool TakeOwner(int descriptor, const struct stat& existing) {
    struct stat made {};
    if (fstat(descriptor, &made) != 0) {
        return false;
    }
    return (made.st_uid == existing.st_uid && made.st_gid == existing.st_gid) ||
           fchown(descriptor, existing.st_uid, existing.st_gid) == 0;
}

// A name for the temporary file in `folder`, not yet taken when it was made.
std::string FreshName(const std::string& folder) {
    static std::minstd_rand random(std::random_device{}());
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = folder + kTemporaryPattern;
    for (std::size_t at = name.size() - 6; at < name.size(); ++at) {
        name[at] = kLetters[random() % kLetters.size()];
    }
    return name;
}

bool CopyFrom(int from, int to, off_t size) {
    std::vector<char> buffer(1 << 16);
    for (off_t at = 0; at < size;) {
        const ssize_t got = pread(from, buffer.data(), buffer.size(), at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            if (got == 0) {
                errno = EIO;
            }
            return false;
        }
        for (ssize_t put = 0; put < got;) {
            const ssize_t written =
                pwrite(to, buffer.data() + put, static_cast<std::size_t>(got - put), at + put);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                if (written == 0) {
                    errno = EIO;
                }
                return false;
            }
            put += written;
        }
        at += got;
    }
    return true;
}

}  // namespace

OutputFile::~OutputFile() {
    Discard();
}

bool OutputFile::Open(const std::string& path) {
    if (path == kStandardOutputName) {
        return OpenDescriptor(STDOUT_FILENO);
    }
    std::string target;
    int descriptor = -1;
    if (!FollowLinks(path, target, descriptor)) {
        return Fail(errno);
    }
    if (descriptor >= 0) {
        return OpenDescriptor(descriptor);
    }
    struct stat status {};
    if (stat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return Fail(EISDIR);
    }
    if (stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return OpenStraight(path);
    }
    return OpenTemporary(target);
}

bool OutputFile::OpenDescriptor(int number) {
    m_way = Way::kStraight;
    m_descriptor = fcntl(number, F_DUPFD_CLOEXEC, 0);
    return m_descriptor >= 0 || Fail(errno);
}

bool OutputFile::OpenStraight(const std::string& path) {
    m_way = Way::kStraight;
    m_descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    return m_descriptor >= 0 || Fail(errno);
}

bool OutputFile::OpenTemporary(const std::string& target) {
    struct stat existing {};
    const bool replaces = stat(target.c_str(), &existing) == 0;
    if (replaces && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return Fail(errno);
    }
    m_target = target;
    m_way = Way::kReplace;
    const std::string folder = FolderOf(target);
    if (!MakeTemporary(folder, false)) {
        // A file that may be written in a folder that takes no new one: written in place.
        const int cause = errno;
        if (!replaces || !MakeTemporary(kSpareFolder, true)) {
            return Fail(cause);
        }
        m_way = Way::kInPlace;
    }
    if (replaces && (existing.st_nlink > 1 || !TakeOwner(m_descriptor, existing))) {
        m_way = Way::kInPlace;
    }
    // The new file gets the mode of the one it replaces, or that of a file made afresh; the
    // owner is set first, since a change of owner clears the set-user-ID bits.
    fchmod(m_descriptor, replaces ? existing.st_mode & 07777 : 0666 & ~CurrentUmask());
    return true;
}

// An unnamed file where the file system makes one, else (unless `unnamedOnly`) a named one.
bool OutputFile::MakeTemporary(const std::string& folder, bool unnamedOnly) {
    const std::string where = folder.empty() ? "." : folder;
    m_descriptor = open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_descriptor >= 0) {
        return true;
    }
    if (unnamedOnly || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        return false;
    }
    std::string temporary = folder + kTemporaryPattern;
    const SignalBlock block;
    m_descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (m_descriptor < 0) {
        return false;
    }
    m_temporary = std::move(temporary);
    Guard(m_temporary.c_str());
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
    if (m_way == Way::kStraight) {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        return close(descriptor) == 0 || errno == EINTR || Fail(errno);
    }
    const bool put = m_way == Way::kInPlace ? PutInPlace() : PutInTargetsPlace();
    if (!put) {
        Fail(errno);
    }
    Discard();
    if (put) {
        SyncFolder(FolderOf(m_target));
    }
    return put;
}

// Copies the temporary file's bytes over the target's own, in its place: the space is taken
// first, so that a full disk leaves the target as it was.
bool OutputFile::PutInPlace() {
    const off_t size = lseek(m_descriptor, 0, SEEK_END);
    if (size < 0) {
        return false;
    }
    const int target = open(m_target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (target < 0) {
        return false;
    }
    const bool reserved = fallocate(target, 0, 0, size) == 0 || errno == EOPNOTSUPP;
    const bool copied = reserved && CopyFrom(m_descriptor, target, size) &&
                        ftruncate(target, size) == 0 && fsync(target) == 0;
    const int cause = errno;
    const bool closed = close(target) == 0 || errno == EINTR;
    errno = copied ? errno : cause;
    return copied && closed;
}

// Renames the named temporary file over the target, or links the unnamed one there.
bool OutputFile::PutInTargetsPlace() {
    if (fsync(m_descriptor) != 0) {
        return false;
    }
    const SignalBlock block;
    if (m_temporary.empty()) {
        struct stat existing {};
        if (lstat(m_target.c_str(), &existing) != 0 && LinkUnnamed(m_target)) {
            return true;
        }
        for (int tries = 0; m_temporary.empty(); ++tries) {
            std::string name = FreshName(FolderOf(m_target));
            if (LinkUnnamed(name)) {
                m_temporary = std::move(name);
                Guard(m_temporary.c_str());
            } else if (errno != EEXIST || tries == kMostNameTries) {
                return false;
            }
        }
    }
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        return false;
    }
    Unguard(m_temporary.c_str());
    m_temporary.clear();
    return true;
}

// Gives the unnamed temporary file the name `name`; false, with errno set, when it cannot.
bool OutputFile::LinkUnnamed(const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(m_descriptor);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    // Without /proc, the descriptor itself, which needs the right to find files by descriptor.
    return errno == ENOENT && linkat(m_descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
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
        Unguard(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool NamesStandardOutput(const std::string& path) {
    return path == kStandardOutputName || NamedDescriptor(path) == STDOUT_FILENO;
}

FailureCause DescribeCause(int error) {
    for (const CauseRow& row : kCauses) {
        if (row.error == error) {
            FailureCause cause;
            for (const char* code : MessageLanguages()) {
                cause.texts.emplace_back(TextIn(code, row.text));
            }
            return cause;
        }
    }
    const std::string system = std::strerror(error);
    return FailureCause{std::vector<std::string>(MessageLanguages().size(), system)};
}

void GuardOutputAgainstSignals(int exitStatus, const std::vector<std::string>& texts) {
    g_exitStatus = exitStatus;
    struct sigaction action {};
    action.sa_handler = StopOnSignal;
    sigemptyset(&action.sa_mask);
    for (const GuardedSignal& signal : kGuardedSignals) {
        sigaddset(&action.sa_mask, signal.number);
    }
    for (std::size_t i = 0; i < kGuardedCount; ++i) {
        const char* name = kGuardedSignals[i].name;
        std::string message;
        const std::vector<const char*> languages = MessageLanguages();
        for (std::size_t l = 0; l < languages.size() && l < texts.size(); ++l) {
            message += "quadrel-render: " + texts[l] + ": " +
                       TextIn(languages[l], TextId::render_signal_stopped) + name + "\n";
        }
        std::snprintf(g_signalMessages[i], sizeof g_signalMessages[i], "%s", message.c_str());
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

int WriteStandardOutput(std::string_view text) {
    std::fflush(stdout);
    while (!text.empty()) {
        const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void HoldClosedStandardStreams() {
    for (const int number : {STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(number, F_GETFD) < 0 && errno == EBADF) {
            const int held = open("/dev/null", O_RDONLY);
            if (held >= 0 && held != number) {
                dup2(held, number);
                close(held);
            }
        }
    }
}
