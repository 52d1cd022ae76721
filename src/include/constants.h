// Names that both providers share. The provider namespace and the computer system's class are ZOTUtil's.
#pragma once

#include <string_view>

namespace ZOT {

inline constexpr const char* storageProviderName = "ZOTTroveArray";
inline constexpr const char* serverProviderName = "ZOTBaseServer";
inline constexpr std::string_view performWorkMethodName = "PerformWork";
inline constexpr std::string_view companyName = "Korvane Vistal Company";

} // namespace ZOT
