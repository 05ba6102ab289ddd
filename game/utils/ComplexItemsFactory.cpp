/*
 * Builds the level items that need more than one plain picture or body. Decorations are returned
 * for the caller to place and own. `createBody` instead puts its parts straight into the target:
 * bodies and joints into the space and the target's lists, pictures into its plane. The sensor
 * kinds share `sensor` and then add their own callback type and data. A finish top and a finish
 * place are linked through lastFinish_ and lastFinishBody_, whichever is made first, and `renew`
 * and `forget` drop that link.
 */
#include "game/utils/ComplexItemsFactory.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"
#include "engine/physics/PivotJoint.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Space.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "game/PhysicsData.h"
#include "game/log.h"
#include "game/physics/BodyPicture.h"
#include "game/proxy/GroundItem.h"
#include "game/tools/display/ArmatureClip.h"
#include "game/utils/DistanceSoundMgr.h"
#include "game/utils/LockedItemsMgr.h"
#include "game/view/FinishTop.h"
#include "game/view/Gift.h"
#include "game/view/LavaBuble.h"
#include "game/view/Malunelis.h"
#include "game/view/PickUpItem.h"
#include "game/view/Waterfall.h"

namespace game {

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Sprite;
using engine::physics::Body;
using engine::physics::BodyType;
using engine::physics::PivotJoint;
using engine::physics::Shape;
using engine::physics::Vec2;

namespace {
constexpr double ITEM_RADIUS = 45, TRIGGER_RADIUS = 40;
constexpr double FINISH_WIDTH = 272, FINISH_HEIGHT = 228;
// Measured on an unscaled link: it counts as 88 long but the next one hangs 80 below its origin,
// so neighbours overlap.
constexpr double CHAIN_LENGTH = 147, LINK_SIZE = 88, LINK_STEP = 80, LINK_PULL = 85;
constexpr double LINK_PIVOT_Y = 0.09, LINK_FREQUENCY = 100;
constexpr float TORCH_FPS = 20;
const std::string ANIMATION = "animation_";

template <class Kind>
std::unique_ptr<DisplayObject> makeScenery(const engine::assets::AssetManager& assets) {
    // Gives the different constructors one plain function signature, so that a map can hold them
    // by item type.
    return std::make_unique<Kind>(assets);
}
using SceneryMaker = std::unique_ptr<DisplayObject> (*)(const engine::assets::AssetManager&);
// The animated scenery decorations by item type.
const std::map<std::string, SceneryMaker> SCENERY = {{"waterfall", makeScenery<Waterfall>},
                                                     {"malunelis", makeScenery<Malunelis>},
                                                     {"lavabuble", makeScenery<LavaBuble>}};

// The holder takes ownership; the returned pointer is only for further use of the child.
template <class T>
T* placed(Sprite& holder, std::unique_ptr<T> child, float x, float y) {
    child->setPosition(x, y);
    return holder.addChild(std::move(child));
}

std::unique_ptr<Image> centred(engine::render::Texture texture) {
    auto image = std::make_unique<Image>(std::move(texture));
    // With the pivot in the middle, position, scale and rotation all act about the picture's
    // centre.
    image->setPivot(image->width() / 2, image->height() / 2);
    return image;
}

// `divisor` shrinks a picture drawn larger than its item: scale 1 with divisor 2 shows it at 0.5.
void place(DisplayObject& view, const GroundItem& item, Vec2 at, double divisor = 1) {
    view.setPosition(float(at.x), float(at.y));
    view.setScaleX(float(item.scaleX / divisor));
    view.setScaleY(float(item.scaleY / divisor));
}

// A pin of `body` at its local point to the world or to the other body's local point; a soft
// one pulls as a critically damped spring.
void pin(const ComplexItemsFactory::Target& target, std::shared_ptr<Body> body, Vec2 local,
         std::shared_ptr<Body> other, Vec2 anchor, bool soft) {
    auto joint = PivotJoint::create(std::move(body), std::move(other), local, anchor);
    if (soft) joint->setSoft(LINK_FREQUENCY, 1);
    target.space.addJoint(joint);
    target.joints.push_back(joint);
}
}  // namespace

ComplexItemsFactory::ComplexItemsFactory(const engine::assets::AssetManager& assets,
                                         const engine::skeleton::SkeletonFactory* skeletons,
                                         CbTypes types)
    : assets_(assets), skeletons_(skeletons), types_(types) {}

void ComplexItemsFactory::renew() {
    // Both refer to parts of the level built so far; without this a new finish place would be
    // linked to the previous level's finish top.
    lastFinish_ = nullptr;
    lastFinishBody_.reset();
}

void ComplexItemsFactory::forget(const DisplayObject* decoration) {
    // lastFinish_ is a plain pointer that does not keep the view alive, so a view about to go must
    // be taken out here and from the body that refers to it.
    if (decoration != lastFinish_) return;
    lastFinish_ = nullptr;
    if (!lastFinishBody_) return;
    auto* linked = lastFinishBody_->userData().get<DisplayObject*>("finish");
    // Erased only while the body's entry still names this view.
    if (linked && *linked == decoration) lastFinishBody_->userData().erase("finish");
}

std::unique_ptr<DisplayObject> ComplexItemsFactory::createDecoration(GroundItem& item) {
    // Changes the item itself, and before the prefix test below, so this type ends as a plain
    // picture named "arror" and not as an armature.
    if (item.type == "animation_ArrowAni") item.type = "arror";
    if (item.type == "finish_flag") {
        auto holder = std::make_unique<Sprite>();
        placed(*holder, std::make_unique<Image>(assets_.getTexture("tazuflag")), 0, -264);
        placed(*holder, centred(assets_.getTexture("flagpole")), 0, 0);
        return holder;
    }
    if (item.type == "finishTop") return finishTop();
    if (item.type == "torch") return torch();
    if (auto scenery = SCENERY.find(item.type); scenery != SCENERY.end())
        return scenery->second(assets_);
    // Tested after the exact names. The rest of the type names the armature: "animation_logo"
    // builds "logo". With no skeleton factory the clip is made around a null armature.
    if (item.type.starts_with(ANIMATION)) {
        std::string name = item.type.substr(ANIMATION.size());
        auto clip = std::make_unique<ArmatureClip>(
            skeletons_ ? skeletons_->buildArmature(name) : nullptr, true);
        clip->start();
        return clip;
    }
    auto texture = assets_.getTexture(item.type);
    if (!texture && leftOut) leftOut("Decoration not created: no picture '" + item.type + "'");
    return centred(std::move(texture));  // an absent texture shows nothing
}

std::unique_ptr<DisplayObject> ComplexItemsFactory::finishTop() {
    auto holder = std::make_unique<FinishTop>(assets_);
    lastFinish_ = holder.get();
    // Covers a finish place built before its finish top; finishPlace covers the other order.
    if (lastFinishBody_) lastFinishBody_->userData().set("finish", lastFinish_);
    return holder;
}

std::unique_ptr<DisplayObject> ComplexItemsFactory::torch() {
    auto holder = std::make_unique<Sprite>();
    auto* fire =
        placed(*holder,
               std::make_unique<engine::display::MovieClip>(assets_.getTextures("fire"), TORCH_FPS),
               -48, -80);
    engine::anim::AnimationClock::shared().add(fire);
    placed(*holder, std::make_unique<Image>(assets_.getTexture("torch")), -20, 12);
    return holder;
}

void ComplexItemsFactory::setupBody(const GroundItem& item, Body& body) {
    if (item.type != "balloonblue" && item.type != "balloonred") return;
    // Balloons feel no gravity and never turn, so they neither drop nor tip over when hit; bodies
    // of other types are left as they are.
    body.setGravMassScale(0);
    body.setAllowRotation(false);
}

// Only a stick's body is returned. Chains and sensors give nullptr even when they were built,
// since they are already in the target, so nullptr does not mean failure.
std::shared_ptr<Body> ComplexItemsFactory::createBody(GroundItem& item, Vec2 origin,
                                                      const Target& target) {
    // Item coordinates are relative to `origin`; from here on `at` is in world coordinates.
    Vec2 at = origin + Vec2{item.x, item.y};
    if (item.type == "stick3" || item.type == "kaulas") return stick(item, at, target);
    if (item.type == "chain") {
        chain(item, at, target);
        return nullptr;
    }
    // The sensor kinds; a collected or fired one is not built again.
    using Make = void (ComplexItemsFactory::*)(GroundItem&, Vec2, const Target&);
    const std::pair<const char*, Make> sensors[] = {
        {"pickupItem", &ComplexItemsFactory::pickup},
        {"finish_place", &ComplexItemsFactory::finishPlace},
        {"gift", &ComplexItemsFactory::gift},
        {"trigger", &ComplexItemsFactory::trigger}};
    for (const auto& [kind, make] : sensors) {
        if (item.type != kind) continue;
        // A destroyed item is a known kind, so it is passed over without a leftOut message.
        if (!item.destroyed) (this->*make)(item, at, target);
        return nullptr;
    }
    if (leftOut) leftOut("Item not created: no composite kind '" + item.type + "'");
    return nullptr;
}

// A static sensor at `at` with the item's shape scale; the sensors ignore the item's rotation.
std::shared_ptr<Body> ComplexItemsFactory::sensor(GroundItem& item, Vec2 at, const Target& target) {
    auto body = Body::create(BodyType::Static, at);
    double radius = item.type == "trigger" ? TRIGGER_RADIUS : ITEM_RADIUS;
    // The rectangle is centred on the body: it runs from -136 to 136 across and from -114 to 114
    // down before scaling.
    auto shape = item.type == "finish_place" ? Shape::rect(-FINISH_WIDTH / 2, -FINISH_HEIGHT / 2,
                                                           FINISH_WIDTH, FINISH_HEIGHT)
                                             : Shape::circle(radius);
    shape->scale(item.scaleX, item.scaleY);
    // A sensor reports overlaps but pushes nothing away, so the car passes through.
    shape->setSensorEnabled(true);
    body->addShape(shape);
    // Stores the item's address, not a copy, so the item must outlive the body.
    body->userData().set("groundItem", &item);
    target.space.addBody(body);
    target.bodies.push_back(body);
    return body;
}

void ComplexItemsFactory::pickup(GroundItem& item, Vec2 at, const Target& target) {
    std::string key = item.textParam("id");
    // Checked before `sensor`, which already adds the body to the space. With no lockedItems, or a
    // key that is not locked, nothing is built.
    if (!lockedItems || !lockedItems->isLocked(key)) return;
    auto body = sensor(item, at, target);
    auto view = std::make_unique<PickUpItem>(assets_, key);
    place(*view, item, at);
    // The plane owns the view, while the body only refers to it as its picture.
    bodyPicture::setPicture(*body, target.plane.addChild(std::move(view)));
    body->cbTypes().add(types_.pickup);
}

void ComplexItemsFactory::finishPlace(GroundItem& item, Vec2 at, const Target& target) {
    auto body = sensor(item, at, target);
    body->cbTypes().add(types_.finish);
    if (lastFinish_) body->userData().set("finish", lastFinish_);
    // Kept so that a finish top made later can still be linked to this body.
    lastFinishBody_ = body;
}

void ComplexItemsFactory::gift(GroundItem& item, Vec2 at, const Target& target) {
    auto body = sensor(item, at, target);
    auto view = std::make_unique<Gift>(assets_);
    place(*view, item, at);
    bodyPicture::setPicture(*body, target.plane.addChild(std::move(view)));
    body->cbTypes().add(types_.gift);
    // Carried on the body, so a handler of the gift's callback type can read it there.
    body->userData().set("emotion", item.textParam("emotion"));
}

// A trigger with a `sound` (and no `remove`) loops it around itself, heard within `sound_dist`,
// until its body leaves the space.
void ComplexItemsFactory::trigger(GroundItem& item, Vec2 at, const Target& target) {
    // Unlike a gift or a pickup, a trigger gets no picture.
    auto body = sensor(item, at, target);
    body->userData().set("params", item.paramsObject);
    body->userData().set("dispose", item.flagParam("dispose"));
    std::string sound = item.textParam("sound");
    if (distanceSounds && item.textParam("remove").empty() && !sound.empty())
        distanceSounds->registerLoop(body->position(), assets_.getSound(sound),
                                     item.numberParam("sound_dist"), 1, body);
    body->cbTypes().add(types_.trigger);
}

// A swinging stick pinned to the world at its origin; its picture hangs from its right edge.
std::shared_ptr<Body> ComplexItemsFactory::stick(GroundItem& item, Vec2 at, const Target& target) {
    std::shared_ptr<Body> body;
    try {
        // Throws when no body can be made for the type; nothing has been added to the target yet,
        // so there is nothing to undo.
        body = PhysicsData::createBody(item.type);
    } catch (const std::exception& error) {
        log("Body not created:", error.what());
        return nullptr;
    }
    body->setPosition(at);
    body->userData().set("name", "Item_" + item.type);
    for (const auto& shape : body->shapes()) shape->scale(item.scaleX, item.scaleY);
    body->setRotation(item.rotation);
    body->cbTypes().add(types_.cb);
    body->cbTypes().add(types_.sounding);
    target.space.addBody(body);
    // An `image` parameter replaces the picture only; the body still comes from the item's type.
    auto picture = std::make_unique<Image>(assets_.getTexture(item.textParam("image", item.type)));
    picture->setPivot(picture->width(), picture->height() / 2);
    // The picture of stick3 is shown at half the item's scale, while its shapes above take the
    // full scale.
    place(*picture, item, at, item.type == "stick3" ? 2 : 1);
    picture->setRotation(float(item.rotation));
    bodyPicture::setPicture(*body, target.plane.addChild(std::move(picture)));
    // A hard pin with no second body holds the stick's origin at `at` in the world and leaves only
    // turning free.
    pin(target, body, {0, 0}, nullptr, at, false);
    target.bodies.push_back(body);
    return body;
}

// Links hang one below the other from the item's point, each pinned to the one above it.
void ComplexItemsFactory::chain(GroundItem& item, Vec2 at, const Target& target) {
    const double length = CHAIN_LENGTH * item.scaleY, size = LINK_SIZE * item.scaleX;
    // The height scale sets the chain's length and the width scale the size of a link. Scales 1
    // across and 3 down give 441 / 88 = 5.01, so 5 links. Zero or negative scales give 0 and never
    // reach the division.
    const double links = length > 0 && size > 0 ? std::round(length / size) : 0;
    // Negated so that NaN is refused too, as when both scales are infinite. It must come before
    // the conversion to int, which is undefined for such values. A wide, short item also ends
    // here: scales 4 and 1 give 0.42, rounded to 0.
    if (!(links >= 1 && links <= MAX_CHAIN_LINKS)) {
        log("Chain not created: scales", item.scaleX, item.scaleY, "give", links, "links");
        return;
    }
    const int n = int(links);
    // Stretches the links to make up for the rounding, so n of them cover the length exactly: 441
    // / (88 * 5) is about 1.002, which spaces them about 80.2 apart.
    const double k = length / (LINK_SIZE * n);
    const std::string image = item.textParam("image", "chain"), last = item.textParam("last");
    const double spacing = LINK_STEP * k;
    // The local point (0, spacing) turned by the item's rotation: straight down at 0, and
    // (-spacing, 0) at a quarter turn. It matches the anchor used on the link above, so the joints
    // start without strain.
    const Vec2 step{-std::sin(item.rotation) * spacing, std::cos(item.rotation) * spacing};
    std::shared_ptr<Body> previous;
    Vec2 q = at;
    for (int i = 0; i < n; ++i) {
        // Only with a `last` parameter does the bottom link differ: its body is then that name
        // plus "_last", its picture the name alone.
        const bool isLast = i == n - 1 && !last.empty();
        std::shared_ptr<Body> link;
        try {
            link = PhysicsData::createBody(isLast ? last + "_last" : image);
        } catch (const std::exception& error) {
            log("Body not created:", error.what());
            // Links made before a failure stay in the target, and the steps after the loop are
            // skipped.
            return;
        }
        link->setPosition(q);
        link->userData().set("name", "Item_" + item.type + "_" + std::to_string(i));
        link->setRotation(item.rotation);
        for (const auto& shape : link->shapes()) shape->scale(k, k);
        target.space.addBody(link);
        auto picture = std::make_unique<Image>(assets_.getTexture(isLast ? last : image));
        // The pivot lies 9% down the picture, at the body's origin, so a link turns about the
        // point it hangs from.
        picture->setPivot(picture->width() / 2, float(picture->height() * LINK_PIVOT_Y));
        picture->setPosition(float(q.x), float(q.y));
        picture->setScale(float(k));
        picture->setRotation(float(item.rotation));
        bodyPicture::setPicture(*link, target.plane.addChild(std::move(picture)));
        // The first link has no link above it and is pinned to the world at `at`; each later one
        // is pinned to the lower end of the link before it.
        pin(target, link, {0, 0}, previous, previous ? Vec2{0, LINK_STEP * k} : at, true);
        target.bodies.push_back(link);
        previous = link;
        q = q + step;
    }
    // Ties the lower end, 80k below the last link's origin, to a world point 85k below it. That
    // point is worked out once from the starting pose, so the spring pulls the chain taut along
    // its first direction.
    if (item.flagParam("connect_last"))
        pin(target, previous, {0, LINK_STEP * k}, nullptr,
            previous->localPointToWorld({0, LINK_PULL * k}), true);
    // Only the last link leads back to the item. At least one link exists here, as the count was
    // checked above, so `previous` is not null.
    previous->userData().set("groundItem", &item);
}

}  // namespace game
