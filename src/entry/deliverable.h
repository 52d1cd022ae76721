#pragma once

#include "common/decorators.h"

#include <cstdint>
#include <string_view>

namespace ZOT {

/// All that tells one provider library from the other.
struct Deliverable {
    const char* providerName;
    std::string_view autoStartClassName;
    /// Seconds by which this provider's polls are put off, so that the two do not poll together.
    std::uint16_t pollIntervalStagger;
    ProviderFactory createPlainProvider;
};

/// Each library defines its own.
extern const Deliverable deliverable;

} // namespace ZOT
