#include "cmpicpp/status.h"

namespace CmpiCpp {

std::string CmpiStatus::str() const {
    const std::string message = getMsg();
    return "status " + std::to_string(static_cast<int>(code_)) + (message.empty() ? "" : ": " + message);
}

CmpiStatus currentStatus() {
    try {
        throw;
    } catch (const CmpiStatus& status) {
        return status;
    } catch (const std::exception& exception) {
        return CmpiStatus(CmpiRC::failed, exception.what());
    } catch (...) {
        // OpenPegasus throws its own types through our frames.
        return CmpiStatus(CmpiRC::failed, "unknown exception");
    }
}

} // namespace CmpiCpp
