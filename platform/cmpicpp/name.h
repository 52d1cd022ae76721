#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace CmpiCpp {

bool equalIgnoringCase(std::string_view left, std::string_view right);

/// The name of a class, property, method, role, namespace or provider. Case does not count.
class CmpiName {
public:
    CmpiName() = default;
    // NOLINTBEGIN(google-explicit-constructor): a name is written as its text.
    CmpiName(const char* text) : text_(text) {}
    CmpiName(std::string_view text) : text_(text) {}
    CmpiName(std::string text) : text_(std::move(text)) {}
    // NOLINTEND(google-explicit-constructor)

    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    bool empty() const { return text_.empty(); }
    std::size_t hash() const;

    friend bool operator==(const CmpiName& left, const CmpiName& right) {
        return left.text_.size() == right.text_.size() && equalIgnoringCase(left.text_, right.text_);
    }

private:
    std::string text_;
};

} // namespace CmpiCpp

template <>
struct std::hash<CmpiCpp::CmpiName> {
    std::size_t operator()(const CmpiCpp::CmpiName& name) const { return name.hash(); }
};
