/*
 * Numbers the server's events and declares the table of their alert texts.
 */
#pragma once

#include "common/indication_db.h"

#include <array>
#include <cstdint>

namespace ZOT {

enum class ServerEvent : std::uint32_t {
    providerStarted = 1,
    providerStopped = 2,
    bootCompleted = 4,
    heartbeat = 100,
    testOk = 101,
    testDegraded = 102,
    testFailed = 103,
    shutdownCause1 = 200,
    shutdownCause2 = 201,
    selfTestError = 202,
    // Not 202, which is the self-test error, so an event number cannot be had by adding a fixed
    // offset to the cause.
    shutdownCause3 = 203,
    shutdownCause4 = 204,
};

constexpr bool isTestEvent(ServerEvent event) {
    // Relies on the test events being numbered without a gap, 101 to 103.
    return event >= ServerEvent::testOk && event <= ServerEvent::testFailed;
}

/// What the alert of each event says.
extern const std::array<IndDBRec, 12> serverEventRecords;

} // namespace ZOT
