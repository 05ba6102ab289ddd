/*
 * Builds and drops the level's ground in blocks as the camera moves, and answers physics contacts
 * with dust, splashes, sounds and level events. setup binds the scene's space and planes and makes
 * block 0; cameraPosition then adds and drops blocks at both ends. A block records its static
 * bodies, joints and decorations, while dynamic bodies are looked up by position when it goes. The
 * listeners are made once in the constructor and join the space given to setup. Bodies that cannot
 * leave during a physics step wait in removing_ until the next cameraPosition or setup.
 */
#include "game/utils/GroundManager.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/anim/Handle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stroke.h"
#include "engine/physics/Body.h"
#include "engine/physics/Compound.h"
#include "engine/physics/InteractionCallback.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Listener.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"
#include "engine/render/RippleVertexShader.h"
#include "game/PhysicsData.h"
#include "game/chars/Char.h"
#include "game/log.h"
#include "game/physics/BodyPicture.h"
#include "game/proxy/GroundData2.h"
#include "game/proxy/GroundProxy.h"
#include "game/tools/display/ArmatureClip.h"
#include "game/tools/pool/ObjectPool.h"
#include "game/tools/utils/DataUtil.h"
#include "game/tools/utils/SoundManager.h"
#include "game/tools/utils/Time.h"
#include "game/utils/Camera.h"
#include "game/utils/CollisionSound.h"
#include "game/utils/ComplexItemsFactory.h"
#include "game/utils/GiftsManager.h"
#include "game/utils/InteractionSounds.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/Dust.h"
#include "game/view/FinishTop.h"
#include "game/view/PickUpItem.h"
#include "game/view/Splash.h"

namespace game {

using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::physics::Body;
using engine::physics::CbEvent;
using engine::physics::CbType;
using engine::physics::InteractionType;
using engine::physics::Listener;
using engine::physics::Vec2;

namespace {
// A block is added when the view passes a quarter block beyond the outermost block's middle,
// and dropped when the view lies a whole block beyond it.
constexpr float ADD_MARGIN = 256, DROP_MARGIN = 1024;
// The ground's outline and its picture take the same stretch, so what is seen and what is driven
// on stay together.
constexpr float GROUND_SCALE_X = 1.01f;
// Heights below the block body's position: the fill starts eight points under the top of the
// ground picture.
constexpr float GROUND_TOP = 132, FILL_TOP = 140, FILL_HEIGHT = 800;
constexpr double COLUMN_ABOVE = 4000;
constexpr unsigned DUST_POOL_SIZE = 100;
// Items stand from the block's top-left corner.
constexpr double ITEM_TOP = GroundManager::BLOCK_Y - GroundManager::blockSizeH / 2;
// A plain body of one of these kinds shows its picture at its scale divided by the entry.
const std::map<std::string, float> scaleRegister = {{"stick4", 2}};
// The hit sound of each sounding kind: stone, wood, beach ball, balloon and skull.
const std::map<std::string, CollisionSound> soundsRegister = [] {
    const struct {
        const char* prefix;
        std::vector<const char*> kinds;
    } groups[] = {
        {"akmuo_0",
         {"diamond1", "diamond2", "diamond3", "brick", "brick2", "brick3", "stone", "stoneball"}},
        {"medinis_0", {"stick", "stick2", "stick3", "stick4", "stump"}},
        {"atsitrenkia_kamuoli_0", {"beach"}},
        {"atsitrenkia_baliona_0", {"balloonblue", "balloonred"}},
        {"Atsitrenkia_kaukole", {"skull"}},
    };
    std::map<std::string, CollisionSound> table;
    for (const auto& group : groups)
        for (const char* kind : group.kinds) table[kind] = {group.prefix};
    return table;
}();
// Sounding bodies without a record of their own, the pinned sticks, sound as wood.
const char* const DEFAULT_HIT_SOUND = "medinis_0";
// A collision this strong or weaker raises no dust; the puff's size is the impulse over 7000.
constexpr double DUST_IMPULSE = 1000, DUST_SIZE_PER_IMPULSE = 1.0 / 7000;
// A wheel skids when its rim would run 20 points per radian faster than it moves.
constexpr double SKID_RADIUS = 20, SKID_TURN = 1.67;
constexpr double SKID_SIZE_LOW = 0.4, SKID_SIZE_HIGH = 0.8;
constexpr int SKID_DUST_INDEX = 3;  // in front of the car body, behind both wheels
constexpr double SPLASH_STEP = 6, SPLASH_SPEED = 1000;
constexpr double BAND_SEGMENT = 50, BAND_THICKNESS = 50, BAND_DEPTH = 23;
const char* const WATER_SOUNDS[] = {"Ikrenta_i_vandeni", "vanduo1", "vanduo2"};
// The finish: a second of confetti and eight star bursts half a second apart, spread around the
// arch from 350 points above it to 50 below and 350 to either side.
constexpr double CONFETTI_SECONDS = 1, BURST_GAP = 0.5;
constexpr int FINISH_BURSTS = 8;
constexpr double BURST_SPREAD = 350, BURST_LOW = 50;
constexpr double BURST_PITCH_LOW = 0.8, BURST_PITCH_HIGH = 1.1;
const char* const BURST_SOUND = "gift_jump2";

// The surface band of water and lava: its colours and the half size of the body's outline.
struct Surface {
    uint32_t surface, top;
    // Sizes at scale 1; addSurfaceBand multiplies them by the item's scale.
    double halfWidth, halfHeight;
};
const std::map<std::string, Surface> surfaces = {
    {"water", {0xE9FBFE, 0x55E5FF, 189, 60}},
    {"lava", {0xF07820, 0xF07820, 50, 25}},
};

// One star burst of the finish, drawn at the finish and sent up later, when its top is still
// there; without the mixer its sound plays at its own pitch.
struct Burst {
    engine::anim::Handle<FinishTop> top;
    engine::render::Texture colour;
    engine::render::Point at;
    double pitch;
    // A copy of playAtSpeed taken at the finish, so a later change of that member does not reach
    // bursts already waiting.
    std::function<void(const std::string&, double, double)> play;

    void operator()() const {
        if (!top) return;
        top->burst(colour, at);
        if (play)
            play(BURST_SOUND, 1, pitch);
        else
            SoundManager::playSound(BURST_SOUND);
    }
};

// Entries with these two names still get a static body as the block's position and still get their
// items, but no outline and no ground picture.
bool hasGround(const std::string& name) { return name != "ground0" && name != "ground1"; }

// Null for a null body, for a body without the entry and for an entry holding null, so callers
// need one test only.
GroundItem* itemOf(Body* body) {
    auto* item = body ? body->userData().get<GroundItem*>("groundItem") : nullptr;
    return item ? *item : nullptr;
}

// Turns v about the origin; with y growing downward a positive angle is clockwise on screen, so
// (1, 0) turned a quarter becomes (0, 1), from right to down.
engine::render::Point rotated(Vec2 v, double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    return {float(v.x * c - v.y * s), float(v.x * s + v.y * c)};
}

// At `at` with the item's scale, divided for the kinds that show smaller, and its rotation.
void placeItem(DisplayObject& picture, const GroundItem& item, Vec2 at) {
    // A stick4 of scale 1 shows its picture at 0.5, while addPlainBody scales its body by the full
    // 1.
    auto it = scaleRegister.find(item.type);
    float divisor = it == scaleRegister.end() ? 1 : it->second;
    picture.setPosition(float(at.x), float(at.y));
    picture.setScaleX(float(item.scaleX) / divisor);
    picture.setScaleY(float(item.scaleY) / divisor);
    picture.setRotation(float(item.rotation));
}

// The plane of a decoration: "b2" the far plane, another named plane none (made, not shown).
Sprite* decorationPlane(const GroundItem& item, Sprite* planA, Sprite* planB, Sprite* planB2) {
    // Without a plan the number planb decides: 0 means planB, any other value planA.
    std::string plan = item.textParam("plan");
    if (plan == "b2") return planB2;
    if (!plan.empty()) return nullptr;
    return item.planb == 0 ? planB : planA;
}

// A drop at the water's top that never sinks below it, just behind the water.
void throwSplash(const engine::assets::AssetManager& assets, const GroundManager::SplashAt& at) {
    auto splash = std::make_unique<Splash>(assets, 1, at.impulse);
    splash->setPosition(float(at.x), float(at.top));
    splash->startY = at.top;
    // Each insertion pushes the water and the earlier drops up by one, so all drops of a splash
    // can use the same index and still lie behind the water.
    at.plane->addChildAt(std::move(splash), at.index);
}
}  // namespace

// The factory's arguments read ALL_HIT and the other types and dereference sounds_, so those
// members must stay declared before factory_ in the class: members are initialised in declaration
// order, whatever this list says.
GroundManager::GroundManager(const engine::assets::AssetManager& assets, GroundProxy& levels,
                             const engine::skeleton::SkeletonFactory* skeletons)
    : CAR_HIT(CbType::make()),
      ALL_HIT(CbType::make()),
      WHEELS_HIT(CbType::make()),
      WATER_HIT(CbType::make()),
      TRIGGER_HIT(CbType::make()),
      PICKUP_HIT(CbType::make()),
      GIFT_HIT(CbType::make()),
      FINISH_CB(CbType::make()),
      assets_(assets),
      levels_(levels),
      oneWayType_(CbType::make()),
      sounds_(std::make_unique<InteractionSounds>()),
      factory_(std::make_unique<ComplexItemsFactory>(
          assets, skeletons,
          ComplexItemsFactory::CbTypes{ALL_HIT, TRIGGER_HIT, PICKUP_HIT, GIFT_HIT, FINISH_CB,
                                       sounds_->CAR_BODY_HIT_STICK})),
      ripple_(std::make_shared<engine::render::RippleVertexShader>()) {
    makeListeners();
    sounds_->resgister(CbEvent::Begin, sounds_->CAR_BODY_HIT_STICK, sounds_->CAR_BODY_HIT,
                       DEFAULT_HIT_SOUND);
    ObjectPool::instance().registerPool<Dust>(DUST_POOL_SIZE);
    // The default splash, replaced as a whole by assigning onSplash. The lambda holds a reference
    // to the assets, which must outlive it.
    onSplash = [&assets](const SplashAt& at) { throwSplash(assets, at); };
    factory_->leftOut = [this](const std::string& line) { leftOut(line); };
}

void GroundManager::leftOut(const std::string& line) {
    // insert tells whether the line is new, so a block built again does not repeat its messages;
    // setup empties the set for the next play.
    if (leftOut_.insert(line).second) trace(line);
}

// Defined here, where InteractionSounds and ComplexItemsFactory are complete types, as the
// unique_ptr members need in order to delete them.
GroundManager::~GroundManager() = default;

void GroundManager::makeListeners() {
    using engine::physics::PreCallback;
    using engine::physics::PreFlag;
    // Binds a member handler to this manager. The listeners keep the bare pointer, so the manager
    // must neither move nor go away while a space can still call them.
    auto on = [this](void (GroundManager::*handler)(const Callback&)) {
        return [this, handler](const Callback& callback) { (this->*handler)(callback); };
    };
    // The normal points from the platform to the other body: from below it passes through.
    listeners_.push_back(Listener::preCollision(
        InteractionType::Collision, oneWayType_, CbType::anyBody(), [](const PreCallback& cb) {
            // With y growing downward, a normal of (0, 1) has the other body below and is ignored;
            // (0, -1) has it on top and collides, and so does a purely sideways (1, 0).
            return cb.arbiter.normal.y > 0 ? PreFlag::Ignore : PreFlag::Accept;
        }));
    // The order of the two types in a row matters: skidDust takes the wheel from int1, while
    // trigger and gift take the sensor from int2.
    const struct {
        CbEvent event;
        InteractionType kind;
        CbType a, b;
        void (GroundManager::*handler)(const Callback&);
    } table[] = {
        {CbEvent::Begin, InteractionType::Any, ALL_HIT, ALL_HIT, &GroundManager::impactDust},
        {CbEvent::Ongoing, InteractionType::Any, WHEELS_HIT, ALL_HIT, &GroundManager::skidDust},
        {CbEvent::Begin, InteractionType::Fluid, WATER_HIT, CAR_HIT, &GroundManager::waterSplash},
        {CbEvent::Begin, InteractionType::Sensor, CAR_HIT, TRIGGER_HIT, &GroundManager::trigger},
        {CbEvent::Begin, InteractionType::Sensor, CAR_HIT, GIFT_HIT, &GroundManager::gift},
        {CbEvent::Begin, InteractionType::Sensor, CAR_HIT, PICKUP_HIT, &GroundManager::pickup},
        {CbEvent::Begin, InteractionType::Sensor, CAR_HIT, FINISH_CB, &GroundManager::finish},
    };
    for (const auto& row : table)
        listeners_.push_back(
            Listener::interaction(row.event, row.kind, row.a, row.b, on(row.handler)));
}

// Starts a play. sceneId, lockedItemMgr and distanceSounds are read here and must be set before
// the call. The waiting removals come first, while blocks and space_ still belong to the previous
// play, because destroyBody uses both. Only block 0 is made at once; its neighbours come with
// cameraPosition.
void GroundManager::setup(Sprite& display, engine::physics::Space& space, Sprite& planA,
                          Sprite& planB, Sprite& planB2, Sprite& carPlan) {
    finishRemovals();
    blocks.clear();
    groundData = levels_.scenes.at(sceneId).get();
    groundData->renew();
    factory_->renew();
    factory_->lockedItems = lockedItemMgr;
    factory_->distanceSounds = distanceSounds;
    startClip_ = nullptr;
    finished_ = false;
    leftOut_.clear();
    display_ = &display;
    space_ = &space;
    planA_ = &planA;
    planB_ = &planB;
    planB2_ = &planB2;
    carPlan_ = &carPlan;
    for (const auto& listener : listeners_) space.addListener(listener);
    sounds_->setSpace(space);
    blocks.push_back(createGroundBlock(0));
}

// The clip is only borrowed from its decoration; the block id lets destroyGroundBlock drop the
// pointer when that block goes.
void GroundManager::setStartClip(ArmatureClip* clip, int blockId) {
    startClip_ = clip;
    startClipBlock_ = blockId;
}

// A width of 378 gives 7.56, rounded to 8 segments; a width of 20 rounds to 0 and is raised to 1,
// since addSurfaceBand divides by the result.
int GroundManager::bandSegments(double width) {
    return std::max(1, int(std::lround(width / BAND_SEGMENT)));
}

// Makes block k with its middle at x = k * blockSize and puts its body into the space. The caller
// must add the result to the right end of blocks, because cameraPosition takes the first and last
// entries as the outermost ones.
GroundManager::Block GroundManager::createGroundBlock(int k) {
    // Left of the start the first entry's ground stands again, without its items.
    GroundBlockDataItem2& entry = groundData->at(k < 0 ? 0 : k);
    Block block;
    block.id = k;
    block.name = "Ground_" + entry.name;
    if (hasGround(entry.name)) {
        block.body = PhysicsData::createBody("ground4");
        block.body->setType(engine::physics::BodyType::Static);
        for (const auto& shape : block.body->shapes()) shape->scale(GROUND_SCALE_X, 1);
        block.body->cbTypes().add(ALL_HIT);
    } else {
        block.body = Body::create(engine::physics::BodyType::Static);
    }
    block.body->setPosition({k * blockSize, BLOCK_Y});
    space_->addBody(block.body);
    if (hasGround(entry.name))
        addGround(block, entry);
    else
        createItems(block, entry);
    return block;
}

void GroundManager::addGround(Block& block, GroundBlockDataItem2& entry) {
    using engine::display::Image;
    auto picture = assets_.getTexture(entry.name);
    if (!picture) leftOut("Ground picture missing: '" + entry.name + "'");
    block.sprite = display_->add<Sprite>();
    block.sprite->setPosition(float(block.body->position().x), float(block.body->position().y));
    block.sprite->setScaleX(GROUND_SCALE_X);
    block.sprite->add<Image>(picture)->setPosition(-blockSize / 2, GROUND_TOP);
    createItems(block, entry);  // between the ground and its fill below
    // The same picture again, stretched to 800 points, so the ground goes on down under its
    // surface.
    auto* fill = block.sprite->add<Image>(picture);
    fill->setPosition(-blockSize / 2, FILL_TOP);
    fill->setHeight(FILL_HEIGHT);
    bodyPicture::setPicture(*block.body, block.sprite);
}

void GroundManager::createItems(Block& block, GroundBlockDataItem2& entry) {
    if (block.id < 0) return;  // left of the start the ground stands without its items
    // Item places count from the block's left edge: x = 0 in block 2 lies at 1.5 * blockSize.
    Vec2 origin{block.id * blockSize - blockSize / 2, ITEM_TOP};
    // Taken by reference, so a destroyed flag set on the level's item during the play is seen here
    // when the block is built again.
    for (GroundItem& item : entry.itemsArray) {
        if (item.destroyed) continue;
        Vec2 at = origin + Vec2{item.x, item.y};
        // The graphic flag is tested first: an item with both flags becomes a decoration and gets
        // no body.
        if (item.graphic)
            addDecoration(block, item, at);
        else if (item.complex)
            factory_->createBody(item, origin,
                                 {*space_, *planA_, block.staticBodies, block.joints});
        else
            addPlainBody(block, item, at);
    }
}

std::unique_ptr<engine::display::Image> GroundManager::makePicture(const GroundItem& item,
                                                                   Vec2 at) const {
    auto picture = std::make_unique<engine::display::Image>(assets_.getTexture(item.type));
    // The pivot goes to the picture's middle before placeItem runs, so position, scale and
    // rotation all work about the centre.
    picture->setPivot(picture->width() / 2, picture->height() / 2);
    placeItem(*picture, item, at);
    return picture;
}

void GroundManager::addDecoration(Block& block, GroundItem& item, Vec2 at) {
    auto picture = factory_->createDecoration(item);
    placeItem(*picture, item, at);
    // The cast is unchecked and relies on createDecoration returning an ArmatureClip for this
    // type.
    if (item.type == "animation_Start")
        setStartClip(static_cast<ArmatureClip*>(picture.get()), block.id);
    // A shown decoration is owned by its plane and the block keeps a plain pointer to it; one
    // without a plane is owned by the block itself.
    if (Sprite* plane = decorationPlane(item, planA_, planB_, planB2_))
        block.decorations.push_back(plane->addChild(std::move(picture)));
    else
        block.hiddenDecorations.push_back(std::move(picture));
}

void GroundManager::addPlainBody(Block& block, const GroundItem& item, Vec2 at) {
    std::shared_ptr<Body> body;
    try {
        body = PhysicsData::createBody(item.type);
    } catch (const std::exception& error) {
        // A type whose body cannot be made costs only this item: it is logged and the rest of the
        // block is still built.
        leftOut(std::string("Body not created: ") + error.what());
        return;
    }
    body->setPosition(at);
    body->setType(item.isDynamic ? engine::physics::BodyType::Dynamic
                                 : engine::physics::BodyType::Static);
    body->userData().set("name", "Item_" + item.type);
    for (const auto& shape : body->shapes()) shape->scale(item.scaleX, item.scaleY);
    body->cbTypes().add(ALL_HIT);
    body->setRotation(item.rotation);
    space_->addBody(body);
    // The picture must exist before addSurfaceBand runs below, which takes it from the body and
    // wraps it.
    if (item.type != "oneway" && item.type != "empty") addPicture(*body, item);
    if (std::string id = item.textParam("id"); !id.empty()) body->userData().set("id", id);
    if (surfaces.count(item.type)) {
        // Without ALL_HIT water and lava raise no impact or skid dust. Only water gets WATER_HIT,
        // so lava makes no splash either.
        body->cbTypes().remove(ALL_HIT);
        if (item.type == "water") body->cbTypes().add(WATER_HIT);
        addSurfaceBand(*body, item);
    }
    if (item.type == "oneway") body->cbTypes().add(oneWayType_);
    if (auto sound = soundsRegister.find(item.type); sound != soundsRegister.end()) {
        body->cbTypes().add(sounds_->CAR_BODY_HIT_STICK);
        body->userData().set("soundOnColision", sound->second);
    }
    // Dynamic bodies are not recorded, since they may end up in another block; destroyGroundBlock
    // finds them by where they are.
    if (!item.isDynamic) block.staticBodies.push_back(body);
    ComplexItemsFactory::setupBody(item, *body);
}

void GroundManager::addPicture(Body& body, const GroundItem& item) {
    auto picture = makePicture(item, body.position());
    // Bricks vary: each mirrored at random, across and along.
    if (item.type == "brick" || item.type == "brick2") {
        // Negating a scale mirrors the picture about its pivot in the middle, so the brick stays
        // in place over its body.
        if (DataUtil::random() < 0.5) picture->setScaleX(-picture->scaleX());
        if (DataUtil::random() < 0.5) picture->setScaleY(-picture->scaleY());
    }
    Sprite* plane = item.planb == 0 ? planB_ : planA_;
    bodyPicture::setPicture(body, plane->addChild(std::move(picture)));
}

// The picture moves into a holder with a band along the surface, 23 points below the top edge.
void GroundManager::addSurfaceBand(Body& body, const GroundItem& item) {
    const Surface& kind = surfaces.at(item.type);
    DisplayObject* picture = bodyPicture::picture(body);
    Sprite* plane = picture->parent();
    // Remembered before the picture is detached, so the holder can take the same place among the
    // plane's children.
    int index = plane->getChildIndex(picture);
    auto holder = std::make_unique<Sprite>();
    holder->setPosition(picture->x(), picture->y());
    // The holder becomes the body's picture and does the turning from here on. The picture inside
    // must be straight, or it would be turned twice.
    picture->setRotation(0);
    double width = picture->width();
    auto* inside = holder->addChild(plane->detachChild(picture));
    inside->setPosition(0, 0);
    auto* band = holder->add<engine::display::Stroke>();
    int n = bandSegments(width);
    // n segments need n + 1 vertices: a width of 378 with n = 8 sets them 47.25 points apart, from
    // 0 to 378.
    for (int j = 0; j <= n; ++j)
        band->addVertex(float(j * width / n), 0, float(BAND_THICKNESS), kind.surface, 1, kind.top,
                        0);
    // For water at scale 1 the band starts at (-189, -60 + 23) = (-189, -37) from the holder's
    // middle.
    band->setPosition(float(-kind.halfWidth * item.scaleX),
                      float(-kind.halfHeight * item.scaleY + BAND_DEPTH));
    band->setProgram(ripple_);
    band->onDraw = [](engine::render::Program::Constants& constants) {
        constants = engine::render::RippleVertexShader::constantsAt(Time::time());
    };
    Sprite* placed = plane->addChildAt(std::move(holder), index);
    bodyPicture::setPicture(body, placed);
}

// Keeps blocks under the view, adding at most one per end in a call, so a far jump of the camera
// is caught up over several calls. With the last block's middle at 2048, a right edge of 2305 adds
// a block and a right edge of 1023 drops the last one.
void GroundManager::cameraPosition(const engine::render::Rect& view) {
    finishRemovals();
    if (blocks.empty()) return;
    const Block &first = blocks.front(), &last = blocks.back();
    // Positions and ids are copied before blocks changes, so all four tests judge the ends as they
    // stood on entry.
    float firstX = float(first.body->position().x), lastX = float(last.body->position().x);
    int firstId = first.id, lastId = last.id;
    // Adding at one end and dropping at the same end exclude each other, so a drop always takes
    // an old end block.
    if (view.right() > lastX + ADD_MARGIN) blocks.push_back(createGroundBlock(lastId + 1));
    if (view.x < firstX - ADD_MARGIN) blocks.push_front(createGroundBlock(firstId - 1));
    // If only one block stands, a view this far to the right has already added the next one above,
    // so the drop does not leave blocks empty.
    if (view.x > firstX + DROP_MARGIN) {
        destroyGroundBlock(blocks.front());
        blocks.pop_front();
    }
    if (view.right() < lastX - DROP_MARGIN) {
        destroyGroundBlock(blocks.back());
        blocks.pop_back();
    }
}
// Takes a block apart: first the joints, then the static bodies, the dynamic bodies now in its
// column, the decorations and last the ground body, whose position the column still needs. The
// caller removes the record from blocks afterwards.
void GroundManager::destroyGroundBlock(Block& block) {
    for (const auto& joint : block.joints)
        if (joint->space()) joint->space()->removeJoint(joint);
    block.joints.clear();
    for (const auto& body : block.staticBodies) destroyBody(*body);
    block.staticBodies.clear();
    const auto& at = block.body->position();
    // The size comes from sampleAABB; only the corner is set, at the block's left edge and 4000
    // points above its middle.
    engine::physics::Aabb column = sampleAABB;
    column.x = at.x - blockSize / 2;
    column.y = at.y - COLUMN_ABOVE;
    // A dynamic body goes with the block it lies in now: a stone pushed over from the next block
    // leaves with this one.
    for (const auto& body : space_->bodiesInAabb(column))
        if (body->isDynamic()) destroyBody(*body);
    // The factory is told before the picture is deleted, here by the clear() below and in the next
    // loop by removeChild.
    for (const auto& hidden : block.hiddenDecorations) factory_->forget(hidden.get());
    for (DisplayObject* decoration : block.decorations) {
        factory_->forget(decoration);
        if (auto* parent = decoration->parent()) parent->removeChild(decoration);
    }
    block.decorations.clear();
    block.hiddenDecorations.clear();
    if (startClip_ && startClipBlock_ == block.id) startClip_ = nullptr;
    destroyBody(*block.body);
}

// Takes out a body with its joints and picture; one that is part of a compound takes the whole
// compound with it. A repeated call is expected, as a body may be destroyed by a trigger and again
// with its block, so each step first checks that there is something left to remove.
void GroundManager::destroyBody(Body& body) {
    if (auto* compound = body.compound()) {
        if (compound->space()) space_->removeCompound(compound->shared_from_this());
        return;
    }
    removeJointsOf(body);
    if (body.space()) body.space()->removeBody(body.shared_from_this());
    if (DisplayObject* sprite = bodyPicture::picture(body)) {
        // The link is cleared first, because removeChild lets the sprite go and the body would
        // keep a pointer to it.
        bodyPicture::clearPicture(body);
        if (auto* parent = sprite->parent()) parent->removeChild(sprite);
    }
    // Still in its space: the space is stepping and lets the body go when the step ends.
    if (body.space()) {
        removing_.push_back(body.shared_from_this());
        return;
    }
    // Reached only when the body is out of its space; one parked in removing_ gets here through
    // finishRemovals.
    body.cbTypes().clear();
    body.clearShapes();
}

// A pinned body never stays pinned to nothing: its joints leave with it.
void GroundManager::removeJointsOf(const Body& body) {
    // Looks through all blocks, not just the body's own. A removed joint stays in its block's
    // list, where the space() tests pass over it from then on.
    for (const Block& block : blocks)
        for (const auto& joint : block.joints)
            if (joint->space() && (joint->body1().get() == &body || joint->body2().get() == &body))
                joint->space()->removeJoint(joint);
}

void GroundManager::finishRemovals() {
    // The list is moved out before the loop, because destroyBody may append to removing_ again and
    // that would upset a loop running over it.
    auto bodies = std::move(removing_);
    removing_.clear();
    for (const auto& body : bodies) destroyBody(*body);
}

void GroundManager::impactDust(const Callback& callback) {
    if (!gameOn || callback.arbiters.empty()) return;
    const auto& arbiter = callback.arbiters.front();
    if (!arbiter.isCollision() || arbiter.contacts.empty()) return;
    double impulse = arbiter.totalImpulse.length();
    if (impulse <= DUST_IMPULSE) return;
    // An impulse of 3500 gives a puff of size 0.5; just above the threshold of 1000 it is about
    // 0.14.
    auto puff = ObjectPool::instance().getObj<Dust>({.size = impulse * DUST_SIZE_PER_IMPULSE});
    Vec2 at = arbiter.contacts.front().position;
    puff->setPosition(float(at.x), float(at.y));
    planA_->addChild(std::move(puff));
}

void GroundManager::skidDust(const Callback& callback) {
    if (!gameOn || callback.arbiters.empty()) return;
    const auto& arbiter = callback.arbiters.front();
    Body* wheel = callback.int1.body();
    if (!wheel || !arbiter.isCollision() || arbiter.contacts.empty()) return;
    double spin = wheel->angularVelocity();
    // At 10 radians per second the rim runs at 200 points per second, so dust rises only while the
    // wheel moves slower than that. A wheel that rolls faster, or stands without spinning, raises
    // none.
    if (SKID_RADIUS * std::abs(spin) <= wheel->velocity().length()) return;
    Vec2 at = arbiter.contacts.front().position;
    // The line from the wheel's middle to the contact is turned about 96 degrees with the spin. A
    // clockwise wheel touching at (0, 20) throws its dust along about (-20, -2), back and slightly
    // up.
    auto puff = ObjectPool::instance().getObj<Dust>(
        {.size = DataUtil::random(SKID_SIZE_LOW, SKID_SIZE_HIGH),
         .direction = rotated(at - wheel->position(), spin >= 0 ? SKID_TURN : -SKID_TURN)});
    puff->setPosition(float(at.x), float(at.y));
    // The index is capped at the number of children, so a car plane with fewer than three still
    // takes the puff, on top.
    carPlan_->addChildAt(std::move(puff), std::min(SKID_DUST_INDEX, carPlan_->numChildren()));
}

void GroundManager::waterSplash(const Callback& callback) {
    if (!gameOn || callback.arbiters.empty()) return;
    const auto& arbiter = callback.arbiters.front();
    // The arbiter's first body is taken as the water, whose picture is the holder made by
    // addSurfaceBand; the second is the body falling in.
    DisplayObject* holder = bodyPicture::picture(*arbiter.body1);
    if (onSplash && holder && holder->parent()) {
        auto box = arbiter.shape2->bounds();
        double top = arbiter.body1->shapes().front()->bounds().y;
        // A speed of 500 points per second gives 0.5.
        double impulse = arbiter.body2->velocity().length() / SPLASH_SPEED;
        Sprite* plane = holder->parent();
        int index = plane->getChildIndex(holder);
        // One drop for each full six points of the falling shape's width: 50 points make 8 drops,
        // the last 42 points from the left edge, and a shape narrower than 6 makes none.
        for (int i = 0; i < int(box.width / SPLASH_STEP); ++i)
            onSplash({box.x + SPLASH_STEP * i, top, impulse, plane, index});
    }
    // Outside the test above, so the water is heard even when no drops are thrown.
    SoundManager::playSound(DataUtil::randomFromArray(WATER_SOUNDS), 1);
}

// Runs the effects named in the sensor's level item; they are independent, so one trigger can have
// several.
void GroundManager::trigger(const Callback& callback) {
    // The shared pointer keeps the body alive to the end of the handler, though removeById or the
    // last step may take it out of the space.
    auto body = callback.int2.bodyPtr();
    GroundItem* item = itemOf(body.get());
    if (!item) return;
    if (std::string id = item->textParam("removeId"); !id.empty()) removeById(id);
    if (double zoom = item->numberParam("camera_zoom"); zoom > 0 && camera)
        camera->setScale(float(zoom));
    // An offset may be negative, so only 0 counts as unset here, while a zoom must be above 0.
    if (double offset = item->numberParam("camera_xofset"); offset != 0 && camera)
        camera->setXofset(float(offset));
    if (std::string emotion = item->textParam("emotion"); !emotion.empty() && driver)
        driver->showEmotion(emotion);
    if (std::string sound = item->textParam("event_sound"); !sound.empty())
        SoundManager::playSound(sound, item->numberParam("event_sound_level", 1));
    if (item->textParam("id") == "Start") startTrigger(item);
    // Comes last, after the effects that read the item.
    if (item->flagParam("dispose")) destroyBody(*body);
}

// Only item ids match: they are text, so a block's run index never does.
void GroundManager::removeById(const std::string& id) {
    for (const auto& body : space_->bodies()) {
        auto* bodyId = body->userData().get<std::string>("id");
        if (bodyId && *bodyId == id && body->space() == space_) {
            destroyBody(*body);
            // Stops at the first match, since destroyBody can change the list of bodies this loop
            // is walking.
            return;
        }
    }
}

void GroundManager::startTrigger(GroundItem* item) {
    if (startClip_) startClip_->playAnimation("start");
    SoundManager::playSound("Pirmas_supypsejimas");
    if (onStart) onStart();
    // createItems skips the item from now on, so a first block built again does not bring the
    // start trigger back.
    item->destroyed = true;
}

void GroundManager::gift(const Callback& callback) {
    Body* body = callback.int2.body();
    if (!body) return;
    if (giftsManager) giftsManager->collect(*body);
    SoundManager::playSound("Dovana");
    // Still readable after collect, because takeOut clears the picture and the space but leaves
    // the user data.
    auto* emotion = body->userData().get<std::string>("emotion");
    if (driver) driver->showEmotion(emotion && !emotion->empty() ? *emotion : "EJ_7");
}

void GroundManager::pickup(const Callback& callback) {
    // The pickup is known by its picture, so either side of the contact may carry it; the return
    // keeps one contact from collecting twice.
    for (Body* body : {callback.int1.body(), callback.int2.body()}) {
        if (!body || !dynamic_cast<PickUpItem*>(bodyPicture::picture(*body))) continue;
        if (lockedItemMgr) lockedItemMgr->collect(*body);
        SoundManager::playSound("Dovana");
        return;
    }
}

// Once per play: the car braked at the finish may roll into its sensor again.
void GroundManager::finish(const Callback& callback) {
    if (finished_) return;
    finished_ = true;
    // Without onFinish there is no celebration, only the sound.
    if (onFinish) {
        if (FinishTop* top = finishTopOf(callback)) celebrate(*top);
        onFinish();
    }
    SoundManager::playSound("Finishas");
}

FinishTop* GroundManager::finishTopOf(const Callback& callback) {
    for (Body* body : {callback.int1.body(), callback.int2.body()}) {
        // The finish body carries its picture in its user data. If that is not a FinishTop the
        // result is null, and finish goes on without confetti.
        auto* top = body ? body->userData().get<DisplayObject*>("finish") : nullptr;
        if (top) return dynamic_cast<FinishTop*>(*top);
    }
    return nullptr;
}

// The confetti flies for a second while a star burst goes up every half second, each at a
// random place around the arch, in one of the five star colours and with its own pitch.
void GroundManager::celebrate(FinishTop& top) const {
    // The delayed calls below hold this handle instead of the reference, since the finish may be
    // gone by the time they run.
    engine::anim::Handle<FinishTop> shown(&top);
    top.part1().start();
    top.part2().start();
    Time::delay(
        {this, "confetti"},
        [shown] {
            if (!shown) return;
            shown->part1().stop();
            shown->part2().stop();
        },
        CONFETTI_SECONDS);
    for (int i = 0; i < FINISH_BURSTS; ++i) {
        // floor turns 1.0 to 1.99 into 1 and 5.0 to 5.99 into 5, so the five colours have equal
        // shares.
        const int colour = int(std::floor(DataUtil::random(1, 6)));
        // The height is negated because y grows downward: a draw of 350 lies 350 points above the
        // arch's origin, a draw of -50 lies 50 below it.
        Burst burst{.top = shown,
                    .colour = assets_.getTexture("starpart_0" + std::to_string(colour)),
                    .at = {float(DataUtil::random(-BURST_SPREAD, BURST_SPREAD)),
                           float(-DataUtil::random(-BURST_LOW, BURST_SPREAD))},
                    .pitch = DataUtil::random(BURST_PITCH_LOW, BURST_PITCH_HIGH),
                    .play = playAtSpeed};
        // The bursts go up at 0, 0.5 and so on to 3.5 seconds, well past the end of the confetti.
        Time::delay({this, "finishBurst"}, std::move(burst), i * BURST_GAP);
    }
}

// Valid only after setup, which sets groundData. The level counts x from the left edge of block 0,
// whose middle is the world's 0, so a start at blockSize / 2 comes out at x = 0; y is passed on
// unchanged.
engine::physics::Vec2 GroundManager::startPosition() const {
    return {groundData->startPos.x - blockSize / 2, groundData->startPos.y};
}

}  // namespace game
