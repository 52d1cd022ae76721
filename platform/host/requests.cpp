// The dispatcher's instance, association and method requests.
#include "host/call.h"
#include "host/dispatcher.h"
#include "host/hypervisor.h"
#include "host/text.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace ZOT::Host {
namespace {

/// The keys in another order, and the numbers among them at their widest.
Path awkward(Path path) {
    std::reverse(path.keys.begin(), path.keys.end());
    for (auto& [name, value] : path.keys) {
        if (std::holds_alternative<Value::Reference>(value.content)) {
            value = Value::referenceTo(awkward(value.path()));
        } else if (std::holds_alternative<std::uint64_t>(value.content)) {
            value.type = CMPI_uint64;
        } else if (std::holds_alternative<std::int64_t>(value.content)) {
            value.type = CMPI_sint64;
        }
    }
    return path;
}

/// A path as real object managers hand it over. In sfcb one that names only a class carries null keys; in
/// OpenPegasus every path carries every key of its class, the absent ones null.
Path forProvider(const Schema& schema, Style style, const Path& path) {
    Path handed = schema.withReferences(path);
    if (path.keys.empty() || style == Style::pegasus) {
        const Class& declared = schema.classOf(path);
        for (const std::string& key : declared.keys) {
            if (find(handed.keys, key) == nullptr) {
                handed.keys.push_back({key, {declared.properties.at(key)}});
            }
        }
    }
    return awkward(std::move(handed));
}

/// A property list as CMPI passes it.
class NameArray {
public:
    explicit NameArray(const PropertyList& names) {
        if (names) {
            for (const std::string& name : *names) {
                pointers_.push_back(name.c_str());
            }
            pointers_.push_back(nullptr);
        }
    }

    const char** get() { return pointers_.empty() ? nullptr : pointers_.data(); }

private:
    std::vector<const char*> pointers_;
};

/// sfcb hands an empty property list to the provider as none at all, so the client gets every property.
PropertyList asHanded(Style style, const PropertyList& properties) {
    return style == Style::sfcb && properties && properties->empty() ? std::nullopt : properties;
}

const char* orNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

/// An argument of a slot: an instance becomes a broker object, all else is passed as it is.
const CMPIInstance* argumentFor(Call& call, const Instance& instance) {
    return call.make<CMPIInstance>({call.broker().dispatcher().schema(), instance});
}

template <class Pointer>
Pointer* argumentFor(Call& /*call*/, Pointer* pointer) {
    return pointer;
}

bool hasInstanceProvider(const Class& served) {
    return !served.provider.empty() && !served.indication;
}

bool isHypervisors(const Class& served) {
    return served.name == hypervisorClassName;
}

bool toReferences(Traversal traversal) {
    return traversal == Traversal::references || traversal == Traversal::referenceNames;
}

/// Whether the class is one of the namespace's associations that a provider serves.
bool isServedAssociation(const Class& association, const std::string& nameSpace) {
    return association.association && !association.provider.empty() &&
           sameName(association.nameSpace, nameSpace);
}

/// For references, resultClass names the association; assocClass does not reach the provider.
std::string Filter::*associationFilter(Traversal traversal) {
    return toReferences(traversal) ? &Filter::resultClass : &Filter::assocClass;
}

/// Throws what sfcb answers itself, without asking a provider. Clients match on the texts. sfcb looks for
/// keys before anything else, the namespace included, and never at the source's class, nor at the resultClass
/// of associators.
void checkAsSfcb(const Schema& schema, Traversal traversal, const Path& source, const Filter& filter) {
    // In the order of Traversal.
    static constexpr std::array operations{"Associator", "AssociatorNames", "References", "ReferenceNames"};
    if (source.keys.empty()) {
        const std::string operation = operations.at(static_cast<std::size_t>(traversal));
        throw Failure(CMPI_RC_ERR_NOT_SUPPORTED, operation + " operation for classes not supported");
    }
    schema.requireNameSpace(source.nameSpace);
    const std::string& association = filter.*associationFilter(traversal);
    if (!association.empty() && schema.find(source.nameSpace, association) == nullptr) {
        throw Failure(CMPI_RC_ERR_NOT_FOUND, "Provider not found or not loadable");
    }
}

/// Throws what OpenPegasus answers for a role that is not a name, and for a source or a filter's class that
/// the namespace does not have. It reads the roles as names before it looks at any class.
void checkAsPegasus(const Schema& schema, Traversal traversal, const Path& source, const Filter& filter) {
    for (const auto& [role, name] :
         {std::pair(&filter.role, "role"), std::pair(&filter.resultRole, "resultRole")}) {
        if (!role->empty() && !isName(*role)) {
            throw Failure(CMPI_RC_ERR_INVALID_PARAMETER,
                          std::string(name) + ": not a CIM name: " + quote(*role));
        }
    }
    schema.requireNameSpace(source.nameSpace);
    if (schema.find(source.nameSpace, source.className) == nullptr) {
        throw Failure(CMPI_RC_ERR_INVALID_PARAMETER, source.className);
    }
    const auto require = [&](const std::string& className, CMPIrc status, const char* name) {
        if (!className.empty() && schema.find(source.nameSpace, className) == nullptr) {
            throw Failure(status,
                          std::string(name) + ": unknown class " + source.nameSpace + ':' + className);
        }
    };
    if (toReferences(traversal)) {
        require(filter.resultClass, CMPI_RC_ERR_INVALID_PARAMETER, "resultClass");
    } else {
        require(filter.assocClass, CMPI_RC_ERR_INVALID_PARAMETER, "assocClass");
        require(filter.resultClass, CMPI_RC_ERR_INVALID_CLASS, "resultClass");
    }
}

void requireOfClass(const Class& served, const Path& returned) {
    if (!sameName(returned.className, served.name) || !sameName(returned.nameSpace, served.nameSpace)) {
        throw Failure(CMPI_RC_ERR_FAILED,
                      served.provider + ": asked for " + served.name + ", it returned " + returned.text());
    }
}

} // namespace

Results Dispatcher::enter(const Broker& broker, const Path& path, Due due, const Enter& slot) {
    Call call(broker, path.nameSpace, due);
    const auto* handed = call.make<CMPIObjectPath>(forProvider(schema_, style_, path));
    return call.run([&] { return slot(call, handed); });
}

template <class... Parameters, class... Arguments>
Results Dispatcher::askInstanceMI(const Path& path, Due due,
                                  CMPIStatus (*CMPIInstanceMIFT::*slot)(Parameters...),
                                  const Arguments&... arguments) {
    const Class& served = schema_.classOf(path);
    Provider& provider = providerOf(served);
    CMPIInstanceMI* mi = provider.instanceMI(served);
    return enter(provider.broker(), path, due, [&](Call& call, const CMPIObjectPath* handed) {
        return (mi->ft->*slot)(mi, call.context(), call.result(), handed, argumentFor(call, arguments)...);
    });
}

Results Dispatcher::listed(Results results, const PropertyList& properties) const {
    if (properties && style_ == Style::pegasus) {
        for (Instance& instance : results.instances) {
            applyPropertyList(instance, *properties);
        }
    }
    return results;
}

Results Dispatcher::classes() const {
    Results results;
    for (const Class& served : schema_.classes()) {
        if (!served.provider.empty()) {
            results.classes.push_back(served.path().text());
        }
    }
    return results;
}

Results Dispatcher::enumerate(const Path& path, const std::function<Results(const Class&)>& ofOneClass) {
    const Class& ancestor = schema_.classOf(path);
    Results results;
    for (const Class& served : schema_.classes()) {
        if ((hasInstanceProvider(served) || isHypervisors(served)) && served.derivesFrom(ancestor)) {
            if (style_ == Style::sfcb && hasInstanceProvider(served) &&
                !sameName(served.name, ancestor.name)) {
                // sfcb's provider driver asks classPathIsA(registered class, requested class) before it calls
                // the provider: an up-call of the provider's process, whose answer sfcb does not keep.
                providerOf(served).broker().awaitUpCallTurn();
            }
            Results own = ofOneClass(served);
            for (const Path& returned : own.paths) {
                requireOfClass(served, returned);
            }
            for (const Instance& returned : own.instances) {
                requireOfClass(served, returned.path);
            }
            results.append(std::move(own));
        }
    }
    return results;
}

Results Dispatcher::names(const Path& path) {
    return enumerate(path, [&](const Class& served) {
        return isHypervisors(served)
                   ? hypervisor_.names(path)
                   : askInstanceMI(served.path(), Due::paths, &CMPIInstanceMIFT::enumerateInstanceNames);
    });
}

Results Dispatcher::instances(const Path& path, const PropertyList& properties) {
    const PropertyList handed = asHanded(style_, properties);
    return enumerate(path, [&](const Class& served) {
        return isHypervisors(served)
                   ? hypervisor_.instances(path, handed)
                   : listed(askInstanceMI(served.path(), Due::instances,
                                          &CMPIInstanceMIFT::enumerateInstances, NameArray(handed).get()),
                            handed);
    });
}

Results Dispatcher::get(const Path& path, const PropertyList& properties) {
    const PropertyList handed = asHanded(style_, properties);
    const Class& served = schema_.classOf(path);
    Results results;
    if (hasInstanceProvider(served)) {
        results =
            askInstanceMI(path, Due::instances, &CMPIInstanceMIFT::getInstance, NameArray(handed).get());
        if (results.instances.size() != 1) {
            throw Failure(CMPI_RC_ERR_FAILED,
                          served.provider + ": getInstance must return one instance, or fail");
        }
    } else if (isHypervisors(served)) {
        results = hypervisor_.instances(path, handed);
        std::erase_if(results.instances, [&](const Instance& image) { return !samePath(image.path, path); });
    }
    if (results.instances.empty()) {
        throw Failure(CMPI_RC_ERR_NOT_FOUND, "there is no " + path.text());
    }
    return listed(std::move(results), handed);
}

Results Dispatcher::create(const Instance& instance) {
    return askInstanceMI(instance.path, Due::paths, &CMPIInstanceMIFT::createInstance, instance);
}

Results Dispatcher::modify(const Instance& instance) {
    return askInstanceMI(instance.path, Due::nothing, &CMPIInstanceMIFT::modifyInstance, instance,
                         NameArray(std::nullopt).get());
}

Results Dispatcher::remove(const Path& path) {
    return askInstanceMI(path, Due::nothing, &CMPIInstanceMIFT::deleteInstance);
}

Results Dispatcher::query(const Path& path, const std::string& query, const std::string& language) {
    return askInstanceMI(path, Due::instances, &CMPIInstanceMIFT::execQuery, query.c_str(), language.c_str());
}

Results Dispatcher::traverse(Traversal traversal, const Path& source, const Filter& filter,
                             const PropertyList& properties) {
    const std::string& nameSpace = source.nameSpace;
    if (style_ == Style::sfcb) {
        checkAsSfcb(schema_, traversal, source, filter);
    } else {
        checkAsPegasus(schema_, traversal, source, filter);
    }
    const PropertyList handed = asHanded(style_, properties);
    const std::string& associationName = filter.*associationFilter(traversal);
    // A filter may name an ancestor of the associations served.
    const auto isChosen = [&](const Class& association) {
        return isServedAssociation(association, nameSpace) &&
               (associationName.empty() || association.isA(associationName));
    };

    Results results;
    if (style_ == Style::sfcb) {
        // sfcb asks no provider when none serves the association that the filter names, and otherwise every
        // association provider of the namespace once, with the client's filters.
        if (std::none_of(schema_.classes().begin(), schema_.classes().end(), isChosen)) {
            return results;
        }
        std::set<std::string_view> asked;
        for (const Class& association : schema_.classes()) {
            if (isServedAssociation(association, nameSpace) && asked.insert(association.provider).second) {
                results.append(traverseIn(association, traversal, source, filter, handed));
            }
        }
    } else {
        for (const Class& association : schema_.classes()) {
            if (isChosen(association)) {
                Filter narrowed = filter;
                narrowed.*associationFilter(traversal) = association.name;
                results.append(traverseIn(association, traversal, source, narrowed, handed));
            }
        }
    }
    return listed(std::move(results), handed);
}

Results Dispatcher::traverseIn(const Class& association, Traversal traversal, const Path& source,
                               const Filter& filter, const PropertyList& properties) {
    Provider& provider = providerOf(association);
    CMPIAssociationMI* mi = provider.associationMI(association);
    const auto ask = [&](Due due, auto slot, auto... arguments) {
        return enter(provider.broker(), source, due, [&](Call& call, const CMPIObjectPath* path) {
            return slot(mi, call.context(), call.result(), path, arguments...);
        });
    };
    const char* assocClass = orNull(filter.assocClass);
    const char* resultClass = orNull(filter.resultClass);
    const char* role = orNull(filter.role);
    const char* resultRole = orNull(filter.resultRole);
    NameArray list(properties);
    switch (traversal) {
    case Traversal::associators:
        return ask(Due::instances, mi->ft->associators, assocClass, resultClass, role, resultRole,
                   list.get());
    case Traversal::associatorNames:
        return ask(Due::paths, mi->ft->associatorNames, assocClass, resultClass, role, resultRole);
    case Traversal::references:
        return ask(Due::instances, mi->ft->references, resultClass, role, list.get());
    default:
        return ask(Due::paths, mi->ft->referenceNames, resultClass, role);
    }
}

Results Dispatcher::invoke(const Path& path, const std::string& method, const Properties& arguments) {
    const Class& served = schema_.classOf(path);
    Provider& provider = providerOf(served);
    CMPIMethodMI* mi = provider.methodMI(served);
    return enter(provider.broker(), path, Due::value, [&](Call& call, const CMPIObjectPath* handed) {
        return mi->ft->invokeMethod(mi, call.context(), call.result(), handed, method.c_str(),
                                    call.make<CMPIArgs>(arguments), call.make<CMPIArgs>({}));
    });
}

Results Dispatcher::serve(const Path& path, const BareProvider& provider) {
    Broker broker(*this, "bare provider");
    broker.subscriptions().put("", {});
    return enter(broker, path, Due::instances, [&](Call& call, const CMPIObjectPath* handed) {
        return provider(broker.handle(), call.context(), call.result(), handed);
    });
}

} // namespace ZOT::Host
