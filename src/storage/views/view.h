#pragma once

#include "storage/model/elements.h"

#include <string>
#include <string_view>

namespace ZOT {

/// The base of the views. Unlike the full model's objects, a view reads the controller afresh for every
/// request, and its own key never changes.
class View : public ControllerElement {
protected:
    using ControllerElement::ControllerElement;

    /// What the views call their controller: "KVTA" and its index.
    std::string controllerTag() const;

    /// The path of a device of the host.
    CmpiObjectPath makeDevicePath(std::string_view deviceId) const;

    /// Logs the class name, "::" and the operation.
    void trace(std::string_view operation) const;
};

} // namespace ZOT
