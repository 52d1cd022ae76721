// Holds what providers build to the schema.
#pragma once

#include "host/options.h"
#include "host/schema.h"
#include "host/values.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Host {

/// A provider broke a rule. The call that it made gets the status; the command fails whatever it does next.
class Violation : public Failure {
public:
    explicit Violation(const std::string& message, CMPIrc status = CMPI_RC_ERR_INVALID_PARAMETER)
        : Failure(status, message) {}
};

/// The class of a path that a provider made. Throws a Violation unless the schema has it and its keys.
const Class& checkedClassOf(const Schema& schema, const Path& path);

/// Drops the properties that the list does not name, keys too: they stay in the path.
void applyPropertyList(Instance& instance, const std::vector<std::string>& names);

/// The instance as a client receives it from a provider: sfcb drops the unset elements of an array,
/// OpenPegasus sends them as 0 or an empty text.
Instance asReceived(Instance instance, Style style);

/// An instance in a provider's hands. Whatever breaks a rule throws a Violation.
class Draft {
public:
    /// As newInstance makes it: with the class's defaults, but not the path's keys, which must be set as
    /// properties too.
    Draft(const Schema& schema, Path path);

    /// One that the host hands to a provider.
    Draft(const Schema& schema, Instance instance);

    /// What the provider sets comes in the order set, ahead of the defaults that it left alone.
    void setProperty(std::string_view name, Value value);
    void setPath(Path path);

    /// Keeps only the named properties, now and later; a key that the list leaves out stays in the path
    /// alone. All the path's keys must be among `keys`.
    void setFilter(std::vector<std::string> names, const std::vector<std::string>& keys);

    const Class& declaration() const { return *class_; }
    const Instance& instance() const { return instance_; }

    /// The instance, provided that its path holds.
    const Instance& finished() const;

private:
    const Schema* schema_;
    const Class* class_;
    Instance instance_;
    std::size_t setCount_; ///< The properties that the provider set come first.
    bool pathGiven_;
    std::optional<std::vector<std::string>> filter_;
    Properties filteredKeys_; ///< Keys set as properties that the filter keeps from the client.
};

} // namespace ZOT::Host
