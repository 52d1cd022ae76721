#pragma once

#include "cmpicpp/broker.h"
#include "cmpicpp/instance.h"
#include "cmpicpp/name.h"
#include "cmpicpp/object_path.h"

#include <cstdint>

namespace CmpiCpp {

/// Takes a request's instances. The request's property list is applied behind it.
class CmpiInstanceResult {
public:
    virtual ~CmpiInstanceResult() = default;
    virtual void returnInstance(CmpiInstance instance) = 0;
};

class CmpiObjectPathResult {
public:
    virtual ~CmpiObjectPathResult() = default;
    virtual void returnObjectPath(const CmpiObjectPath& path) = 0;
};

/// What an association request is limited to. An empty name limits nothing; a class takes in its subclasses.
struct CmpiAssociationFilter {
    CmpiName assocClass;
    CmpiName resultClass;
    CmpiName role;
    CmpiName resultRole;
};

class CmpiInstanceProvider {
public:
    virtual ~CmpiInstanceProvider() = default;
    virtual void enumInstanceNames(const CmpiContext& context, const CmpiObjectPath& classPath,
                                   CmpiObjectPathResult& result) = 0;
    virtual void enumInstances(const CmpiContext& context, const CmpiObjectPath& classPath,
                               CmpiInstanceResult& result) = 0;
    virtual void getInstance(const CmpiContext& context, const CmpiObjectPath& path,
                             CmpiInstanceResult& result) = 0;
};

class CmpiAssociationProvider {
public:
    virtual ~CmpiAssociationProvider() = default;
    virtual void associators(const CmpiContext& context, const CmpiObjectPath& path,
                             const CmpiAssociationFilter& filter, CmpiInstanceResult& result) = 0;
    virtual void associatorNames(const CmpiContext& context, const CmpiObjectPath& path,
                                 const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) = 0;
    virtual void references(const CmpiContext& context, const CmpiObjectPath& path,
                            const CmpiAssociationFilter& filter, CmpiInstanceResult& result) = 0;
    virtual void referenceNames(const CmpiContext& context, const CmpiObjectPath& path,
                                const CmpiAssociationFilter& filter, CmpiObjectPathResult& result) = 0;
};

class CmpiMethodProvider {
public:
    virtual ~CmpiMethodProvider() = default;
    virtual std::uint32_t invokeMethod(const CmpiContext& context, const CmpiObjectPath& path,
                                       const CmpiName& method, const CmpiArgs& arguments) = 0;
};

/// Told nothing of the filters: object managers neither balance these calls nor get "first" and "last" right.
class CmpiIndicationProvider {
public:
    virtual ~CmpiIndicationProvider() = default;
    virtual void authorizeFilter(const CmpiContext&) {}
    virtual void mustPoll(const CmpiContext&) {}
    virtual void activateFilter(const CmpiContext& context) = 0;
    virtual void deActivateFilter(const CmpiContext&) {}
    virtual void enableIndications(const CmpiContext& context) = 0;
    virtual void disableIndications(const CmpiContext& context) = 0;
};

/// One layer of a provider. Its operations are called from several threads at once, and fail by throwing.
class CmpiProvider : public CmpiInstanceProvider,
                     public CmpiAssociationProvider,
                     public CmpiMethodProvider,
                     public CmpiIndicationProvider {
public:
    /// Runs once, when the object manager terminates, just before the provider is destroyed. No up-call may
    /// use the context: sfcb makes it empty.
    virtual void cleanup(const CmpiContext&) {}
};

} // namespace CmpiCpp
