#include "RunRender.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string SourceFile(const std::string& relative) {
    return std::string(QUADREL_SOURCE_DIR) + "/" + relative;
}

std::vector<std::string> TesseractArgs(std::vector<std::string> more) {
    std::vector<std::string> args{"--vertices", SourceFile("Figures/Figure2.txt"), "--matrix",
                                  SourceFile("Figures/Figure2m.txt")};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

RenderRun RunRender(const std::vector<std::string>& args,
                    const std::filesystem::path& workingFolder) {
    return RunProgram(QUADREL_RENDER, args, workingFolder);
}

RenderRun RunProgram(const std::string& programName, const std::vector<std::string>& args,
                     const std::filesystem::path& workingFolder) {
    return RunProgramWith(RunSetup{}, programName, args, workingFolder);
}

RenderRun RunRender(const RunSetup& setup, const std::vector<std::string>& args,
                    const std::filesystem::path& workingFolder) {
    return RunProgramWith(setup, QUADREL_RENDER, args, workingFolder);
}

namespace {

// The child's side: its streams and limits, then the program.
[[noreturn]] void StartChild(const RunSetup& setup, const std::filesystem::path& workingFolder,
                             const std::string& outPath, const std::string& errPath,
                             const char* terminal, int pipeEnd, std::vector<char*>& argv) {
    if (chdir(workingFolder.c_str()) != 0) {
        _exit(127);
    }
    // As a shell starts a command in the foreground, whatever this test was started from.
    for (const int number : {SIGINT, SIGQUIT}) {
        signal(number, SIG_DFL);
    }
    if (setup.stdoutClosedPipe) {
        int ends[2];
        if (pipe(ends) != 0) {
            _exit(127);
        }
        close(ends[0]);
        dup2(ends[1], 1);
    } else if (setup.stdoutClosed) {
        // closed once standard error is open, which would take its number
    } else if (setup.stdoutPipe) {
        dup2(pipeEnd, 1);
    } else if (!setup.stdoutFile.empty()) {
        const int file = open(setup.stdoutFile.c_str(), setup.stdoutFlags);
        if (file < 0 || dup2(file, 1) < 0 || lseek(1, setup.stdoutOffset, SEEK_SET) < 0) {
            _exit(127);
        }
    } else {
        dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    }
    if (terminal != nullptr) {
        setsid();
        const int slave = open(terminal, O_RDWR);
        if (slave < 0 || dup2(slave, 2) < 0 || isatty(2) != 1) {
            _exit(126);
        }
    } else {
        dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    }
    if (setup.stdoutClosed) {
        close(1);
    }
    if (setup.fileSizeLimit >= 0) {
        const rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit),
                           static_cast<rlim_t>(setup.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (setup.memoryLimit >= 0) {
        const rlimit limit{static_cast<rlim_t>(setup.memoryLimit),
                           static_cast<rlim_t>(setup.memoryLimit)};
        setrlimit(RLIMIT_AS, &limit);
    }
    for (const std::string& variable : setup.environment) {
        const std::size_t equals = variable.find('=');
        if (equals == std::string::npos) {
            unsetenv(variable.c_str());
        } else {
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
    }
    constexpr uid_t kNobody = 65534;
    if (setup.asNobody && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        _exit(125);
    }
    execvp(argv[0], argv.data());
    _exit(127);
}

}  // namespace

RenderRun RunProgramWith(const RunSetup& setup, const std::string& programName,
                         const std::vector<std::string>& args,
                         const std::filesystem::path& workingFolder) {
    ScratchFolder streams;
    const std::string outPath = (streams / "out").string();
    const std::string errPath = (streams / "err").string();
    std::vector<char*> argv;
    std::string program = programName;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    int terminal = -1;
    const char* terminalName = nullptr;
    if (setup.stderrOnTerminal) {
        terminal = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(terminal);
        unlockpt(terminal);
        terminalName = ptsname(terminal);
    }
    int outPipe[2] = {-1, -1};
    if (setup.stdoutPipe && pipe2(outPipe, O_CLOEXEC) != 0) {
        return RenderRun{-1, "", "no pipe"};
    }
    const pid_t child = fork();
    if (child == 0) {
        StartChild(setup, workingFolder, outPath, errPath, terminalName, outPipe[1], argv);
    }
    std::string piped;
    if (setup.stdoutPipe) {
        close(outPipe[1]);
        fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
    }
    const auto drainPipe = [&piped, &outPipe] {
        char bytes[4096];
        ssize_t got = 0;
        while (outPipe[0] >= 0 && (got = read(outPipe[0], bytes, sizeof bytes)) > 0) {
            piped.append(bytes, static_cast<std::size_t>(got));
        }
    };
    std::string terminalText;
    bool signalled = false;
    int status = 0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(setup.timeoutSeconds);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (terminal >= 0) {
            pollfd ready{terminal, POLLIN, 0};
            char bytes[4096];
            if (poll(&ready, 1, 20) > 0 && (ready.revents & POLLIN) != 0) {
                const ssize_t got = read(terminal, bytes, sizeof bytes);
                terminalText.append(bytes, got > 0 ? static_cast<std::size_t>(got) : 0);
            }
        } else {
            usleep(5000);
        }
        drainPipe();
        if (!signalled && setup.signalWhen && setup.signalWhen(child)) {
            kill(child, setup.signal);
            signalled = true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
        }
    }
    if (terminal >= 0) {
        char bytes[4096];
        ssize_t got = 0;
        while ((got = read(terminal, bytes, sizeof bytes)) > 0) {
            terminalText.append(bytes, static_cast<std::size_t>(got));
        }
        close(terminal);
    }
    drainPipe();
    if (outPipe[0] >= 0) {
        close(outPipe[0]);
    }
    return RenderRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                     setup.stdoutPipe ? piped : ReadText(outPath),
                     terminal >= 0 ? terminalText : ReadText(errPath)};
}
