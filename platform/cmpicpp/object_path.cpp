#include "cmpicpp/object_path.h"

#include <algorithm>
#include <utility>

namespace CmpiCpp {
namespace {

constexpr std::size_t mostKeys = 4;

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            result += '\\';
        }
        result += character;
    }
    return result + '"';
}

} // namespace

CmpiObjectPath::CmpiObjectPath(CmpiName nameSpace, CmpiName className)
    : nameSpace_(std::move(nameSpace)), className_(std::move(className)) {}

void CmpiObjectPath::setHost(std::string host) {
    host_ = std::move(host);
}

void CmpiObjectPath::addKey(CmpiName name, std::string_view text) {
    addKey({std::move(name), std::string(text)});
}

void CmpiObjectPath::addKey(CmpiName name, CmpiObjectPath reference) {
    addKey({std::move(name), std::move(reference)});
}

void CmpiObjectPath::addKey(Key key) {
    if (keys_.empty()) {
        keys_.reserve(mostKeys);
    }
    keys_.push_back(std::move(key));
}

std::string CmpiObjectPath::str() const {
    std::string text = (host_.empty() ? "" : "//" + host_ + '/') + nameSpace_.str() + ':' + className_.str();
    char separator = '.';
    for (const auto& [name, value] : keys_) {
        const auto* reference = std::get_if<CmpiObjectPath>(&value);
        text += std::exchange(separator, ',') + name.str() + '=';
        text += quoted(reference ? reference->str() : std::get<std::string>(value));
    }
    return text;
}

bool CmpiObjectPath::operator==(const CmpiObjectPath& other) const {
    return className_ == other.className_ && nameSpace_ == other.nameSpace_ &&
           std::is_permutation(keys_.begin(), keys_.end(), other.keys_.begin(), other.keys_.end(),
                               [](const Key& left, const Key& right) {
                                   return left.name == right.name && left.value == right.value;
                               });
}

std::size_t CmpiObjectPath::hash() const {
    std::size_t sum = 0; // A sum, because the order of the keys must not count.
    for (const Key& key : keys_) {
        const auto* reference = std::get_if<CmpiObjectPath>(&key.value);
        sum += reference ? reference->hash() : std::hash<std::string>()(std::get<std::string>(key.value));
    }
    return sum;
}

} // namespace CmpiCpp
