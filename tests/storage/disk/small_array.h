#pragma once

#include "harness/machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZOT::Testing {

/// One controller with one port, one enclosure and one disk. No two values that could be mixed up are equal.
class SmallArray : public testing::Test, public Machine {
protected:
    struct Case {
        /// The JSON members that differ from the array's own disk or enclosure; null removes one.
        std::string changes;
        /// The properties' values as `valueOf` writes them, with " | " between them.
        std::string expected;
    };

    SmallArray();

    nlohmann::json& controller() { return inventory["controllers"][0]; }

    /// Makes the disk the data disk of a volume, and adds a spare "SPARE" that stands in for it.
    void addVolumeWithSpare();

    /// Compares the class's only instance with one line for each property, as `describe` writes them.
    void expectInstance(const std::string& className, const std::string& properties);

    /// Each starts the machine anew, with one element for each case.
    void expectOfDisks(const std::string& className, const Lines& properties, const std::vector<Case>& cases);
    void expectOfEnclosures(const std::string& className, const Lines& properties,
                            const std::vector<Case>& cases);

private:
    void expectCases(const std::string& className, const Lines& properties, const std::vector<Case>& cases);
};

} // namespace ZOT::Testing
