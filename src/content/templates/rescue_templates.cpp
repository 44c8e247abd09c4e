/*
 * Builds the templates for trapped miners, supply pods and the scanner pings that point to them. A
 * miner is a MinerScript on the root, child sensors that report vehicles, marines and the base
 * entrance, and a figure with marks that MinerDressing switches each frame. A pod keeps its
 * attention-drawing parts under one beacon object, so that PodBeacon can hide them together. Ping
 * templates pair a visible object with an AlienPingScript and a duration.
 */
#include "content/templates/templates.h"

#include "content/map.h"
#include "content/models/palette.h"
#include "content/models/rescue_models.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "content/templates/scanner.h"
#include "content/tuning/rescue.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/aliens/alien_ping_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/layers.h"
#include "game/support/miner_script.h"
#include "game/support/miner_triggers.h"
#include "game/support/supply_pod_script.h"

namespace lw {
namespace {

// Gives each trapped miner a place of his own to wait in, and marks a miner only while he is on his feet.
class MinerDressing : public Behaviour {
public:
    // dressMiner fills these three right after adding the behaviour; start and frame use them
    // without a test.
    Ref<MinerScript> miner;
    Ref<SceneObject> marks;
    Ref<TextMesh> caption;

private:
    void start() override {
        constexpr float ELBOW_ROOM = 3.5f;
        // The engineer stays where he was put and keeps a readable caption; the scattering below
        // is for the others.
        if (miner->isOnRepairVehicleMission) {
            caption->setText("ENGINEER");
            return;
        }
        // Places are 60 degrees apart on a circle of radius 3.5, so neighbours also stand 3.5
        // apart. Miner 0 moves straight along the world's forward axis, miner 1 a sixth of a turn
        // round; numbers 0 to 5 get separate places, and 6 would share that of 0.
        object().moveBy(euler(0, 60.0f * float(miner->minerNumber), 0) * WORLD_FORWARD * ELBOW_ROOM);
        // Done after the move, so that he faces the compound from his new place. Taking his own
        // height for the target keeps him from tilting.
        object().lookAt(withY(Map::COMPOUND, position().y));
        // They keep so close together that more than one caption could not be read.
        caption->setEnabled(false);
    }

    // `marks` sits below the "found" object, so it appears only when that parent is shown too. The
    // two conditions can then change independently.
    void frame() override { marks->setActive(!miner->isDead && miner->state != MinerScript::STATE_RIDING_ON_VEHICLE); }
};

// A pod calls for attention until it has been secured.
class PodBeacon : public Behaviour {
public:
    Ref<SupplyPodScript> pod;

private:
    // This works one way only: nothing here shows the beacon again.
    void frame() override {
        if (!pod->isSupplyPodRecoverable)
            object().hide();
    }
};

// Each sense needs its own child, since radius, sensed layers and script differ. The trigger is
// returned so that the caller can set further fields.
template <class Trigger>
Trigger& addMinerTrigger(SceneObject& miner, const char* name, float radius, LayerMask sensed) {
    SceneObject& sensor = miner.addChild(name).setLayer(Layer::SENSOR);
    sensor.add<SphereCollider>(radius).sense(sensed);
    return sensor.add<Trigger>();
}

void addMinerSenses(SceneObject& root) {
    constexpr float ARMS_LENGTH = 2;
    const LayerMask entrance = maskOf(Layer::BASE_ENTRANCE);
    addMinerTrigger<MinerVehicleColliderScript>(root, "hearsVehicle", Tuning::MINER_HEARING,
                                                maskOf(Layer::VEHICLE, Layer::SALVAGE));
    // The sphere senses marines, while `layermask` names other layers: terrain, and the one that
    // carries the small probe furnishMiner puts on the miner.
    addMinerTrigger<MinerSpotsMarineColliderScript>(root, "spotsMarine", Tuning::MINER_SIGHT, maskOf(Layer::MARINE))
        .layermask = maskOf(Layer::VICTIM_SIGHT_PROBE, Layer::TERRAIN);
    addMinerTrigger<MinerSpotsBaseEntranceColliderScript>(root, "spotsBase", Tuning::MINER_SIGHT_OF_BASE, entrance);
    addMinerTrigger<MinerArrivedAtBaseColliderScript>(root, "arrivesAtBase", ARMS_LENGTH, entrance);
}

// The figure is seen from the start; its marks come when the miner is found.
void dressMiner(MinerScript& miner) {
    // The body must be added first: the parts and the lamp hang from its "chest" and "head" nodes,
    // and a miner model without either name would break here.
    SceneObject& root = miner.object();
    miner.body = addModel(root, "body", Models::miner()).object();
    root.add<Animator>(Models::minerAnimations(), "idle1").cullingRadius = 8;
    miner.salvagedPartsGO =
        addModel(*root.findDescendant(ObjectName("chest")), "parts", Models::salvagedParts()).object().hide();
    addLamp(*root.findDescendant(ObjectName("head")), "capLamp", {0, 1, 1.6f}, Paint::LAMP, 3, 13);

    // Hidden as a whole, with the caption and the map mark below it, so one switch reveals them.
    miner.defaultGameObject = root.addChild("found").hide();
    auto& dressing = root.add<MinerDressing>();
    dressing.miner = miner;
    dressing.marks = miner.defaultGameObject->addChild("marks");
    dressing.caption = addTextLabel(*dressing.marks, "caption", {0, 8, 0}, Paint::SAFETY_ORANGE);
    addMapMark(*dressing.marks, Paint::SAFETY_ORANGE, 4);
}

void furnishMiner(SceneObject& root) {
    root.setTag(GameTagComparer::MINER).setLayer(Layer::MINER);
    auto& miner = root.add<MinerScript>();
    miner.speed = Tuning::MINER_SPEED;
    miner.rotationSpeed = 7;
    addSound(root);
    miner.death1Sound = AudioClip::named("marineDeath2");
    miner.death2Sound = AudioClip::named("marineDeath3");
    // A separate child, hidden at first, lets the script turn this collider on without touching
    // the rest of the miner.
    miner.alienCollider =
        root.addChild("alienCollider", {0, 2.5f, 0}).setTag(GameTagComparer::MINER).hide().add<SphereCollider>(1.8f);
    root.addChild("isVisibleMarine", {0, 4, 0}).setLayer(Layer::VICTIM_SIGHT_PROBE).add<SphereCollider>(0.4f);
    addMinerSenses(root);
    dressMiner(miner);
}

void furnishSupplyPod(SceneObject& root) {
    // It stands where its landing place says, on the pad that the ground keeps level for it.
    addModel(root, "model", Models::supplyPod()).object().setLocalEulerAngles({4, 25, -5});
    addSound(root, "heavyLanding", Playing::OnEnable);

    SceneObject& beacon = root.addChild("beacon");
    // The pod's script goes on the root and PodBeacon on the beacon, so hiding the beacon removes
    // lamp, smoke, caption and map mark but leaves the pod and its script.
    beacon.add<PodBeacon>().pod = root.add<SupplyPodScript>();
    addLamp(beacon, "lamp", {0.8f, 13.4f, 1}, Paint::AMBER, 8, 40).halo = 3;
    addSmoke(beacon, "flare", {0, 10, 0}, 2, Paint::SAFETY_ORANGE);
    addTextLabel(beacon, "caption", {0, 16, 0}, Paint::AMBER, 0, "SUPPLY POD");
    addMapMark(beacon, Paint::AMBER, 9);
}

void makePing(SceneObject& root, SceneObject& blip, float seconds) {
    auto& ping = root.add<AlienPingScript>();
    ping.blip = blip;
    ping.displayDuration = seconds;
}

} // namespace

void defineRescueTemplates() {
    Scene::defineTemplate("miner", furnishMiner);
    Scene::defineTemplate("SupplyPod", furnishSupplyPod);
    Scene::defineTemplate("alienPing", [](SceneObject& root) { makePing(root, addPingBlip(root), 2); });
    // A pod's blip is amber, 2.2 times as large as an alien's, and set to 0.7 seconds instead of
    // 2.
    Scene::defineTemplate("supplyPodPing", [](SceneObject& root) {
        makePing(root, addPingBlip(root, Paint::AMBER).setLocalScale(2.2f), 0.7f);
    });
    Scene::defineTemplate("supplyPodDirectionIndicator", [](SceneObject& root) {
        makePing(root, addDirectionArrow(root, "arrow", "POD", Paint::AMBER), 2);
    });
}

} // namespace lw
