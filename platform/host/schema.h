#pragma once

#include "host/mof.h"
#include "host/text.h"
#include "host/values.h"

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Host {

/// The one class that the hypervisor serves itself, and the only namespace that has it.
inline constexpr std::string_view hypervisorClassName = "VMware_HypervisorSoftwareIdentity";
inline constexpr std::string_view hypervisorNameSpace = "root/cimv2";

/// A class of one namespace, with all that it inherits.
struct Class {
    std::string nameSpace{};
    std::string name{};
    const Class* parent = nullptr;
    std::string provider{}; ///< Empty for a standard class.
    bool association = false;
    bool indication = false;
    bool methods = false; ///< Whether it declares methods of its own, and so is registered for them.
    NameMap<CMPIType> properties{};
    std::vector<std::string> keys{};
    Properties defaults{}; ///< What newInstance fills in, in the order declared.

    bool isA(std::string_view className) const;
    bool derivesFrom(const Class& ancestor) const; ///< Or is that class itself.
    bool hasKey(std::string_view key) const;
    Path path() const { return {.nameSpace = nameSpace, .className = name}; }
};

struct Registration {
    std::string provider;
    std::string library; ///< Without "lib" and ".so".
};

/// The classes of every namespace and who serves them. It never changes once it is read.
class Schema {
public:
    /// Reads providers.txt, the MOF files that it lists and standard-classes.txt. Throws std::runtime_error.
    explicit Schema(const std::filesystem::path& directory);
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    /// In the order declared.
    const std::deque<Class>& classes() const { return classes_; }
    const std::vector<Registration>& registrations() const { return registrations_; }

    const Class* find(std::string_view nameSpace, std::string_view className) const;

    /// Throws a Failure with status 3 or 5 when there is no such namespace or class.
    const Class& classOf(const Path& path) const;

    /// Throws a Failure with status 3 when there is no such namespace.
    void requireNameSpace(const std::string& nameSpace) const;

    /// Parses the quoted keys that the class declares as references. Throws a Failure with status 4.
    Path withReferences(Path path, int depth = 0) const;

private:
    void addNameSpace(const std::string& nameSpace, const std::vector<ClassDeclaration>& standardClasses);
    void add(const std::string& nameSpace, const ClassDeclaration& declaration, const std::string& provider);

    std::deque<Class> classes_;
    NameMap<NameMap<const Class*>> nameSpaces_;
    std::vector<Registration> registrations_;
};

} // namespace ZOT::Host
