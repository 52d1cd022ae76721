// Replies as texts, to be compared with written-out expectations. Paths stand without their host.
#pragma once

#include "host/values.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Testing {

using Lines = std::vector<std::string>;

/// One line for each property, in order: `uint16[] OperationalStatus = {6, 32771}`, `string Name = "x"`,
/// `datetime InstallDate = 20240131235959.000000+000`, `ref Member = root/kvx:Class.Key="x"`.
Lines describe(const Host::Instance& instance);

/// What `describe` writes after the "=", or "absent".
std::string valueOf(const Host::Instance& instance, std::string_view property);

/// The same for each instance.
Lines valuesOf(const std::vector<Host::Instance>& instances, std::string_view property);

/// `root/kvx:Class.Key="x"`, with the keys in the provider's order.
std::string pathOf(const Host::Instance& instance);

/// The reply's paths, or those of its instances.
Lines pathsOf(const Host::Reply& reply);

/// Status, message and results as one text, to compare two replies by. It leaves out the indications, and
/// the values of date-times, since some of those follow the clock.
std::string answerOf(const Host::Reply& reply);

/// An indication's class and event, and the last key of the element that it names, if any:
/// `ZOT_TroveArrayDiskDriveIndication 2 M-A1`.
std::string alertOf(const Host::Instance& indication);

} // namespace ZOT::Testing

namespace ZOT::Host {

// For the messages of failed expectations.
std::ostream& operator<<(std::ostream& stream, const Path& path);
std::ostream& operator<<(std::ostream& stream, const Instance& instance);

} // namespace ZOT::Host
