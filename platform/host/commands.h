// The command language of zot-host.
#pragma once

#include "host/object_manager.h"
#include "host/values.h"

#include <string>
#include <string_view>
#include <vector>

namespace ZOT::Host {

using Words = std::vector<std::string>;

/// The words are no command at all, as opposed to a command that fails.
class UsageError : public Failure {
public:
    explicit UsageError(const std::string& message) : Failure(CMPI_RC_ERR_INVALID_PARAMETER, message) {}
};

/// Splits at blanks outside quotes; the quotes stay in the words. Throws a UsageError when one is left open.
Words splitWords(std::string_view line);

/// Runs any command but `watch`, which needs a console. Throws only UsageError.
Reply runCommand(ObjectManager& manager, const Words& words);

/// One line for each command, and what the subscriptions and the end do.
std::string commandHelp();

} // namespace ZOT::Host
