#pragma once

#include "cmpicpp/instance.h"
#include "cmpicpp/name.h"
#include "cmpicpp/object_path.h"

#include <vector>

namespace CmpiCpp {

/// The object manager's broker. The C type stays behind the handle, so that nothing above sees it.
struct CmpiBroker {
    const void* handle = nullptr;
};

/// The context of one request, valid until that request ends.
struct CmpiContext {
    const void* handle = nullptr;
};

/// Calls up into the object manager. Each call throws CmpiStatus when it fails.
class CmpiMBService {
public:
    explicit CmpiMBService(CmpiBroker broker) : broker_(broker) {}

    void deliverIndication(const CmpiContext& context, const CmpiName& nameSpace,
                           const CmpiInstance& indication) const;
    std::vector<CmpiInstance> enumInstances(const CmpiContext& context,
                                            const CmpiObjectPath& classPath) const;
    CmpiInstance getInstance(const CmpiContext& context, const CmpiObjectPath& path) const;
    void invokeMethod(const CmpiContext& context, const CmpiObjectPath& path, const CmpiName& method,
                      const CmpiArgs& arguments) const;

    /// Whether the path's class is the named one or derives from it. Takes milliseconds in sfcb.
    bool classPathIsA(const CmpiObjectPath& path, const CmpiName& className) const;

private:
    CmpiBroker broker_;
};

} // namespace CmpiCpp
