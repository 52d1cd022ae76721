#include "harness/inventories.h"
#include "harness/machine.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZOT::Testing {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

/// A stanza of an sfcb file, or an instance of the OpenPegasus file, with its values as they are written.
struct Entry {
    std::string heading;
    std::map<std::string, std::string> fields;

    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    return out << entry.heading << ' ' << testing::PrintToString(entry.fields);
}

/// In both formats, an entry is a heading followed by indented lines of a name, a separator and a value.
std::vector<Entry> readEntries(const fs::path& file, const std::string& separator) {
    std::vector<Entry> entries;
    for (const std::string& line : splitLines(readFile(file))) {
        if (line.starts_with('[') || line.starts_with("instance of ")) {
            entries.push_back({line, {}});
        } else if (line.starts_with(' ')) {
            const auto start = line.find_first_not_of(' ');
            const auto end = line.find(separator);
            entries.at(entries.size() - 1).fields[line.substr(start, end - start)] =
                line.substr(end + separator.size());
        }
    }
    return entries;
}

struct Server {
    std::string provider;
    std::string library;
};

const Server baseServer{"ZOTBaseServer", "base-server-provider"};
const Server troveArray{"ZOTTroveArray", "trove-array-provider"};

Entry stanza(const std::string& className, const Server& server, const std::string& nameSpace,
             const std::string& kinds) {
    return {"[" + className + "]",
            {{"provider", server.provider},
             {"location", server.library},
             {"type", kinds},
             {"namespace", nameSpace},
             {"unload", "never"}}};
}

std::string mofText(const std::string& text) {
    return '"' + text + "\";";
}

Entry providerModule(const Server& server) {
    return {"instance of PG_ProviderModule",
            {{"Name", mofText(server.library)},
             {"Location", mofText(server.library)},
             {"Vendor", mofText("Korvane Vistal Company")},
             {"Version", mofText("3.12.10")},
             {"InterfaceType", mofText("CMPI")},
             {"InterfaceVersion", mofText("2.0.0")}}};
}

Entry provider(const Server& server) {
    return {"instance of PG_Provider",
            {{"ProviderModuleName", mofText(server.library)}, {"Name", mofText(server.provider)}}};
}

/// What OpenPegasus must be told of the class that an sfcb stanza registers.
Entry capabilities(const Entry& sfcb) {
    const std::map<std::string, std::string> providerTypes{{"instance", "{2};"},
                                                           {"instance association", "{2, 3};"},
                                                           {"indication", "{4};"},
                                                           {"instance method", "{2, 5};"}};
    const std::string className = sfcb.heading.substr(1, sfcb.heading.size() - 2);
    return {"instance of PG_ProviderCapabilities",
            {{"ProviderModuleName", mofText(sfcb.fields.at("location"))},
             {"ProviderName", mofText(sfcb.fields.at("provider"))},
             {"CapabilityID", mofText(className)},
             {"ClassName", mofText(className)},
             {"Namespaces", "{\"" + sfcb.fields.at("namespace") + "\"};"},
             {"ProviderType", providerTypes.at(sfcb.fields.at("type"))},
             {"SupportedProperties", "NULL;"},
             {"SupportedMethods", "NULL;"}}};
}

class Installation : public testing::Test {
protected:
    void SetUp() override {
        // DESTDIR also holds back a directory that was configured as an absolute path.
        sandbox_.set("DESTDIR", root_);
        run("'" CMAKE_COMMAND "' --install '" INSTALL_RULES_DIR "' --prefix /");
    }

    /// The lines that a shell command prints.
    std::vector<std::string> run(const std::string& command) const {
        const fs::path output = sandbox_.directory() / "output";
        if (std::system(("LC_ALL=C " + command + " >'" + output.string() + "'").c_str()) != 0) {
            throw std::runtime_error("failed: " + command);
        }
        return splitLines(readFile(output));
    }

    fs::path library(const Server& server) const { return libraries_ / ("lib" + server.library + ".so"); }

    std::vector<Entry> stanzas(const std::string& name) const {
        return readEntries(data_ / "sfcb" / (name + ".reg"), ": ");
    }

    std::vector<Entry> allStanzas() const {
        std::vector<Entry> all;
        for (const char* name : {"base-server", "trove-array", "trove-array-views"}) {
            const std::vector<Entry> some = stanzas(name);
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }

    Sandbox sandbox_;
    const fs::path root_ = sandbox_.directory() / "root";
    const fs::path libraries_ = root_ / fs::path(LIBRARY_DIR).relative_path();
    const fs::path data_ = root_ / fs::path(DATA_DIR).relative_path();
};

TEST_F(Installation, HasTheLibrariesTheClassesAndTheRegistrationAndNothingElse) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (!entry.is_directory()) {
            files.push_back(entry.path());
        }
    }
    EXPECT_THAT(files,
                UnorderedElementsAre(library(baseServer), library(troveArray), data_ / "mof/base-server.mof",
                                     data_ / "mof/trove-array.mof", data_ / "mof/trove-array-views.mof",
                                     data_ / "sfcb/base-server.reg", data_ / "sfcb/trove-array.reg",
                                     data_ / "sfcb/trove-array-views.reg", data_ / "pegasus/register.mof"));
}

TEST_F(Installation, RegistersEachSortOfClassWithSfcb) {
    EXPECT_THAT(stanzas("base-server"),
                IsSupersetOf({stanza("ZOT_AutoStartBaseServer", baseServer, "root/kvx", "instance method"),
                              stanza("ZOT_ComputerSystem", baseServer, "root/kvx", "instance method"),
                              stanza("ZOT_InstalledOS", baseServer, "root/kvx", "instance association"),
                              stanza("ZOT_BaseServerIndication", baseServer, "root/kvx", "indication")}));
    EXPECT_THAT(
        stanzas("trove-array"),
        IsSupersetOf({stanza("ZOT_TADiskDrive", troveArray, "root/kvx", "instance method"),
                      stanza("ZOT_TAPrimordialPool", troveArray, "root/kvx", "instance"),
                      stanza("ZOT_TAArraySystemDAPort", troveArray, "root/kvx", "instance association"),
                      stanza("ZOT_TroveArrayIndication", troveArray, "root/kvx", "indication")}));
    EXPECT_THAT(stanzas("trove-array-views"),
                Contains(stanza("KVVC_TABattery", troveArray, "root/cimv2", "instance")));

    std::map<std::string, int> counts;
    for (const Entry& entry : allStanzas()) {
        ++counts[entry.fields.at("provider") + " " + entry.fields.at("namespace") + " " +
                 entry.fields.at("type")];
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{{"ZOTBaseServer root/kvx instance", 7},
                                                  {"ZOTBaseServer root/kvx instance method", 2},
                                                  {"ZOTBaseServer root/kvx instance association", 10},
                                                  {"ZOTBaseServer root/kvx indication", 1},
                                                  {"ZOTTroveArray root/kvx instance", 36},
                                                  {"ZOTTroveArray root/kvx instance method", 4},
                                                  {"ZOTTroveArray root/kvx instance association", 66},
                                                  {"ZOTTroveArray root/kvx indication", 6},
                                                  {"ZOTTroveArray root/cimv2 instance", 5}}));
}

// What a library serves is taken from its own log, in which each object and sender says that it was made.
TEST_F(Installation, RegistersEveryClassThatALibraryServesWithThatLibrarysProvider) {
    Machine machine(fullInventory());
    machine.set("ZOT_LOG", "info");
    nlohmann::json& controller = machine.inventory["controllers"][0];
    controller.update(
        {{"controller_operational_status", 3}, {"controller_status", 3}, {"battery_status", 2}});
    controller["enclosures"][0]["overall_status"] = 3;
    controller["logical_disks"][0]["status"] = controller["physical_disks"][0]["status"] = 3;
    LogCapture log;
    machine.subscribe();
    machine.poll();
    machine.stop();

    std::set<std::string> served;
    for (const std::string& line : log.takeLines()) {
        const std::size_t source = line.find(' ') + 1;
        const std::string names = line.substr(source, line.find(": ") - source);
        if (line.find(": cxtor") != std::string::npos && names.find(':') != std::string::npos) {
            served.insert(names.substr(0, names.find(':')) + " [" + names.substr(names.rfind(':') + 1) + ']');
        }
    }
    std::set<std::string> registered;
    for (const Entry& entry : allStanzas()) {
        registered.insert(entry.fields.at("provider") + ' ' + entry.heading);
    }
    EXPECT_EQ(served, registered);
}

TEST_F(Installation, TellsOpenPegasusTheSameAsSfcbAfterTheModulesAndProviders) {
    std::vector<Entry> expected{providerModule(baseServer), providerModule(troveArray), provider(baseServer),
                                provider(troveArray)};
    for (const Entry& entry : allStanzas()) {
        expected.push_back(capabilities(entry));
    }
    EXPECT_THAT(readEntries(data_ / "pegasus/register.mof", " = "), ElementsAreArray(expected));
}

TEST_F(Installation, LibrariesExportTheFourFactoriesAndNeedOnlyTheToolchainsLibraries) {
    for (const Server& server : {baseServer, troveArray}) {
        SCOPED_TRACE(server.library);
        const std::string file = " '" + library(server).string() + "'";

        EXPECT_THAT(run("nm --dynamic --defined-only --just-symbols" + file),
                    ElementsAre("_Generic_Create_AssociationMI", "_Generic_Create_IndicationMI",
                                "_Generic_Create_InstanceMI", "_Generic_Create_MethodMI"));
        EXPECT_THAT(run("nm --dynamic --undefined-only --demangle" + file),
                    Each(Not(ContainsRegex("ZOT::|CmpiCpp::"))));
        EXPECT_THAT(run("readelf --dynamic" + file + " | grep NEEDED"),
                    Each(ContainsRegex(R"(\[(ld-linux.*|lib(c|m|gcc_s|stdc\+\+|asan|ubsan|tsan))\.so)")));
    }
}

} // namespace
} // namespace ZOT::Testing
