/*
 * Checks what tests produced by running the qpdf and pdfinfo command-line tools through a shell.
 * Most checks read only the exit code; the encryption report instead parses qpdf's JSON output
 * with qpdf's own JSON class. Every argument passes through Quote before it reaches the shell.
 * ReadEncryptReport walks the encrypt section through the anonymous helpers, which copy only the
 * keys they know into the report and leave the rest at its defaults.
 */
#include "engine/external_reader.h"

#include <sys/wait.h>

#include <cstdio>
#include <functional>

#include <qpdf/JSON.hh>

namespace reader {
namespace {

bool ReadBool(const JSON& value) {
    bool result = false;
    value.getBool(result);
    return result;
}

long long ReadNumber(const JSON& value) {
    std::string number;
    // A value that is not a number reads as 0; std::stoll may throw on a number it cannot hold,
    // which ReadEncryptReport catches.
    return value.getNumber(number) ? std::stoll(number) : 0;
}

std::string ReadString(const JSON& value) {
    std::string text;
    value.getString(text);
    return text;
}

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
                report.capabilities[name] = ReadBool(allowed);
            });
        }
    });
}

}  // namespace

std::string Quote(const std::string& text) {
    // Single quotes make the shell take every byte literally; an embedded quote closes the string,
    // adds an escaped quote and reopens it, so it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

CommandResult Run(const std::string& command) {
    CommandResult result;
    // Standard error is discarded, so output holds only what the command wrote to standard output.
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
    int status = pclose(pipe);
    // A command ended by a signal reports -1 instead of a status.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

EncryptReport ReadEncryptReport(const std::string& path, const std::string& password) {
    EncryptReport report;
    CommandResult json = Run("qpdf --json --json-key=encrypt --password=" + Quote(password) + " " +
                             Quote(path));
    // When qpdf cannot be run or prints nothing, the report is returned as constructed.
    if (json.output.empty()) return report;
    try {
        JSON root = JSON::parse(json.output);
        root.forEachDictItem([&](const std::string& key, JSON value) {
            if (key == "encrypt") {
                // read becomes true only when the top level has an encrypt key.
                report.read = true;
                ReadEncrypt(value, report);
            }
        });
    } catch (const std::exception&) {
        report.read = false;
    }
    return report;
}

int QpdfCheck(const std::string& path, const std::string& password) {
    return Run("qpdf --check --password=" + Quote(password) + " " + Quote(path)).exitCode;
}

int PdfinfoWithUserPassword(const std::string& path, const std::string& password) {
    return Run("pdfinfo -upw " + Quote(password) + " " + Quote(path)).exitCode;
}

int QpdfRequiresPassword(const std::string& path) {
    return Run("qpdf --requires-password " + Quote(path)).exitCode;
}

}  // namespace reader
