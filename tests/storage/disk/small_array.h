#pragma once

#include "harness/expectations.h"
#include "harness/machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZOT::Testing {

/// One controller with one port, one enclosure and one disk. No two values that could be mixed up are equal.
class SmallArray : public testing::Test, public Machine {
protected:
    SmallArray();

    nlohmann::json& controller() { return inventory["controllers"][0]; }

    /// Makes the disk the data disk of a volume, and adds a spare "SPARE" that stands in for it.
    void addVolumeWithSpare();

    /// Each starts the machine anew, with one element for each case. A case gives the JSON members that
    /// differ from those of the array's own disk or enclosure; null removes one.
    void expectOfDisks(const std::string& className, const Lines& properties,
                       const std::vector<SummaryCase>& cases);
    void expectOfEnclosures(const std::string& className, const Lines& properties,
                            const std::vector<SummaryCase>& cases);

private:
    void expectCases(const std::string& className, const Lines& properties,
                     const std::vector<SummaryCase>& cases);
};

} // namespace ZOT::Testing
