#include "harness/expectations.h"

#include "harness/inventories.h"
#include "harness/machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

namespace ZOT::Testing {
namespace {

Lines unindented(std::string_view text) {
    Lines lines;
    for (const std::string& line : splitLines(std::string(text))) {
        if (const std::size_t start = line.find_first_not_of(' '); start != std::string::npos) {
            lines.push_back(line.substr(start));
        }
    }
    return lines;
}

std::string joined(const Lines& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (&part == parts.data() ? "" : separator) + part;
    }
    return text;
}

/// As one text each, so that a failure shows the lines that differ.
void expectLines(const Lines& actual, std::string_view expected) {
    EXPECT_EQ(joined(actual, "\n"), joined(unindented(expected), "\n"));
}

} // namespace

void expectProperties(const Host::Instance& instance, std::string_view expected) {
    expectLines(describe(instance), expected);
}

void expectAmongProperties(const Host::Instance& instance, std::string_view expected) {
    EXPECT_THAT(describe(instance), testing::IsSupersetOf(unindented(expected)));
}

void expectInstance(const Host::Instance& instance, std::string_view expected) {
    Lines lines = describe(instance);
    lines.insert(lines.begin(), pathOf(instance));
    expectLines(lines, expected);
}

std::string summaryOf(const Host::Instance& instance, const Lines& properties) {
    Lines values;
    for (const std::string& property : properties) {
        values.push_back(valueOf(instance, property));
    }
    return joined(values, " | ");
}

void ControllerCases::expect(const std::vector<Case>& cases) const {
    Lines controllers;
    for (const Case& row : cases) {
        controllers.push_back(
            row.given.empty() ? "{}" : std::string(controller).replace(controller.find('$'), 1, row.given));
    }
    Machine machine(inventoryWith('[' + joined(controllers, ",") + ']'));
    if (afterPoll) {
        machine.poll();
    }
    const std::vector<Host::Instance> instances = machine.instances(className);
    ASSERT_FALSE(instances.empty());
    ASSERT_EQ(instances.size() % cases.size(), 0U);
    const std::size_t perController = instances.size() / cases.size();
    for (std::size_t row = 0; row < cases.size(); ++row) {
        EXPECT_EQ(summaryOf(instances[row * perController], properties), cases[row].expected)
            << className << " of " << controllers[row];
    }
}

} // namespace ZOT::Testing
