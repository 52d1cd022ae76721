#pragma once

#include "mra/changes.h"
#include "mra/codes.h"
#include "mra/physical_path.h"
#include "mra/shared_list.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZOT {

namespace Inventory {
struct Enclosure;
}

class EnclosureList;

/// A drive box at one moment. Copies share the values.
class TroveArrayEnclosure : public AttachedDevice {
public:
    explicit TroveArrayEnclosure(const Inventory::Enclosure& record);

    const std::string& getSerialNumber() const;
    const std::string& getManufacturer() const;
    const std::string& getModel() const;
    const std::string& getFWVersion() const;
    /// The number shown to people.
    int getBoxNumber() const;
    /// The enclosure's identity on its controller.
    std::uint32_t getEnclosureBoxNumber() const;
    int getOverallStatus() const;
    int getFanStatus() const;
    int getPowerSupplyStatus() const;
    int getTempSensorStatus() const;
    int getBackplaneSpeed() const;
    std::uint32_t getDriveBays() const;
    int getDuplexLocation() const;

    /// The `EnclosureChange` and `ElementChange` bits.
    Comparison<TroveArrayEnclosure> compare(const EnclosureList& last) const;

    static std::string OverallStatusToStr(int status);
    static std::string FanStatusToStr(int status);
    static std::string PowerSupplyStatusToStr(int status);
    static std::string TempSensorStatusToStr(int status);

private:
    std::shared_ptr<const Inventory::Enclosure> record_;
};

class EnclosureList : public SharedList<TroveArrayEnclosure> {
public:
    EnclosureList() = default;
    explicit EnclosureList(std::vector<TroveArrayEnclosure> enclosures);

    /// Null when there is none.
    const TroveArrayEnclosure* find(std::uint32_t enclosureBoxNumber) const;

private:
    Index<&TroveArrayEnclosure::getEnclosureBoxNumber> byBox_{*this};
};

/// Points into the list; null when there is none.
const TroveArrayEnclosure* findEnclosureInVector(std::uint32_t enclosureBoxNumber, const EnclosureList& list);

EnclosureList findNewTAEnclosures(const EnclosureList& last, const EnclosureList& present);
EnclosureList findRemovedTAEnclosures(const EnclosureList& last, const EnclosureList& present);

/// The same enclosures, each with its present paths as its last ones.
EnclosureList withPresentPathsAsLast(const EnclosureList& enclosures);

} // namespace ZOT
