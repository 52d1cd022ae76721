// The rules that reach beyond a single value. For this folder only.
#pragma once

namespace ZOT::Inventory {

struct Controller;
class Place;

/// Throws an `Error` for a repeated identity, disk id or volume number, and for an encryption status list
/// that a controller could not report.
void checkConsistency(const Controller& controller, const Place& place);

} // namespace ZOT::Inventory
