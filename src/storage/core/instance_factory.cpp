/*
 * Loads the controllers one at a time. For each, the present readings are first stored as the
 * controller's last state, and the objects and links are then built from that last state, so the
 * load and the first update cycle start from the same data. The objects gather in a waiting list
 * that is handed to the collection in batches, while a model keeps pointers to the ones that later
 * steps link to. The view instances follow each controller, and one storage group, linked to the
 * array systems found in the collection, closes the load.
 */
#include "storage/core/instance_factory.h"

#include "common/zot_util.h"
#include "mra/codes.h"
#include "mra/mzd_array.h"
#include "storage/controller/array_controller.h"
#include "storage/controller/driver.h"
#include "storage/controller/firmware.h"
#include "storage/controller/host_port.h"
#include "storage/controller/license.h"
#include "storage/controller/locations.h"
#include "storage/controller/port_controller.h"
#include "storage/controller/storage_collection.h"
#include "storage/core/controller_model.h"
#include "storage/core/families.h"
#include "storage/views/views.h"

namespace ZOT {
namespace {

// Reads the disks once, logs the path counts and stores that same list as the last one. The
// factory's steps read only the stored list, so this has to run before them.
void primePhysicalDisks(const Logger& logger, TroveArrayController& controller) {
    const PhysicalDiskList disks = controller.getAllPhysicalDisks();
    logger.info("all physicals right after getFirst: %d", disks.size());
    for (const TroveArrayPhysicalDisk& disk : disks) {
        logger.info("previous paths for physical right after getFirst %d: %d", disks.positionOf(disk),
                    disk.getPaths().size());
    }
    controller.setLastAllPhysicalDisks(withPresentPathsAsLast(disks));
}

// The physical disks are stored before the logical ones because withPresentMembersAsLast resolves
// members against getLastAllPhysicalDisks, which primePhysicalDisks sets.
void primeLastState(const Logger& logger, TroveArrayController& controller) {
    const LogicalDiskList logicalDisks = controller.getAllLogicalDisks();
    logger.info("all logicals right after getFirst: %d", logicalDisks.size());
    primePhysicalDisks(logger, controller);
    // These lines log the member lists as they stand before the call below sets them, so the order
    // of the two matters to the log.
    for (const TroveArrayLogicalDisk& disk : logicalDisks) {
        logger.info("previous physicals for logical right after getFirst %d: %d",
                    logicalDisks.positionOf(disk), disk.getLastAllPhysicalDisks().size());
    }
    controller.setLastLogicalDisks(
        withPresentMembersAsLast(logicalDisks, controller.getLastAllPhysicalDisks()));

    const EnclosureList enclosures = controller.getAllEnclosures();
    for (const TroveArrayEnclosure& enclosure : enclosures) {
        logger.info("previous paths for enclosure right after getFirst %d: %d",
                    enclosures.positionOf(enclosure), enclosure.getPaths().size());
    }
    controller.setLastAllEnclosures(withPresentPathsAsLast(enclosures));
    // The consumed count is set equal to the present one, so a comparison of the two finds no
    // difference directly after the load. The controller data below is treated in the same way.
    controller.setConsumedDiskVectorCount(controller.getDiskVectorCount());

    // The driver identity and the initiator ports are built from this stored copy, not from a new
    // reading.
    controller.setLastTAData(controller.getTAData());
    controller.setConsumedControllerDataCount(controller.getControllerDataCount());
}

/// Makes the objects of one controller, from its last state.
class ControllerFactory {
public:
    ControllerFactory(const Logger& logger, CmpiManagedInstanceCollection& collection,
                      const CmpiObjectPath& computerSystem, int controllerIndex,
                      TroveArrayController& controller)
        : logger_(logger), collection_(collection), computerSystem_(computerSystem), controller_(controller),
          model_(controllerIndex, controller) {}

    // The order is binding. The array system comes first because nearly every later link
    // dereferences it, the board supplies the package and the port controller that later steps
    // use, and the cache links need the volumes of the logical disk family. The controller's own
    // objects are handed over before the families start. The last hand-over takes what is still
    // waiting: the logical disk family and the cache links.
    void run() {
        createArraySystem();
        createBoard();
        createArrayController();
        createHostSide();
        createPools();
        createInitiators();
        collection_.createInstances(managedInstances_);
        createFamilies();
        createCacheVolumeLinks();
        collection_.createInstances(managedInstances_);
    }

private:
    /// An object of the controller: its constructor takes the index, any details, and the controller.
    template <class T, class... Details>
    const T& makeOwn(const Details&... details) {
        // The details go between the index and the controller: makeOwn<ZOT_TAStoragePool>(array)
        // constructs the pool from index, array and controller. Classes that take their arguments
        // in another order, such as the driver, the licenses and the initiator ports, are made
        // directly through managedInstances_.
        return managedInstances_.make<T>(model_.controllerIndex, details..., controller_);
    }

    template <class Link, class... Ends>
    void link(const Ends&... ends) {
        managedInstances_.make<Link>(ends...);
    }

    // Valid only once createArraySystem has stored the pointer.
    const ZOT_TAArraySystem& arraySystem() const { return *model_.arraySystem; }

    void createArraySystem() {
        // The pointer must be stored before the next line, since arraySystem() reads it.
        model_.arraySystem = &makeOwn<ZOT_TAArraySystem>();
        link<ZOT_TAComputerSystemArraySystem>(computerSystem_, arraySystem());

        const auto& driver = managedInstances_.make<ZOT_TASoftwareIdentityDriver>(
            model_.controllerIndex, controller_.getLastTAData());
        // Two links join the same pair under different classes, and each class takes its ends in
        // its own order. The firmware in createBoard is joined the same way.
        link<ZOT_TAInstalledSoftwareIdentityDriver>(arraySystem(), driver);
        link<ZOT_TAElementSoftwareIdentityDriver>(driver, arraySystem());
    }

    void createBoard() {
        const auto& package = makeOwn<ZOT_TAPhysicalPackage>();
        // Kept in the model because createArrayController links the controller's own package to
        // this one.
        model_.physicalPackage = &package;
        link<ZOT_TAPhysicalPackageArraySystem>(package, arraySystem());

        const auto& firmware = makeOwn<ZOT_TAFirmware>();
        link<ZOT_TAFirmwareArraySystem>(firmware, arraySystem());
        link<ZOT_TAArraySystemFirmware>(arraySystem(), firmware);

        // Kept in a member because createInitiators links each initiator port to it later.
        portController_ = &makeOwn<ZOT_TAPortController>();
        link<ZOT_TAArraySystemPortController>(arraySystem(), *portController_);
        link<ZOT_TAPhysicalPackagePortController>(package, *portController_);
        link<ZOT_TAComputerSystemPortController>(computerSystem_, *portController_);

        // An object made inside the argument list exists before the link that refers to it. The
        // product and the location have no other links here, so they need no name.
        link<ZOT_TAProductPhysicalPackage>(makeOwn<ZOT_TAProduct>(), package);
        link<ZOT_TAPhysicalPackageArraySystemLocation>(package, makeOwn<ZOT_TAArraySystemLocation>());
    }

    void createArrayController() {
        const auto& arrayController = makeOwn<ZOT_TAArrayController>();
        link<ZOT_TAArraySystemArrayController>(arraySystem(), arrayController);

        const auto& package = makeOwn<ZOT_TAArrayControllerPhysicalPackage>();
        link<ZOT_TAArrayControllerPhysicalPackageArrayController>(package, arrayController);
        link<ZOT_TAPhysicalPackageArrayControllerPhysicalPackage>(*model_.physicalPackage, package);
        link<ZOT_TAArrayControllerPhysicalPackageArrayControllerLocation>(
            package, makeOwn<ZOT_TAArrayControllerLocation>());
        createLicenses(arrayController);
    }

    void createLicenses(const ZOT_TAArrayController& arrayController) {
        const std::vector<TroveArrayLicense> licenses = controller_.getAllLicenseKey();
        logger_.info("internalTAControllerNumber = %d", model_.controllerIndex);
        if (!licenses.empty()) {
            logger_.info("taLicensekey size = %d", licenses.size());
        }
        // Counts only the supported licenses, so the published numbers have no gaps. With three
        // licenses of which the second is unsupported, the first gets 1 and the third gets 2.
        int number = 0;
        for (const TroveArrayLicense& license : licenses) {
            if (license.IsLicenseSupport()) {
                link<ZOT_TAArrayControllerLicense>(
                    managedInstances_.make<ZOT_TALicense>(++number, model_.controllerIndex, license),
                    arrayController);
            } else {
                logger_.info("license not supported");
            }
        }
    }

    void createHostSide() {
        const auto& port = makeOwn<ZOT_TADAPort>();
        link<ZOT_TAArraySystemDAPort>(arraySystem(), port);

        const auto& endpoint = makeOwn<ZOT_TASCSIProtocolEndpoint>();
        link<ZOT_TAArraySystemSCSIProtocolEndpoint>(arraySystem(), endpoint);
        link<ZOT_TADAPortSCSIProtocolEndpoint>(port, endpoint);

        model_.protocolController = &makeOwn<ZOT_TASCSIProtocolController>();
        link<ZOT_TAArraySystemSCSIProtocolController>(arraySystem(), *model_.protocolController);
        link<ZOT_TASCSIProtocolEndpointSCSIProtocolController>(endpoint, *model_.protocolController);
    }

    // The primordial pool's capabilities come from a default-constructed array, while those of the
    // storage pool come from the configured one. The storage pool goes into the model, which has
    // to happen before the families run, as the ledger's links include those from extents to the
    // pool.
    void createPools() {
        const auto& primordial = makeOwn<ZOT_TAPrimordialPool>();
        link<ZOT_TAPrimordialPoolStorageCapabilities>(
            primordial, makeOwn<ZOT_TAStorageCapabilities>(TroveArrayMZDArray()));
        link<ZOT_TAArraySystemPrimordialPool>(arraySystem(), primordial);

        // One array serves both the pool and its capabilities, so the two describe the same disks.
        const TroveArrayMZDArray array = configuredArray();
        const auto& pool = makeOwn<ZOT_TAStoragePool>(array);
        model_.storagePool = &pool;
        link<ZOT_TAStoragePoolStorageCapabilities>(pool, makeOwn<ZOT_TAStorageCapabilities>(array));
        link<ZOT_TAArraySystemStoragePool>(arraySystem(), pool);
        link<ZOT_TAPrimordialPoolStoragePool>(primordial, pool);
    }

    /// Every controller is published as having one array, of all its data disks and spares.
    TroveArrayMZDArray configuredArray() const {
        // Selects by exact configuration from the last state. With four data disks, one spare and
        // one disk of some other configuration, the array lists four data disks and one spare, and
        // the sixth disk is in neither list.
        const auto disksConfiguredAs = [this](int configuration) {
            return PhysicalDiskList(
                controller_.getLastAllPhysicalDisks().select([&](const TroveArrayPhysicalDisk& disk) {
                    return disk.getConfiguration() == configuration;
                }));
        };
        TroveArrayMZDArray array;
        array.setArrayID("1");
        array.setLastDataDisks(disksConfiguredAs(DiskConfiguration::data));
        array.setLastSpareDisks(disksConfiguredAs(DiskConfiguration::spare));
        return array;
    }

    // Makes a port and an endpoint for each port name, both built from the same name. If the
    // controller data has no port list, value_or supplies an empty one and nothing is made. It
    // returns the vector by value, so the vector lives as long as the loop.
    void createInitiators() {
        for (const std::string& name :
             controller_.getLastTAData().getTAPorts().value_or(std::vector<std::string>())) {
            const auto& port =
                managedInstances_.make<ZOT_TAISASPort>(model_.controllerIndex, controller_, name);
            link<ZOT_TAArraySystemISASPort>(arraySystem(), port);

            const auto& endpoint = managedInstances_.make<ZOT_TAISASSCSIProtocolEndpoint>(
                model_.controllerIndex, controller_, name);
            // The model collects the endpoints in the order of the names.
            model_.initiatorEndpoints.push_back(&endpoint);
            link<ZOT_TAArraySystemISASSCSIProtocolEndpoint>(arraySystem(), endpoint);
            link<ZOT_TAISASPortISASSCSIProtocolEndpoint>(port, endpoint);
            link<ZOT_TAPortControllerISASPort>(*portController_, port);
        }
    }

    // The ledger and the families write into the same waiting list as the other steps. Nothing is
    // entered as existing in this ledger, so the first request for a link makes it and repeated
    // requests add nothing. The ledger compares objects by address, so one ledger must serve all
    // three families, and objects must keep their addresses when they are handed over.
    void createFamilies() {
        MembershipLedger ledger(managedInstances_);
        Families families(logger_, model_, ledger, managedInstances_);

        logWaitingCount();
        logger_.info("before _createAllEnclosureInstances");
        families._createAllEnclosureInstances(controller_.getLastAllEnclosures());
        handOverFamily();

        logWithRecordCounts("before _createAllPhysicalDiskInstances");
        families._createAllPhysicalDiskInstances(controller_.getLastAllPhysicalDisks());
        logWithRecordCounts("after _createAllPhysicalDiskInstances");
        handOverFamily();

        logWithRecordCounts("before _createAllLogicalDiskInstances");
        families._createAllLogicalDiskInstances(controller_.getLastLogicalDisks());
        logger_.info("after _createAllLogicalDiskInstances");
        logWaitingCount();
        logRecordCounts();
    }

    // Each pair is found from its cache side only, so it is linked once. If volume 2 has type
    // cache and names volume 1, of type cached, the pass over volume 2 links 1 first and 2 second,
    // while the pass over volume 1 stops at the type test. A related number that matches no disk
    // gives null and is skipped. The lookups with at() throw for a serial number without a volume,
    // so the logical disk family must have run.
    void createCacheVolumeLinks() {
        const LogicalDiskList& disks = controller_.getLastLogicalDisks();
        for (const TroveArrayLogicalDisk& cache : disks) {
            const TroveArrayLogicalDisk* cached = disks.findByVolumeNumber(cache.getRelatedLUN());
            if (cache.getLogicalVolumeType() == VolumeType::cache && cached &&
                cached->getLogicalVolumeType() == VolumeType::cached) {
                link<ZOT_TACacheVolumeStorageVolume>(*model_.volumes.at(cached->getSerialNumber()),
                                                     *model_.volumes.at(cache.getSerialNumber()));
            }
        }
    }

    // The count is logged on both sides of the hand-over, so the log shows how many objects were
    // waiting and how many remain.
    void handOverFamily() {
        logWaitingCount();
        collection_.createInstances(managedInstances_);
        logWaitingCount();
    }

    void logWaitingCount() const { logger_.info("managedInstances size %d:", managedInstances_.size()); }

    void logRecordCounts() const {
        logger_.info("spare disk path size: %d", model_.spareDiskPaths.size());
        logger_.info("non spare disk path size: %d", model_.nonSpareDiskPaths.size());
    }

    void logWithRecordCounts(std::string_view text) const {
        logger_.info(text);
        logRecordCounts();
    }

    const Logger& logger_;
    CmpiManagedInstanceCollection& collection_;
    // Held by reference, like the logger, the collection and the controller, so all four must
    // outlive the factory.
    const CmpiObjectPath& computerSystem_;
    TroveArrayController& controller_;
    ControllerModel model_;
    // Null until createBoard has run.
    const ZOT_TAPortController* portController_ = nullptr;
    // Initialized from logger_, so it must stay declared after it.
    ManagedInstances managedInstances_{logger_, providerNamespace};
};

// Finds the array systems by class in the collection, so it works only after every controller's
// objects are handed over. Two controllers give one group with two links.
void createStorageCollection(const Logger& logger, CmpiManagedInstanceCollection& collection,
                             const CmpiObjectPath& computerSystem) {
    ManagedInstances instances(logger, providerNamespace);
    const auto& group = instances.make<ZOT_TAStorageSpecificCollection>();
    instances.make<ZOT_TAStorageGroupHostedCollection>(computerSystem, group);
    for (const ZOT_TAArraySystem* arraySystem : collection.instancesOf<ZOT_TAArraySystem>()) {
        instances.make<ZOT_TAStorageSpecificCollectionArraySystem>(group, *arraySystem);
    }
    collection.createInstances(instances);
}

} // namespace

void _cmpiManagedInstanceFactory(const Logger& logger, InternalTroveArrayControllerMRA& controllers,
                                 CmpiManagedInstanceCollection& collection) {
    logger.info("_cmpiManagedInstanceFactory");
    const CmpiObjectPath computerSystem = ZOTUtil::getComputerSystemPath();

    TroveArrayController* controller = controllers.getFirstData();
    // Without a first controller nothing is made at all, not even the storage group.
    if (controller == nullptr) {
        logger.error("failed to _internalTAControllerMRA::getFirstData()");
        return;
    }
    // The index is the controller's place in the enumeration, counted from 1, and becomes part of
    // the objects made for it.
    for (int index = 1; controller != nullptr; controller = controllers.getNextData(controller), ++index) {
        primeLastState(logger, *controller);
        // The factory and its model last only for this statement; the objects stay on in the
        // collection. The last state must be primed before it, and the views come after it, when
        // the collection holds the controller's objects.
        ControllerFactory(logger, collection, computerSystem, index, *controller).run();
        _createViewClassInstances(logger, collection, index, *controller);
    }
    createStorageCollection(logger, collection, computerSystem);
}

} // namespace ZOT
