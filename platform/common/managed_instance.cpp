#include "common/managed_instance.h"

#include "common/zot_util.h"

namespace ZOT {

CmpiManagedInstance::CmpiManagedInstance(const Logger& logger, std::string_view nameSpace,
                                         std::string_view className)
    : logger_(logger.forClass(className)), nameSpace_(nameSpace), className_(className) {
    logger_.info("cxtor()");
}

CmpiManagedInstance::~CmpiManagedInstance() {
    logger_.info("dxtor()");
}

MethodResult CmpiManagedInstance::invokeMethod(const CmpiName&, const CmpiArgs&) const {
    return MethodResult::notHandled;
}

CmpiObjectPath CmpiManagedInstance::makePath(std::initializer_list<TextKey> keys) const {
    CmpiObjectPath path = ZOTUtil::makeCmpiObjectPath(nameSpace_, className_);
    for (const auto& [name, text] : keys) {
        path.addKey(name, text);
    }
    return path;
}

CmpiInstance CmpiManagedInstance::instanceWithKeys() const {
    CmpiInstance instance(getPath());
    instance.addKeyProperties();
    return instance;
}

void CmpiManagedInstance::fail(const std::string& text) const {
    logger_.error("%s", text);
    throw CmpiStatus(CmpiRC::systemError, text);
}

} // namespace ZOT
