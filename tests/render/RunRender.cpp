#include "RunRender.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(workingFolder.c_str()) != 0) {
            _exit(127);
        }
        dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return RenderRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(outPath),
                     ReadText(errPath)};
}
