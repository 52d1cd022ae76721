#pragma once

#include <stdexcept>
#include <string>

namespace CmpiCpp {

/// The CMPI return codes that the providers give or look for. A broker may give others.
enum class CmpiRC : int {
    failed = 1,
    invalidParameter = 4,
    notFound = 6,
    noSuchProperty = 12,
    typeMismatch = 13,
    methodNotFound = 17,
    systemError = 100,
};

/// Thrown to end a request with a CMPI status.
class CmpiStatus : public std::runtime_error {
public:
    explicit CmpiStatus(CmpiRC code, const std::string& message = {}) : runtime_error(message), code_(code) {}

    CmpiRC getRC() const { return code_; }
    std::string getMsg() const { return what(); }

    /// Code and message, for a log line.
    std::string str() const;

private:
    CmpiRC code_;
};

/// The status that stands for the exception being handled, whatever its type. Call it only in a handler.
CmpiStatus currentStatus();

} // namespace CmpiCpp
