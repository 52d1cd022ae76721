// What happens to the hardware: a lap of steps that ends where it began, over and over.
#pragma once

#include "harness/describe.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace ZOT::Testing::Story {

inline constexpr std::size_t stepsPerLap = 8;

/// The inventory after so many steps. What is put in has new serial numbers in each lap, so that anything
/// that a provider keeps of it piles up.
nlohmann::json inventoryAfter(std::size_t stepCount);

/// The alerts of one lap, as `alertOf` writes them.
Lines alertsOfALap();

/// The text with the serial numbers that it would have in the first lap.
std::string asInFirstLap(std::string text);

} // namespace ZOT::Testing::Story
