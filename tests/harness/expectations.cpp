/*
 * Compares instances with written-out text and tables through GoogleTest. Expected values must be
 * spelt as describe and valueOf write them. ControllerCases::expect builds one machine out of all
 * its rows and hands the instances to expectSummaries, which matches them to the rows by position
 * alone.
 */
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
        // A blank line has no such position and is dropped, so the expected text may start and end
        // with a line break.
        if (const std::size_t start = line.find_first_not_of(' '); start != std::string::npos) {
            lines.push_back(line.substr(start));
        }
    }
    return lines;
}

std::string joined(const Lines& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        // The first part is known by its address, not its text, since a later part may be equal to
        // it.
        text += (&part == parts.data() ? "" : separator) + part;
    }
    return text;
}

/// As one text each, so that a failure shows the lines that differ.
void expectLines(const Lines& actual, std::string_view expected) {
    EXPECT_EQ(joined(actual, "\n"), joined(unindented(expected), "\n"));
}

const std::string storagePrefix = "ZOT_TA";

std::string shapeOf(const Host::Instance& association) {
    Lines parts = describe(association);
    for (std::size_t index = 0; index < association.path.keys.size(); ++index) {
        const auto& [role, end] = association.path.keys[index];
        // This holds the first properties to the order of the keys. With fewer properties than
        // keys, at throws, which keeps the plain index below in range.
        EXPECT_EQ(parts.at(index), "ref " + role + " = " + end.withoutHost().text());
        const std::string& className = end.path().className;
        // A role Member that names ZOT_TADisk becomes Member=Disk, while ZOT_ComputerSystem does
        // not start with the prefix and stays whole.
        parts[index] =
            role + '=' + className.substr(className.starts_with(storagePrefix) ? storagePrefix.size() : 0);
    }
    return joined(parts, ", ");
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

void expectSummaries(const std::vector<Host::Instance>& instances, const Lines& properties,
                     const std::vector<SummaryCase>& cases) {
    ASSERT_FALSE(instances.empty());
    // Six instances for three cases make two for each, so rows 0, 1 and 2 read instances 0, 2 and
    // 4. The cases must not be empty, as their number is the divisor.
    ASSERT_EQ(instances.size() % cases.size(), 0U);
    const std::size_t perCase = instances.size() / cases.size();
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const Host::Instance& instance = instances[row * perCase];
        EXPECT_EQ(summaryOf(instance, properties), cases[row].expected)
            << instance.path.className << " with " << cases[row].given;
    }
}

void ControllerCases::expect(const std::vector<SummaryCase>& cases) const {
    Lines controllers;
    for (const SummaryCase& row : cases) {
        // Only the first $ is replaced, in a copy: {$} with "a": 1 gives {"a": 1}. For a row that
        // gives something, a template without $ makes replace throw.
        controllers.push_back(
            row.given.empty() ? "{}" : std::string(controller).replace(controller.find('$'), 1, row.given));
    }
    Machine machine(inventoryWith('[' + joined(controllers, ",") + ']'));
    if (afterPoll) {
        machine.poll();
    }
    expectSummaries(machine.instances(className), properties, cases);
}

void expectShapes(Machine& machine, const std::vector<AssociationShape>& associations) {
    for (const auto& [name, shape] : associations) {
        const std::vector<Host::Instance> instances = machine.instances(storagePrefix + name);
        EXPECT_EQ(instances.empty() ? "no instance" : shapeOf(instances.front()), shape) << name;
    }
}

} // namespace ZOT::Testing
