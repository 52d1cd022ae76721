#pragma once

#include "common/cim.h"
#include "common/logger.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZOT {

/// What the storage provider's methods return.
enum class MethodResult : std::uint32_t { done = 0, failed = 2, notHandled = 17 };

/// Stands for exactly one CIM instance. It keeps what identifies its element, and builds its path and its
/// properties anew for every request.
class CmpiManagedInstance {
public:
    virtual ~CmpiManagedInstance();
    CmpiManagedInstance(const CmpiManagedInstance&) = delete;
    CmpiManagedInstance& operator=(const CmpiManagedInstance&) = delete;

    /// Succeeds even when the element has vanished.
    virtual CmpiObjectPath getPath() const = 0;
    virtual CmpiInstance getInstance() const = 0;
    virtual MethodResult invokeMethod(const CmpiName& method, const CmpiArgs& arguments) const;

    std::string_view getNameSpace() const { return nameSpace_; }
    std::string_view getClassName() const { return className_; }

    /// A hidden object is freed by its collection's next `cleanup`.
    void setVisible(bool visible) { visible_ = visible; }
    bool visible() const { return visible_; }

protected:
    struct TextKey {
        const char* name;
        std::string_view text;
    };

    /// The two names are constants: they are not copied.
    CmpiManagedInstance(const Logger& logger, std::string_view nameSpace, std::string_view className);

    const Logger& logger() const { return logger_; }

    /// A path of this class on this host, with the keys in the order given.
    CmpiObjectPath makePath(std::initializer_list<TextKey> keys = {}) const;

    /// An instance whose first properties are its keys, in their order.
    CmpiInstance instanceWithKeys() const;

    /// Logs the text, and fails the request with it as a system error.
    [[noreturn]] void fail(const std::string& text) const;

private:
    Logger logger_;
    std::string_view nameSpace_;
    std::string_view className_;
    bool visible_ = true;
};

/// New objects on their way into a collection, in the order made.
class ManagedInstances {
public:
    using List = std::vector<std::unique_ptr<CmpiManagedInstance>>;

    ManagedInstances(const Logger& logger, std::string_view nameSpace)
        : logger_(logger), nameSpace_(nameSpace) {}

    /// Makes and appends a T, whose constructor gets the logger and the namespace first.
    template <class T, class... Arguments>
    T& make(Arguments&&... arguments) {
        list_.push_back(std::make_unique<T>(logger_, nameSpace_, std::forward<Arguments>(arguments)...));
        return static_cast<T&>(*list_.back());
    }

    std::size_t size() const { return list_.size(); }
    List::const_iterator begin() const { return list_.begin(); }
    List::const_iterator end() const { return list_.end(); }

    /// Gives the objects up, and is empty again.
    List take() { return std::exchange(list_, {}); }

private:
    const Logger& logger_;
    std::string_view nameSpace_;
    List list_;
};

} // namespace ZOT
