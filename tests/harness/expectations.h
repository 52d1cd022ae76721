// Written-out instances and tables of cases.
#pragma once

#include "harness/describe.h"

#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Testing {

class Machine;

/// Expects what `describe` writes, one property a line, indented at will.
void expectProperties(const Host::Instance& instance, std::string_view expected);

/// The same, but the instance may have other properties too, and have them in any order.
void expectAmongProperties(const Host::Instance& instance, std::string_view expected);

/// Like `expectProperties`, after a first line with the path.
void expectInstance(const Host::Instance& instance, std::string_view expected);

/// The values of the properties as `valueOf` writes them, joined by " | ".
std::string summaryOf(const Host::Instance& instance, const Lines& properties);

inline const Lines statusProperties{"OperationalStatus", "HealthState", "StatusDescriptions"};

/// One row of a table: a piece of JSON, and the `summaryOf` the instance that it leads to.
struct SummaryCase {
    std::string given;
    std::string expected;
};

/// The instances come in the order of the cases, equally many for each, and the first of a case's counts.
void expectSummaries(const std::vector<Host::Instance>& instances, const Lines& properties,
                     const std::vector<SummaryCase>& cases);

/// What a class shows for different controllers. Each case is a controller of one machine, so the first has
/// index 1. What it gives stands for the `$` of `controller`; if nothing, the controller delivers nothing at
/// all.
struct ControllerCases {
    std::string className;
    Lines properties;
    std::string controller = "{$}";
    bool afterPoll = false;

    void expect(const std::vector<SummaryCase>& cases) const;
};

/// An association of the storage provider. Class names stand without their "ZOT_TA".
struct AssociationShape {
    std::string name;
    /// "Role=Class" for each key, then the further properties as `describe` writes them, joined by ", ".
    std::string shape;
};

/// Compares the first instance of each, and expects its first properties to be its keys.
void expectShapes(Machine& machine, const std::vector<AssociationShape>& associations);

/// How the shape of an association ends that says which software an element runs.
inline const std::string runsSoftware =
    ", uint16[] ElementSoftwareStatus = {2, 6}, uint16 UpgradeCondition = 3";

} // namespace ZOT::Testing
