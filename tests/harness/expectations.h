// Written-out instances and tables of cases.
#pragma once

#include "harness/describe.h"

#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Testing {

/// Expects what `describe` writes, one property a line, indented at will.
void expectProperties(const Host::Instance& instance, std::string_view expected);

/// The same, but the instance may have other properties too, and have them in any order.
void expectAmongProperties(const Host::Instance& instance, std::string_view expected);

/// Like `expectProperties`, after a first line with the path.
void expectInstance(const Host::Instance& instance, std::string_view expected);

/// The values of the properties as `valueOf` writes them, joined by " | ".
std::string summaryOf(const Host::Instance& instance, const Lines& properties);

/// What a class shows for different controllers. Each case is a controller of one machine, so the first has
/// index 1; of its instances of the class, the first counts.
struct ControllerCases {
    struct Case {
        /// JSON for the `$` of `controller`. Empty for a controller that delivers nothing at all.
        std::string given;
        /// The `summaryOf` the properties.
        std::string expected;
    };

    std::string className;
    Lines properties;
    std::string controller = "{$}";
    bool afterPoll = false;

    void expect(const std::vector<Case>& cases) const;
};

} // namespace ZOT::Testing
