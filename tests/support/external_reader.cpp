/*
 * Runs external PDF tools as child processes, keeping their standard output and exit code, and
 * turns qpdf's JSON encryption report into an EncryptReport. Every tool call goes through
 * RunCommand; ReadEncryptReport parses its output and walks the encrypt dictionary through
 * ReadEncrypt and ReadParameters, which copy only the keys they know and leave the other fields at
 * their defaults.
 */
#include "support/external_reader.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <qpdf/JSON.hh>

namespace reader {
namespace {

// result starts false, so whatever getBool does not fill in reads as false.
bool ReadBool(const JSON& value) {
    bool result = false;
    value.getBool(result);
    return result;
}

// Numbers arrive as text; a non-number gives 0, and stoll keeps only a leading integer, so "3.5"
// would give 3.
long long ReadNumber(const JSON& value) {
    std::string number;
    return value.getNumber(number) ? std::stoll(number) : 0;
}

std::string ReadString(const JSON& value) {
    std::string text;
    value.getString(text);
    return text;
}

// Unknown keys are ignored, so their fields keep their zero or empty defaults.
void ReadParameters(const JSON& parameters, EncryptReport& report) {
    parameters.forEachDictItem([&](const std::string& key, JSON value) {
        if (key == "R") report.R = static_cast<int>(ReadNumber(value));
        if (key == "V") report.V = static_cast<int>(ReadNumber(value));
        if (key == "P") report.P = ReadNumber(value);
        if (key == "bits") report.bits = static_cast<int>(ReadNumber(value));
        if (key == "method") report.method = ReadString(value);
    });
}

void ReadEncrypt(const JSON& encrypt, EncryptReport& report) {
    encrypt.forEachDictItem([&](const std::string& key, JSON value) {
        if (key == "encrypted") report.encrypted = ReadBool(value);
        if (key == "userpasswordmatched") report.userPasswordMatched = ReadBool(value);
        if (key == "ownerpasswordmatched") report.ownerPasswordMatched = ReadBool(value);
        if (key == "parameters") ReadParameters(value, report);
        if (key == "capabilities") {
            value.forEachDictItem([&](const std::string& name, JSON allowed) {
                // Every capability name is kept as qpdf gives it.
                report.capabilities[name] = ReadBool(allowed);
            });
        }
    });
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& argv) {
    CommandResult result;
    std::vector<char*> args;  // built before fork: the child only execs
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int pipeFds[2];
    // Without a pipe, the result keeps exitCode -1 and empty output.
    if (pipe(pipeFds) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        // Standard error goes to /dev/null so tool warnings do not mix into the captured output.
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execvp(args[0], args.data());
        _exit(127);
    }
    // The parent closes its write end, or read would never see end of file.
    close(pipeFds[1]);
    char buffer[4096];
    // Reading to end of file before waiting keeps a large output from filling the pipe and
    // blocking the child.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

EncryptReport ReadEncryptReport(const std::string& path, const std::string& password) {
    EncryptReport report;
    CommandResult json = RunCommand({"qpdf", "--json", "--json-key=encrypt", "--password=" + password, path});
    // No output at all, as when qpdf cannot be run, leaves read false.
    if (json.output.empty()) return report;
    try {
        JSON root = JSON::parse(json.output);
        // read becomes true only when the top-level object has an encrypt key.
        root.forEachDictItem([&](const std::string& key, JSON value) {
            if (key == "encrypt") {
                report.read = true;
                ReadEncrypt(value, report);
            }
        });
    } catch (const std::exception&) {
        // Parse errors, and a throw while reading a number, give read false.
        report.read = false;
    }
    return report;
}

int QpdfCheck(const std::string& path, const std::string& password) {
    return RunCommand({"qpdf", "--check", "--password=" + password, path}).exitCode;
}

int PdfinfoWithUserPassword(const std::string& path, const std::string& password) {
    return RunCommand({"pdfinfo", "-upw", password, path}).exitCode;
}

int QpdfRequiresPassword(const std::string& path) {
    return RunCommand({"qpdf", "--requires-password", path}).exitCode;
}

}  // namespace reader
