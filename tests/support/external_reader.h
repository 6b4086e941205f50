// Reads PDF files back with command-line tools we did not write: qpdf's
// JSON report of the encryption, "qpdf --check" and pdfinfo.  The passwords
// given here are the tests' throwaway fixtures.
#ifndef TESTS_SUPPORT_EXTERNAL_READER_H
#define TESTS_SUPPORT_EXTERNAL_READER_H

#include <map>
#include <string>
#include <vector>

namespace reader {

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

// Runs the program with exactly these arguments (no shell); the output is
// what it wrote on standard output.
CommandResult RunCommand(const std::vector<std::string>& argv);

// "qpdf --json --json-key=encrypt --password=PW file".
struct EncryptReport {
    bool read = false;  // qpdf produced a report at all
    bool encrypted = false;
    bool userPasswordMatched = false;
    bool ownerPasswordMatched = false;
    int R = 0;
    int V = 0;
    int bits = 0;
    long long P = 0;
    std::string method;
    std::map<std::string, bool> capabilities;
};
EncryptReport ReadEncryptReport(const std::string& path, const std::string& password);

// Exit code of "qpdf --check --password=PW file": 0 readable, 2 on errors
// such as a wrong password.
int QpdfCheck(const std::string& path, const std::string& password);
// Exit code of "pdfinfo -upw PW file": 0 opened, non-zero otherwise.
int PdfinfoWithUserPassword(const std::string& path, const std::string& password);
// Exit code of "qpdf --requires-password file": 0 a password is needed,
// 3 encrypted but opens without one, 2 not encrypted.
int QpdfRequiresPassword(const std::string& path);

}  // namespace reader

#endif
