#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace ZOT::Testing {

/// The real zot-host, started in the root directory with the test's environment. The test program must depend
/// on the target `zot-host`.
class HostProcess {
public:
    struct Ending {
        int exitStatus;                  ///< Or 128 plus the signal that killed it.
        std::vector<std::string> output; ///< What `readLine` has not taken.
        std::vector<std::string> errors;
    };

    explicit HostProcess(std::vector<std::string> arguments);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    void write(const std::string& text);

    /// Waits for the next line of standard output; throws when there is no more.
    std::string readLine();

    /// Closes standard input and waits for the end.
    Ending finish();

    /// Sends the signal and waits for the end, with standard input still open.
    Ending interrupt(int signal);

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, Close>;

    Ending wait();

    File input_;
    File output_;
    File errors_;
    pid_t process_ = 0;
};

/// Runs zot-host to its end.
HostProcess::Ending runHost(std::vector<std::string> arguments, const std::string& input = "");

} // namespace ZOT::Testing
