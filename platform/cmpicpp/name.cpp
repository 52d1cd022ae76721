#include "cmpicpp/name.h"

#include <algorithm>

namespace CmpiCpp {
namespace {

// Not std::tolower: the object manager's locale must not decide what a name means.
char lower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

} // namespace

bool equalIgnoringCase(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char one, char other) { return lower(one) == lower(other); });
}

std::size_t CmpiName::hash() const {
    std::size_t hash = 0;
    for (const char character : text_) {
        hash = hash * 31 + static_cast<unsigned char>(lower(character));
    }
    return hash;
}

} // namespace CmpiCpp
